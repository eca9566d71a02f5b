#include "Engine/Scene/Sprite.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    Node::setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::fromFile(const std::string& path)
{
    Texture* texture = textureCache().addImage(path);
    if (!texture)
        return nullptr;
    auto* sprite = makeAutoreleased<Sprite>();
    sprite->setFrame(SpriteFrame::whole(texture));
    return sprite;
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    m_frame = frame;
    setContentSize(frame.sourceSize);
}

Quad Sprite::quad() const
{
    return Quad::of({m_frame.offset, m_frame.rect.size}, m_frame.rect, m_frame.texture->size(),
                    displayedTint().premultiplied());
}

void Sprite::draw()
{
    if (m_frame.texture)
        renderer().drawQuad(m_frame.texture, quad(), m_blend);
}

} // namespace engine
