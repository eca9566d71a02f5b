#pragma once

#include "Engine/Graphics/Quad.h"
#include "Engine/Graphics/Texture.h"
#include "KX/KXTileMapData.h"

namespace KXEngine {

/// A tile map with its textures and masks. One map pixel is one point.
class KXTileMap : public engine::Object {
public:
    explicit KXTileMap(KXTileMapData data);

    /// Null, with a log line, when the file is missing or damaged. A missing image only leaves its tiles out.
    static engine::Ref<KXTileMap> load(const std::string& path);

    int getColumns() const { return m_data.columns; }
    int getRows() const { return m_data.rows; }
    engine::Size getTileSize() const { return m_data.tileSize; }
    engine::Size getSize() const;

    /// By the layers "mask" and "objectmask". Everything outside the map is blocked, and holds no object.
    bool isBlocked(int column, int row) const;
    bool hasObject(int column, int row) const;

    /// Takes the tile sets' images from the texture cache anew.
    void reloadTextures();
    /// Draws the tiles that can be seen, with the map's lower left corner at the current origin. With
    /// `slowBackground`, the layer "background" scrolls at half the speed of the others.
    void draw(bool slowBackground = false) const;

private:
    using Layer = KXTileMapData::Layer;

    const Layer* findLayer(std::string_view name) const;
    bool contains(int column, int row) const;
    bool isMarked(const Layer* mask, int column, int row) const;
    void drawLayer(const Layer& layer, const engine::Rect& visible) const;
    void drawTile(std::uint32_t cell, engine::Point corner, engine::Color color) const;

    const KXTileMapData m_data;
    const Layer* m_passMask;
    const Layer* m_objectMask;
    /// One for each tile set.
    std::vector<engine::Ref<engine::Texture>> m_textures;
    /// How far a tile can reach beyond its cell.
    float m_overhang = 0;
};

} // namespace KXEngine
