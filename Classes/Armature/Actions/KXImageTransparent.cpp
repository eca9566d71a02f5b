/*
 * Lowers a running transparency value by a fixed step at each update and hands it to the image.
 * The value is kept in the action and never read back from the image. The time fraction is
 * ignored, so the depth of the fade depends on the number of updates.
 */
#include "Armature/Actions/KXImageTransparent.h"

#include "UI/Widgets/KXImage.h"

#include <algorithm>

namespace KXEngine {

KXImageTransparent::KXImageTransparent() = default;
KXImageTransparent::~KXImageTransparent() = default;

KXImageTransparent* KXImageTransparent::create(float duration, KXImage* image, float step)
{
    auto* action = engine::makeAutoreleased<KXImageTransparent>();
    action->initWithDuration(duration, image, step);
    return action;
}

bool KXImageTransparent::initWithDuration(float duration, KXImage* image, float step)
{
    setDuration(duration);
    m_image = image;
    m_step = step;
    return true;
}

void KXImageTransparent::update(float)
{
    constexpr float kFaintest = 0.01f;

    if (!m_image)
        return;
    const float next = m_transparency - m_step;
    // With a step of 0.5, a value of 0.3 would fall to -0.2 and becomes 0.01 instead. The cap at 1
    // matters only for a negative step, which fades the image in.
    m_transparency = next < 0 ? kFaintest : std::min(next, 1.0f);
    m_image->setTransparency(m_transparency);
}

} // namespace KXEngine
