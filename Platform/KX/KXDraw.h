#pragma once

#include "Engine/Graphics/Texture.h"
#include "KX/KXEngine.h"

namespace KXEngine {

/// Drawing for widgets that paint themselves, in points of the current node's space. The renderer owns every shader.
class KXDraw {
public:
    /// With its lower left corner at `point`. The colour multiplies the premultiplied pixels, as in KXTile.
    static void drawTextureAtPoint(engine::Texture* texture, const engine::Point& point,
                                   engine::Color color = engine::Color::white(), bool mirrored = false);

    /// Fills the rectangle. Shapes take colours that are not premultiplied.
    static void drawRecttangle(const engine::Rect& rect, engine::Color color);
    /// Outlines the rectangle, along the inside of its edges.
    static void drawPolygon(const engine::Rect& rect, engine::Color color, float lineWidth);
    static void drawLine(const engine::Point& from, const engine::Point& to, engine::Color color, float lineWidth = 1);

    /// Limits drawing to a rectangle in world space, times the content scale, within the limits pushed before.
    static void pushScissor(const engine::Rect& worldPixels);
    static void popScissor();
};

} // namespace KXEngine
