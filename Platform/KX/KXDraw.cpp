/*
 * Passes the drawing of self-painting widgets on to the shared renderer and keeps no state of its
 * own. Sizes and scissors given in pixels become points on the way. Each pushScissor() needs its
 * popScissor().
 */
#include "KX/KXDraw.h"

#include "Engine/Graphics/Renderer.h"
#include "KX/KXPixelSpace.h"

#include <algorithm>

namespace KXEngine {

using namespace engine;

void KXDraw::drawTextureAtPoint(Texture* texture, const Point& point, Color color, bool mirrored)
{
    if (!texture)
        return;
    Quad quad = Quad::of({point, texture->size() / pixelsPerPoint()}, texture->bounds(), texture->size(), color);
    if (mirrored)
        quad.flipHorizontally();
    renderer().drawQuad(texture, quad);
}

void KXDraw::drawRecttangle(const Rect& rect, Color color)
{
    renderer().fillRect(rect, color);
}

void KXDraw::drawPolygon(const Rect& rect, Color color, float lineWidth)
{
    // The line is at most half of either side: for a 10 x 4 rectangle and a line of 3, width is 2
    // and side 0, so the top and bottom strips fill it.
    const float width = std::min({lineWidth, rect.size.width / 2, rect.size.height / 2});
    const float side = rect.size.height - 2 * width;
    renderer().fillRect({rect.minX(), rect.minY(), rect.size.width, width}, color);
    renderer().fillRect({rect.minX(), rect.maxY() - width, rect.size.width, width}, color);
    // The side strips fit between the other two, so a translucent colour is not blended twice in
    // the corners.
    renderer().fillRect({rect.minX(), rect.minY() + width, width, side}, color);
    renderer().fillRect({rect.maxX() - width, rect.minY() + width, width, side}, color);
}

void KXDraw::drawLine(const Point& from, const Point& to, Color color, float lineWidth)
{
    renderer().drawLine(from, to, lineWidth, color);
}

void KXDraw::pushScissor(const Rect& worldPixels)
{
    renderer().pushScissor(toPoints(worldPixels));
}

void KXDraw::popScissor()
{
    renderer().popScissor();
}

} // namespace KXEngine
