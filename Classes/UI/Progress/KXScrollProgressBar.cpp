/*
 * Slides a thumb along a bar and turns its place into a value. The place is kept in m_offset,
 * whose x is minus the thumb's, and setOffset() derives thumb, fill and m_value from it. Drags,
 * setValue() and a tap on the bar reach it through slideBy().
 */
#include "UI/Progress/KXScrollProgressBar.h"

#include "App/Support/UiScale.h"
#include "KX/KXOutputStream.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kDesignWidth = 100;
constexpr float kFillInset = 3;
/// How far the thumb may stand out at either end.
constexpr float kOverhang = 10;

// Cuts and does not round: 0.57 is written as 5.
void saveTenths(float value, const char* file)
{
    KXOutputStream stream;
    stream.writeInt(static_cast<int>(value * 10.0f)); // in double, 0.7f would give 6
    stream.saveToFile(file);
}

} // namespace

KXScrollProgressBar* KXScrollProgressBar::progressBarWithImage(const char* bar, const char* fill, const char* thumb)
{
    return makeWidget<KXScrollProgressBar>(
        [&](KXScrollProgressBar& slider) { return slider.initBarWithImage(bar, fill, thumb); });
}

bool KXScrollProgressBar::initBarWithImage(const char* bar, const char* fill, const char* thumb)
{
    if (!KXNode::init())
        return false;
    m_bar = addImage(bar, {0.5f, 0.5f});
    m_fill = addImage(fill, {0, 0.5f});
    m_thumb = addImage(thumb, {0.5f, 0.5f});
    if (!m_bar || !m_fill || !m_thumb)
        return false;

    const Size size = m_bar->getContentSize();
    setContentSize(size);
    m_bar->setPosition(size.center());
    m_fill->setPosition({kFillInset, size.height / 2});
    m_fill->setScaleX(2);
    m_thumb->setPosition({m_thumb->getContentSize().width / 2, size.height / 2});
    setTouchEnabled(true);
    return true;
}

KXImage* KXScrollProgressBar::addImage(const char* name, Point anchor)
{
    KXImage* image = KXImage::imageWithResource(name);
    if (image) {
        image->setAnchorPoint(anchor);
        addChild(image);
    }
    return image;
}

void KXScrollProgressBar::setOffset(const Point& offset)
{
    const Size bar = m_bar->getContentSize();
    const float leftStop = m_thumb->getContentSize().width / 2;
    const float rightStop = getContentSize().width - leftStop;
    // Keeps the x asked for even where the thumb snaps to an end below, so later slides count from
    // there.
    m_offset = {offset.x, bar.height / 2};

    float x = -offset.x;
    if (x < leftStop) {
        x = leftStop - kOverhang;
        m_value = 0;
    } else if (x > rightStop) {
        x = rightStop + kOverhang;
        m_value = uiScale().x >= 1.5f ? 1 : 2;
    } else {
        // On a bar 200 points wide at a scale of 2, x = 100 gives 100 / 100 / 2 = 0.5.
        m_value = x / kDesignWidth / uiScale().x;
    }
    m_thumb->setPosition({x, m_offset.y});
    // The fill is one point wide, so its scale is its width; the clamp is for a thumb that
    // overhangs either end.
    m_fill->setScaleX((bar.width - 2 * kFillInset) * std::clamp(x / bar.width, 0.0f, 1.0f));
}

void KXScrollProgressBar::slideBy(float distance)
{
    setOffset(m_offset - Point(m_slides ? distance : 0, 0));
}

void KXScrollProgressBar::setValue(float value, const char* file)
{
    saveTenths(value, file);
    const float width = getContentSize().width;
    const float halfThumb = m_thumb->getContentSize().width / 2;
    // This is a target for the thumb's left edge; half its width is added below to get the centre.
    const float target = value == 0 ? -halfThumb : value == 1 ? width - halfThumb : width * value / 2;
    slideBy(target + halfThumb - m_thumb->getPositionX());
}

float KXScrollProgressBar::getValue(const char* file)
{
    // m_value comes from where the thumb was put, not from the number last given to setValue().
    saveTenths(m_value, file);
    return m_value;
}

void KXScrollProgressBar::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    m_dragging = touch && isShown() && containsTouch(*touch);
    if (!m_dragging)
        return;
    m_holdsThumb = m_thumb->containsTouch(*touch);
    m_lastTouchX = convertToNodeSpace(touch->location).x;
}

void KXScrollProgressBar::touchesMoved(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !m_dragging || !m_holdsThumb)
        return;
    const float x = convertToNodeSpace(touch->location).x;
    // The last x is updated even when the finger is beyond the bar and the move is dropped, so
    // that coming back does not add the skipped distance in one jump.
    const float distance = x - std::exchange(m_lastTouchX, x);
    if (x >= 0 && x <= getContentSize().width)
        slideBy(distance);
    touches.clear();
}

void KXScrollProgressBar::touchesEnded(TouchSet& touches)
{
    if (!std::exchange(m_dragging, false) || touches.empty())
        return;
    // A touch beside the thumb brings it to where the touch began: with offset.x at -40 and a
    // touch at 70, the slide is 30 and the new offset.x is -70.
    if (!m_holdsThumb)
        slideBy(m_lastTouchX + m_offset.x);
    m_onMoveEnd.call(getTag());
}

} // namespace KXEngine
