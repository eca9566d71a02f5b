#pragma once

#include "Engine/Core/Geometry.h"

#include <array>

namespace engine {

/// A pair of GL blend factors. The default draws premultiplied pixels over what is there.
struct Blend {
    static constexpr unsigned kOne = 1;
    static constexpr unsigned kOneMinusSourceAlpha = 771;

    unsigned source = kOne;
    unsigned destination = kOneMinusSourceAlpha;

    static constexpr Blend additive() { return {kOne, kOne}; }
    bool operator==(const Blend&) const = default;
};

struct Vertex {
    Point position;
    /// 0..1 from the texture's top left.
    Point uv;
    /// Multiplies the premultiplied texel as it stands, so fading scales all four bytes.
    Color color;
};

struct Quad {
    enum Corner { BottomLeft, BottomRight, TopLeft, TopRight };

    std::array<Vertex, 4> corners;

    /// Shows `source`, in pixels from the top left of a texture of `textureSize`, upright in `destination` (y up).
    static constexpr Quad of(const Rect& destination, const Rect& source, Size textureSize, Color color)
    {
        const float left = source.minX() / textureSize.width;
        const float right = source.maxX() / textureSize.width;
        const float top = source.minY() / textureSize.height;
        const float bottom = source.maxY() / textureSize.height;
        return {{{{{destination.minX(), destination.minY()}, {left, bottom}, color},
                  {{destination.maxX(), destination.minY()}, {right, bottom}, color},
                  {{destination.minX(), destination.maxY()}, {left, top}, color},
                  {{destination.maxX(), destination.maxY()}, {right, top}, color}}}};
    }

    constexpr void flipHorizontally()
    {
        std::swap(corners[BottomLeft].uv, corners[BottomRight].uv);
        std::swap(corners[TopLeft].uv, corners[TopRight].uv);
    }

    constexpr void flipVertically()
    {
        std::swap(corners[BottomLeft].uv, corners[TopLeft].uv);
        std::swap(corners[BottomRight].uv, corners[TopRight].uv);
    }

    constexpr void transform(const Affine& by)
    {
        for (Vertex& corner : corners)
            corner.position = by.apply(corner.position);
    }
};

} // namespace engine
