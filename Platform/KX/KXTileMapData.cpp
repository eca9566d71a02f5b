#include "KX/KXTileMapData.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "KX/KXInputStream.h"

#include <openssl/evp.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace KXEngine {
namespace {

using Cells = std::vector<std::uint32_t>;

/// Over all layers. It bounds what a small compressed file can make us allocate.
constexpr std::size_t kMaxCells = 1 << 24;
constexpr int kMaxSide = 1 << 14;
constexpr int kMaxGroupDepth = 32;

std::optional<std::string> decodeBase64(std::string_view text)
{
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    std::string bytes(text.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    int size = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    if (EVP_DecodeUpdate(context.get(), out, &size, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + size, &tail) < 0)
        return std::nullopt;
    bytes.resize(size + tail);
    return bytes;
}

/// Takes zlib and gzip alike. Empty when the content is damaged or longer than `limit`.
std::optional<std::string> decompress(std::string packed, std::size_t limit)
{
    constexpr int kDetectHeader = 32;
    std::string bytes(limit, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());

    const bool complete =
        inflateInit2(&stream, MAX_WBITS + kDetectHeader) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return complete ? std::optional(std::move(bytes)) : std::nullopt;
}

Cells readCsv(std::string_view text)
{
    Cells cells;
    for (std::size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        if (error != std::errc())
            return {};
        at = end - text.data();
    }
    return cells;
}

Cells readBase64(std::string_view text, bool compressed, std::size_t count)
{
    std::optional<std::string> bytes = decodeBase64(text);
    if (bytes && compressed)
        bytes = decompress(std::move(*bytes), count * sizeof(std::uint32_t));
    if (!bytes || bytes->size() != count * sizeof(std::uint32_t))
        return {};

    Cells cells(count);
    KXInputStream stream(bytes->data(), bytes->size());
    for (std::uint32_t& cell : cells)
        stream >> cell;
    return cells;
}

/// Not `count` long when the data is damaged or in an unknown form.
Cells readCells(pugi::xml_node data, std::size_t count)
{
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv")
        return readCsv(data.child_value());
    if (encoding == "base64")
        return readBase64(data.child_value(), *data.attribute("compression").value(), count);

    Cells cells;
    for (const pugi::xml_node tile : data.children("tile"))
        cells.push_back(tile.attribute("gid").as_uint());
    return cells;
}

/// A measure in pixels, kept within what can be drawn.
float measure(pugi::xml_node node, const char* name)
{
    const float value = node.attribute(name).as_float();
    return std::isnan(value) ? 0 : std::clamp<float>(value, -kMaxSide, kMaxSide);
}

bool isSide(float length)
{
    return length >= 1 && length < kMaxSide;
}

bool readDocument(const std::string& path, pugi::xml_document& document)
{
    const std::optional<std::string> text = engine::files::read(path);
    return text && document.load_buffer(text->data(), text->size());
}

std::string beside(const std::string& file, const char* name)
{
    return *name == '/' ? name : KXString(file).getFilePath().str() + name;
}

/// Each step gives what is wrong, or null.
class Reader {
public:
    explicit Reader(KXTileMapData& map) : m_map(map) {}

    const char* readMap(const std::string& path)
    {
        pugi::xml_document document;
        if (!readDocument(path, document))
            return "it is missing or not XML";
        const pugi::xml_node root = document.child("map");
        if (std::string_view(root.attribute("orientation").value()) != "orthogonal" ||
            root.attribute("infinite").as_bool())
            return "it is not a finite orthogonal map";

        m_map.columns = root.attribute("width").as_int();
        m_map.rows = root.attribute("height").as_int();
        m_map.tileSize = {measure(root, "tilewidth"), measure(root, "tileheight")};
        if (!isSide(m_map.columns) || !isSide(m_map.rows) || !isSide(m_map.tileSize.width) ||
            !isSide(m_map.tileSize.height))
            return "its size is out of range";

        for (const pugi::xml_node tileSet : root.children("tileset")) {
            if (const char* problem = readTileSet(tileSet, path))
                return problem;
        }
        std::ranges::stable_sort(m_map.tileSets, {}, &KXTileMapData::TileSet::firstId);
        return readLayers(root, {}, 0);
    }

private:
    const char* readTileSet(pugi::xml_node node, std::string path)
    {
        KXTileMapData::TileSet& tileSet = m_map.tileSets.emplace_back();
        tileSet.firstId = node.attribute("firstgid").as_uint(1);

        pugi::xml_document external;
        if (const pugi::xml_attribute source = node.attribute("source")) {
            path = beside(path, source.value());
            if (!readDocument(path, external))
                return "a tile set file is missing or not XML";
            node = external.child("tileset");
        }

        tileSet.imagePath = beside(path, node.child("image").attribute("source").value());
        tileSet.tileSize = {measure(node, "tilewidth"), measure(node, "tileheight")};
        tileSet.margin = measure(node, "margin");
        tileSet.spacing = measure(node, "spacing");
        tileSet.offset = {measure(node.child("tileoffset"), "x"), measure(node.child("tileoffset"), "y")};
        const bool isSound = isSide(tileSet.tileSize.width) && isSide(tileSet.tileSize.height) && tileSet.margin >= 0 &&
                             tileSet.spacing >= 0;
        return isSound ? nullptr : "a tile set's measures are out of range";
    }

    const char* readLayers(pugi::xml_node parent, const KXTileMapData::Layer& group, int depth)
    {
        if (depth > kMaxGroupDepth)
            return "its groups are nested too deeply";

        for (const pugi::xml_node node : parent.children()) {
            KXTileMapData::Layer layer;
            layer.name = node.attribute("name").value();
            layer.visible = group.visible && node.attribute("visible").as_bool(true);
            layer.opacity =
                group.opacity * (node.attribute("opacity") ? std::clamp(measure(node, "opacity"), 0.f, 1.f) : 1);
            layer.offset = group.offset + engine::Point(measure(node, "offsetx"), measure(node, "offsety"));

            const std::string_view kind = node.name();
            const char* problem = kind == "group"   ? readLayers(node, layer, depth + 1)
                                  : kind == "layer" ? addLayer(node, std::move(layer))
                                                    : nullptr;
            if (problem)
                return problem;
        }
        return nullptr;
    }

    const char* addLayer(pugi::xml_node node, KXTileMapData::Layer layer)
    {
        const std::size_t count = static_cast<std::size_t>(m_map.columns) * m_map.rows;
        if (count * (m_map.layers.size() + 1) > kMaxCells)
            return "it has too many cells";
        layer.cells = readCells(node.child("data"), count);
        if (layer.cells.size() != count)
            return "a layer's data is damaged";
        m_map.layers.push_back(std::move(layer));
        return nullptr;
    }

    KXTileMapData& m_map;
};

} // namespace

std::optional<KXTileMapData> KXTileMapData::load(const std::string& path)
{
    KXTileMapData map;
    if (const char* problem = Reader(map).readMap(path)) {
        engine::logError("cannot load the tile map %s: %s", path.c_str(), problem);
        return std::nullopt;
    }
    return map;
}

} // namespace KXEngine
