/*
 * Converts between PNG or JPEG bytes and premultiplied RGBA pixels. decode() picks the codec by
 * the leading bytes; load() adds reading the file and logging. Both decoders check the size in the
 * header before they allocate an Image, and answer nullopt when the codec reports a failure.
 * savePng() undoes the premultiplying, since PNG stores straight colour.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"

#include <png.h>
#include <turbojpeg.h>

#include <memory>

namespace engine {
namespace {

bool isSensibleSize(long width, long height)
{
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    if (!isSensibleSize(png.width, png.height)) {
        // After a successful begin, libpng holds memory that the finishing call would free;
        // leaving early must do it here.
        png_image_free(&png);
        return std::nullopt;
    }

    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    for (Color& pixel : image.pixels) {
        // Opaque pixels would come out the same, so they skip the arithmetic.
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    }
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        !isSensibleSize(width, height))
        return std::nullopt;

    Image image(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(image.pixels.data());
    // JPEG has no alpha and TurboJPEG fills it with 255, so nothing needs premultiplying. Pitch 0
    // means rows without padding.
    if (tjDecompress2(decoder.get(), data, bytes.size(), pixels, width, 0, height, TJPF_RGBA, 0) != 0)
        return std::nullopt;
    return image;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> Image::load(const std::string& path)
{
    const std::optional<std::string> bytes = files::read(path);
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (!image)
        logError("image %s: %s", bytes ? "damaged" : "not found", path.c_str());
    return image;
}

bool Image::savePng(const std::string& path) const
{
    std::vector<Color> straight = pixels;
    for (Color& pixel : straight) {
        // Colour 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is left out, as it would
        // divide by zero.
        if (pixel.a != 0 && pixel.a != 255)
            pixel = {pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a};
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write call replaces it with the real length, and only
    // that much goes to the file.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    return png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr) &&
           files::write(path, {bytes.data(), size});
}

} // namespace engine
