/*
 * Hides an image step by step by moving the origin of its visible rectangle and shrinking the rest
 * to match. initWithDuration() derives a fixed step for each axis from the image's size, and
 * update() applies it without looking at the fraction it is given.
 */
#include "Armature/Actions/ImgeRect.h"

#include "UI/Widgets/KXImage.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ImgeRect::ImgeRect() = default;
ImgeRect::~ImgeRect() = default;

ImgeRect* ImgeRect::create(float duration, KXImage* image, float mode)
{
    auto* action = new ImgeRect;
    action->initWithDuration(duration, image, mode);
    return action;
}

bool ImgeRect::initWithDuration(float duration, KXImage* image, float mode)
{
    constexpr double kUpdatesPerSecond = 30;

    setDuration(duration);
    m_image = image;
    const Size size = image ? image->getContentSize() : Size();
    // The mode's fraction is dropped, so 1.7 counts as Horizontal.
    const auto isMode = [mode](Mode wanted) { return std::trunc(mode) == static_cast<float>(wanted); };
    const auto edge = [&](float length, Mode alone) {
        const float full = std::trunc(length);
        // A width of 120 over 2 seconds gives 60 updates and a step of 2. The minimum of one
        // update prevents a division by zero when the duration is 0.
        const double updates = std::max(getDuration() * kUpdatesPerSecond, 1.0);
        const bool shrinks = isMode(alone) || isMode(Mode::Both);
        return Edge{.full = full, .step = shrinks ? static_cast<float>(full / updates) : 0};
    };
    m_horizontal = edge(size.width, Mode::Horizontal);
    m_vertical = edge(size.height, Mode::Vertical);
    return true;
}

void ImgeRect::Edge::advance()
{
    offset = std::min(offset + step, full);
}

void ImgeRect::update(float)
{
    if (!m_image)
        return;
    // Shown before advancing, so the first update still displays the whole picture.
    m_image->setImage(Rect(m_horizontal.offset, m_vertical.offset, m_horizontal.remaining(), m_vertical.remaining()));
    m_horizontal.advance();
    m_vertical.advance();
}
