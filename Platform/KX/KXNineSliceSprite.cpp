/*
 * Draws a frame from one texture as a grid of three by three quads. create() loads the image,
 * reads the border widths from the slice file and checks them against the image size. draw() cuts
 * both the texture and the current size at these borders and pairs the parts up, so a resize only
 * has to change the content size.
 */
#include "KX/KXNineSliceSprite.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "KX/KXInputStream.h"
#include "KX/KXPixelSpace.h"

namespace KXEngine {

using namespace engine;

namespace {

std::optional<KXNineSliceSprite::Insets> readInsets(const KXString& path, Size image)
{
    std::map<KXString, KXString> values;
    KXInputStream file(path);
    for (std::string text; file.readLine(text);) {
        KXString line = text;
        line.clearSpaces();
        KXString::Pieces pieces = line.split("=");
        // Lines may come in any order, and the last one wins when a key is repeated.
        values[pieces[0]] = pieces[1];
    }

    // Text that is not numeric becomes -1, which the check below rejects like a negative border.
    const auto border = [&values](const char* key) { return values[key].isNumeric() ? values[key].toInt() : -1.0f; };
    const KXNineSliceSprite::Insets insets{border("left"), border("top"), border("right"), border("bottom")};
    // Borders may use up the image exactly, but not overlap.
    if (std::min({insets.left, insets.top, insets.right, insets.bottom}) < 0 ||
        insets.left + insets.right > image.width || insets.top + insets.bottom > image.height)
        return std::nullopt;
    return insets;
}

/// Where the three parts of one side begin and end.
std::array<float, 4> cut(float length, float first, float last)
{
    // With borders of 20 and 40, a length of 100 is cut at 0, 20, 60 and 100. A length of 30
    // halves the borders and is cut at 0, 10, 10 and 30, which leaves no middle.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

} // namespace

KXNineSliceSprite::KXNineSliceSprite(Texture& texture, const Insets& insets) : m_texture(&texture), m_insets(insets)
{
    resize(texture.size());
}

KXNineSliceSprite* KXNineSliceSprite::create(const KXString& imagePath, const KXString& slicePath)
{
    Texture* texture = textureCache().addImage(imagePath.str());
    if (!texture)
        return nullptr;
    const std::optional<Insets> insets = readInsets(slicePath, texture->size());
    if (!insets) {
        logError("cannot read the slices of %s", slicePath.getData());
        return nullptr;
    }
    return makeAutoreleased<KXNineSliceSprite>(*texture, *insets);
}

void KXNineSliceSprite::resize(const Size& pixels)
{
    setContentSize(pixels / pixelsPerPoint());
}

void KXNineSliceSprite::draw()
{
    // Works in pixels, the unit of the insets; only the finished target goes back to points.
    const Rect bounds = toPixels({{}, getContentSize()});
    if (bounds.isEmpty())
        return;

    const auto sourceX = cut(m_texture->size().width, m_insets.left, m_insets.right);
    const auto sourceY = cut(m_texture->size().height, m_insets.top, m_insets.bottom);
    const auto x = cut(bounds.size.width, m_insets.left, m_insets.right);
    const auto y = cut(bounds.size.height, m_insets.top, m_insets.bottom);
    const Color tint = displayedTint().premultiplied();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the top but y runs upwards: at a height of 100 with a top border of
            // 20, row 0 covers 80 to 100.
            const Rect target(x[column], bounds.maxY() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]);
            Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                        sourceY[row + 1] - sourceY[row]);
            // Stretched from pixel centre to pixel centre, so that the borders do not bleed into the middle.
            if (column == 1)
                source = {source.origin + Point(0.5f, 0), {source.size.width - 1, source.size.height}};
            if (row == 1)
                source = {source.origin + Point(0, 0.5f), {source.size.width, source.size.height - 1}};
            // Parts without area are left out, such as the middle once the borders have shrunk.
            if (!target.isEmpty())
                renderer().drawQuad(m_texture, Quad::of(toPoints(target), source, m_texture->size(), tint));
        }
    }
}

} // namespace KXEngine
