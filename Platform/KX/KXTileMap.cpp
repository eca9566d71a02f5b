#include "KX/KXTileMap.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/Files.h"

#include <algorithm>
#include <cmath>

namespace KXEngine {

using namespace engine;

namespace {

constexpr std::string_view kPassMask = "mask";
constexpr std::string_view kObjectMask = "objectmask";
constexpr std::string_view kBackground = "background";

/// Shipped images lack the last letter of the ending that the map's author saw.
std::string findImage(const std::string& path)
{
    const std::string shipped = files::fullPath(path.substr(0, path.size() - 1));
    return shipped.empty() ? path : shipped;
}

struct Span {
    int first, end;
};

/// The cells, of `count` along one axis, that meet the stretch from `low` to `high`.
Span cellsWithin(float low, float high, float cellSize, int count)
{
    const auto toIndex = [count](float cell) { return cell > 0 ? static_cast<int>(std::min<float>(cell, count)) : 0; };
    return {toIndex(std::floor(low / cellSize)), toIndex(std::ceil(high / cellSize))};
}

} // namespace

KXTileMap::KXTileMap(KXTileMapData data)
    : m_data(std::move(data)), m_passMask(findLayer(kPassMask)), m_objectMask(findLayer(kObjectMask))
{
    const float cell = std::min(m_data.tileSize.width, m_data.tileSize.height);
    for (const KXTileMapData::TileSet& tileSet : m_data.tileSets) {
        const float excess = std::max({tileSet.tileSize.width, tileSet.tileSize.height, cell}) - cell;
        m_overhang = std::max(m_overhang, excess + std::max(std::abs(tileSet.offset.x), std::abs(tileSet.offset.y)));
    }
    reloadTextures();
}

Ref<KXTileMap> KXTileMap::load(const std::string& path)
{
    std::optional<KXTileMapData> data = KXTileMapData::load(path);
    return data ? makeRef<KXTileMap>(std::move(*data)) : nullptr;
}

Size KXTileMap::getSize() const
{
    return {m_data.columns * m_data.tileSize.width, m_data.rows * m_data.tileSize.height};
}

bool KXTileMap::isBlocked(int column, int row) const
{
    return !contains(column, row) || isMarked(m_passMask, column, row);
}

bool KXTileMap::hasObject(int column, int row) const
{
    return contains(column, row) && isMarked(m_objectMask, column, row);
}

void KXTileMap::reloadTextures()
{
    m_textures.clear();
    for (const KXTileMapData::TileSet& tileSet : m_data.tileSets) {
        Texture* texture = textureCache().addImage(findImage(tileSet.imagePath));
        if (texture)
            texture->setSmooth(false); // filtering would pull in the neighbouring tiles as seams
        m_textures.emplace_back(texture);
    }
}

void KXTileMap::draw(bool slowBackground) const
{
    const Rect visible = renderer().transform().inverted().apply(renderer().visibleRect());
    for (const Layer& layer : m_data.layers) {
        if (!layer.visible || &layer == m_passMask || &layer == m_objectMask)
            continue;
        Point shift(layer.offset.x, -layer.offset.y);
        if (slowBackground && layer.name == kBackground)
            shift += visible.origin / 2;
        const TransformScope scope(Affine::translation(shift));
        drawLayer(layer, {visible.origin - shift, visible.size});
    }
}

const KXTileMap::Layer* KXTileMap::findLayer(std::string_view name) const
{
    const auto layer = std::ranges::find(m_data.layers, name, &Layer::name);
    return layer == m_data.layers.end() ? nullptr : &*layer;
}

bool KXTileMap::contains(int column, int row) const
{
    return column >= 0 && column < m_data.columns && row >= 0 && row < m_data.rows;
}

bool KXTileMap::isMarked(const Layer* mask, int column, int row) const
{
    return mask && mask->cells[row * m_data.columns + column] != 0;
}

void KXTileMap::drawLayer(const Layer& layer, const Rect& visible) const
{
    const Size cell = m_data.tileSize;
    const float height = getSize().height;
    const Span columns =
        cellsWithin(visible.minX() - m_overhang, visible.maxX() + m_overhang, cell.width, m_data.columns);
    const Span rows = cellsWithin(height - visible.maxY() - m_overhang, height - visible.minY() + m_overhang,
                                  cell.height, m_data.rows);
    const Color color = Color(255, 255, 255, static_cast<int>(std::lround(layer.opacity * 255))).premultiplied();

    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            if (const std::uint32_t tile = layer.cells[row * m_data.columns + column])
                drawTile(tile, {column * cell.width, height - (row + 1) * cell.height}, color);
        }
    }
}

void KXTileMap::drawTile(std::uint32_t cell, Point corner, Color color) const
{
    const std::uint32_t id = cell & KXTileMapData::kIdMask;
    const auto next = std::ranges::upper_bound(m_data.tileSets, id, {}, &KXTileMapData::TileSet::firstId);
    if (next == m_data.tileSets.begin())
        return;
    const KXTileMapData::TileSet& tileSet = next[-1];
    Texture* texture = m_textures[next - m_data.tileSets.begin() - 1];
    if (!texture)
        return;

    const Size pitch(tileSet.tileSize.width + tileSet.spacing, tileSet.tileSize.height + tileSet.spacing);
    const int perRow =
        std::max(1, static_cast<int>((texture->size().width - tileSet.margin + tileSet.spacing) / pitch.width));
    const int index = static_cast<int>(id - tileSet.firstId);
    // A sliver short of the edges, so that rounding at any zoom never samples the next tile.
    constexpr float kSliver = 1.0f / 64;
    const Rect source(tileSet.margin + index % perRow * pitch.width + kSliver,
                      tileSet.margin + index / perRow * pitch.height + kSliver, tileSet.tileSize.width - 2 * kSliver,
                      tileSet.tileSize.height - 2 * kSliver);
    if (source.maxY() > texture->size().height)
        return;

    const bool transposed = cell & KXTileMapData::kFlippedDiagonally;
    const Size size = transposed ? Size(tileSet.tileSize.height, tileSet.tileSize.width) : tileSet.tileSize;
    Quad quad = Quad::of({corner + Point(tileSet.offset.x, -tileSet.offset.y), size}, source, texture->size(), color);
    if (transposed)
        std::swap(quad.corners[Quad::BottomLeft].uv, quad.corners[Quad::TopRight].uv);
    if (cell & KXTileMapData::kFlippedHorizontally)
        quad.flipHorizontally();
    if (cell & KXTileMapData::kFlippedVertically)
        quad.flipVertically();
    renderer().drawQuad(texture, quad);
}

} // namespace KXEngine
