/*
 * Keeps a scene element's sort key in step with its position, and handles its clicks, cleanup and
 * copying.
 */
#include "KX/KXSceneElement.h"

#include "KX/KXMainScene.h"
#include "KX/KXPixelSpace.h"

#include <algorithm>
#include <cmath>

namespace KXEngine {

void KXSceneElement::setMainScene(KXMainScene* scene)
{
    m_mainScene = scene ? scene->m_self : nullptr;
}

void KXSceneElement::setPosition(const engine::Point& position)
{
    constexpr float kKeyLimit = 1 << 30; // scripts can give any number
    m_position = position;
    // Clamping comes before the cast, since converting an out-of-range float to int is undefined:
    // a y of 3e9 gives 1073741824. NaN would pass through the clamp, so it gets key 0.
    setSortKey(std::isnan(position.y) ? 0 : static_cast<int>(std::clamp(position.y, -kKeyLimit, kKeyLimit)));
}

engine::Rect KXSceneElement::getFrameRectInPixels() const
{
    return toPixels(m_frameRect);
}

void KXSceneElement::cleanup()
{
    m_started = false;
    unscheduleAll();
}

void KXSceneElement::click()
{
    if (m_onClick && m_visible)
        m_onClick(this);
    else
        m_luaOnClick.call(getTag());
}

void KXSceneElement::copyElementFrom(const KXSceneElement& source)
{
    // The started flag and both click handlers are not taken over.
    KXSortObject::operator=(source);
    m_mainScene = source.m_mainScene;
    m_position = source.m_position;
    m_frameRect = source.m_frameRect;
    m_flag = source.m_flag;
    m_visible = source.m_visible;
}

} // namespace KXEngine
