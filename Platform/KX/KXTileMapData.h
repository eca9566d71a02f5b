#pragma once

#include "Engine/Core/Geometry.h"
#include "KX/KXEngine.h"

#include <optional>
#include <string>
#include <vector>

namespace KXEngine {

/// What a TMX file says (docs/formats.md). Measures are pixels, y down.
struct KXTileMapData {
    /// The high bits of a cell; the rest is the tile's id, 0 for none.
    static constexpr std::uint32_t kFlippedHorizontally = 1u << 31;
    static constexpr std::uint32_t kFlippedVertically = 1u << 30;
    static constexpr std::uint32_t kFlippedDiagonally = 1u << 29;
    static constexpr std::uint32_t kIdMask = (1u << 28) - 1;

    struct TileSet {
        std::uint32_t firstId = 1;
        std::string imagePath;
        engine::Size tileSize;
        float margin = 0;
        float spacing = 0;
        engine::Point offset;
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1;
        engine::Point offset;
        /// Row by row from the top.
        std::vector<std::uint32_t> cells;
    };

    /// Empty, with a log line, when the file is missing or damaged.
    static std::optional<KXTileMapData> load(const std::string& path);

    int columns = 0;
    int rows = 0;
    engine::Size tileSize;
    /// By ascending first id.
    std::vector<TileSet> tileSets;
    /// From the bottom up.
    std::vector<Layer> layers;
};

} // namespace KXEngine
