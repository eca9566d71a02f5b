#pragma once

#include "Engine/Graphics/Quad.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node that shows one sprite frame in its tint. Its size is the frame's untrimmed size, its anchor the centre.
class Sprite : public Node {
public:
    Sprite();

    /// Autoreleased; null when the image cannot be loaded.
    static Sprite* fromFile(const std::string& path);

    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& frame() const { return m_frame; }
    Texture* texture() const { return m_frame.texture; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend blend() const { return m_blend; }

    /// What draw() draws, in the sprite's own space. Needs a texture.
    Quad quad() const;
    void draw() override;

private:
    SpriteFrame m_frame;
    Blend m_blend;
};

} // namespace engine
