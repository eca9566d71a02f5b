/*
 * Wraps an optional nine-slice sprite so that widgets can size and draw a background without
 * testing for it.
 */
#include "UI/Core/WidgetSkin.h"

#include "App/Support/KXAnimationHelp.h"
#include "Engine/Scene/Director.h"
#include "KX/KXNineSliceSprite.h"

namespace KXEngine {

// These are defaulted here, where the sprite's header is included, because the class header only
// declares the sprite's type.
WidgetSkin::WidgetSkin() = default;
WidgetSkin::WidgetSkin(WidgetSkin&&) noexcept = default;
WidgetSkin& WidgetSkin::operator=(WidgetSkin&&) noexcept = default;
WidgetSkin::~WidgetSkin() = default;

WidgetSkin::WidgetSkin(const char* imagePath, const char* slicePath)
{
    // Either path being null leaves the skin empty, and resize() and draw() then do nothing.
    if (imagePath && slicePath)
        m_sprite = KXNineSliceSprite::create(imagePath, slicePath);
}

WidgetSkin WidgetSkin::stock(const char* image, const char* slices)
{
    const std::string folder = "kernal/";
    return {uiResourcePath((folder + image + ".png").c_str()), uiResourcePath((folder + slices + ".ini").c_str())};
}

void WidgetSkin::resize(const engine::Size& size)
{
    // Callers give points but the sprite works in pixels: at a content scale of 2, 100 points
    // become 200.
    if (m_sprite)
        m_sprite->resize(size * engine::director().contentScale());
}

void WidgetSkin::draw() const
{
    if (m_sprite)
        m_sprite->visit();
}

} // namespace KXEngine
