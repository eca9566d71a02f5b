#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied pixels, row by row from the top.
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int w, int h, Color fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    /// PNG or JPEG, told from the bytes, since shipped images do not have the usual endings.
    static std::optional<Image> decode(std::string_view bytes);
    /// Logs why when it fails. Safe from any thread.
    static std::optional<Image> load(const std::string& path);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
