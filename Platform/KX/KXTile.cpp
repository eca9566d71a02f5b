#include "KX/KXTile.h"

#include "Engine/Graphics/Renderer.h"
#include "KX/KXPixelSpace.h"

namespace KXEngine {

using namespace engine;

void KXTile::draw() const
{
    if (!m_texture || m_rect.isEmpty())
        return;

    const Point corner(m_position.x, m_size.height - m_position.y - m_rect.size.height);
    Quad quad = Quad::of(toPoints({corner, m_rect.size}), m_rect, m_texture->size(), m_color);
    if (m_transform & FlipVertically)
        quad.flipVertically();
    if (m_transform & FlipHorizontally)
        quad.flipHorizontally();
    renderer().drawQuad(m_texture, quad);
}

} // namespace KXEngine
