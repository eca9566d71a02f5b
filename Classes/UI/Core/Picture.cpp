/*
 * Loads or renders a texture and draws a rectangle of it as one quad. The factories all end in the
 * two constructors, which record the source area in pixels and the drawn size in points. draw()
 * relies on both and skips an empty area.
 */
#include "UI/Core/Picture.h"

#include "App/Support/KXAnimationHelp.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/Director.h"

using namespace engine;

namespace KXEngine {

Picture::Picture(Texture* texture) : m_texture(texture)
{
    if (!texture)
        return;
    m_pixels = texture->bounds();
    // At a content scale of 2, a texture of 100 by 40 pixels measures 50 by 20 points.
    m_size = m_pixels.size / director().contentScale();
}

Picture::Picture(Texture* texture, const Rect& rect) : m_texture(texture)
{
    // The given rectangle is dropped as well, so a failed load keeps no size and does not take up
    // layout space.
    if (!texture)
        return;
    const float scale = director().contentScale();
    m_pixels = {rect.origin * scale, rect.size * scale};
    m_size = rect.size;
}

Picture Picture::fromFile(const char* path)
{
    return Picture(textureCache().addImage(path));
}

Picture Picture::fromFile(const char* path, const Rect& rect)
{
    return Picture(textureCache().addImage(path), rect);
}

Picture Picture::fromResource(const char* name)
{
    return fromFile(uiResourcePath(name));
}

Picture Picture::fromText(const char* text, float fontSize)
{
    return text ? Picture(font::renderText(text, fontSize)) : Picture();
}

void Picture::draw(Point lowerLeft, Color tint, unsigned flips) const
{
    if (m_pixels.isEmpty())
        return;
    Quad quad = Quad::of({lowerLeft, m_size}, m_pixels, m_texture->size(), tint);
    // The flips are separate bits: a value of 3 applies both, which amounts to a half turn.
    if (flips & kFlipVertically)
        quad.flipVertically();
    if (flips & kFlipHorizontally)
        quad.flipHorizontally();
    renderer().drawQuad(m_texture, quad);
}

} // namespace KXEngine
