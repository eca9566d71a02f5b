#pragma once

#include "Engine/Graphics/Texture.h"
#include "KX/KXEngine.h"

#include <algorithm>

namespace KXEngine {

/// The tint with which every widget draws a text of that colour. Stock colours carry stray alphas, such as the 123 of
/// the notices' orange, so a low alpha alone does not fade a text: to fade one, scale all four bytes, as for an image.
constexpr engine::Color textTint(engine::Color color)
{
    return {color.r, color.g, color.b, std::max({color.r, color.g, color.b, color.a})};
}

/// A rectangle of a texture, measured in points, that a widget draws itself. It is never stretched.
/// One that could not be loaded or rendered is empty: it has no size and draws nothing.
class Picture {
public:
    enum Flip : unsigned { kNoFlip = 0, kFlipVertically = 1, kFlipHorizontally = 2 };

    Picture() = default;
    explicit Picture(engine::Texture* texture);
    /// `rect` counts from the texture's top left.
    Picture(engine::Texture* texture, const engine::Rect& rect);

    /// From a resolved path.
    static Picture fromFile(const char* path);
    static Picture fromFile(const char* path, const engine::Rect& rect);
    /// From a name that still has to be looked up.
    static Picture fromResource(const char* name);
    /// White, to be drawn with a textTint().
    static Picture fromText(const char* text, float fontSize);

    explicit operator bool() const { return m_texture != nullptr; }
    engine::Texture* texture() const { return m_texture; }
    const engine::Rect& pixelRect() const { return m_pixels; }
    const engine::Size& size() const { return m_size; }

    /// `tint` multiplies the premultiplied pixels as it stands.
    void draw(engine::Point lowerLeft, engine::Color tint = engine::Color::white(), unsigned flips = kNoFlip) const;

private:
    engine::Ref<engine::Texture> m_texture;
    engine::Rect m_pixels;
    engine::Size m_size;
};

} // namespace KXEngine
