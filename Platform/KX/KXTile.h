#pragma once

#include "Engine/Graphics/Texture.h"
#include "KX/KXEngine.h"

namespace KXEngine {

/// A rectangle of a texture, drawn by its owner and never stretched. All measures are pixels.
///
/// The tile stands in a box whose lower left corner is the owner's origin: its size is that of the box, and its
/// position counts from the box's top left, y down. It may be a plain member or counted.
class KXTile : public engine::Object {
public:
    enum Transform : int { NoTransform = 0, FlipVertically = 1, FlipHorizontally = 2 };

    KXTile() = default;
    /// Shows the whole texture, or `rect` of it, in a box of just that size.
    explicit KXTile(engine::Texture* texture) : KXTile(texture, texture ? texture->bounds() : engine::Rect()) {}
    KXTile(engine::Texture* texture, const engine::Rect& rect) : m_texture(texture), m_rect(rect), m_size(rect.size) {}

    void setTexture(engine::Texture* texture) { m_texture = texture; }
    engine::Texture* getTexture() const { return m_texture; }
    /// From the texture's top left. Beyond the texture, its edge pixels repeat.
    void setTextureRect(const engine::Rect& rect) { m_rect = rect; }
    const engine::Rect& getTextureRect() const { return m_rect; }

    void setPosition(const engine::Point& position) { m_position = position; }
    const engine::Point& getPosition() const { return m_position; }
    void setSize(const engine::Size& size) { m_size = size; }
    const engine::Size& getSize() const { return m_size; }

    /// Multiplies the premultiplied pixels as it stands: to fade a tile, scale all four bytes.
    void setColor(engine::Color color) { m_color = color; }
    engine::Color getColor() const { return m_color; }
    /// A Transform, or the sum of both flips.
    void setTransform(int transform) { m_transform = transform; }
    int getTransform() const { return m_transform; }

    /// Draws nothing without a texture.
    void draw() const;

private:
    engine::Ref<engine::Texture> m_texture;
    engine::Rect m_rect;
    engine::Point m_position;
    engine::Size m_size;
    engine::Color m_color = engine::Color::white();
    int m_transform = NoTransform;
};

} // namespace KXEngine
