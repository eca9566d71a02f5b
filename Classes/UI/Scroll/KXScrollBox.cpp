/*
 * Scrolls an inner container behind a clipped viewport. Drags, glides, jumps and animated moves
 * all end in setOffset(offset, animated), which stores the offset and places the container and
 * both bars from it. A release starts a per-frame glide that slows down, and a glide that ends or
 * leaves the range hands over to the clamping, animated setOffset(). Drawing clips to the box and
 * can hide children outside the view.
 */
#include "UI/Scroll/KXScrollBox.h"

#include "Engine/Actions/Actions.h"
#include "UI/Core/ScissorScope.h"
#include "UI/Scroll/ScrollRules.h"

#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

/// Of the glide, in a frame.
constexpr float kSpeedKept = 0.95f;
// A glide on one axis that starts at 20 a frame loses 5% each time and falls below 1 after 59
// steps.
constexpr float kRestingSpeed = 1;

Ref<KXSlider> makeSlider(SliderType type, Point anchor)
{
    auto slider = makeRef<KXSlider>();
    slider->initWithType(type); // a box without bar images scrolls all the same
    slider->setAnchorPoint(anchor);
    // Bars stay hidden until setVisibleHorizontalSlider() or setVisibleVerticalSlider() shows
    // them.
    slider->setVisible(false);
    return slider;
}

void placeSlider(KXSlider& slider, Point position, int length, bool animated)
{
    if (animated) {
        // An earlier move would otherwise pull the bar towards its old target at the same time.
        slider.stopAllActions();
        slider.runAction(act::moveTo(KXScrollBox::kSettleSeconds, position));
        slider.runActionToSize(length, KXScrollBox::kSettleSeconds);
    } else {
        // A resize in progress is a scheduled step and not an action, so stopping the actions
        // alone would let it go on changing the length.
        slider.cleanup();
        slider.setPosition(position);
        slider.setSize(length);
    }
}

} // namespace

const KXRuntimeClass classKXScrollBox{"KXScrollBox", sizeof(KXScrollBox), &classKXNode};

KXScrollBox::KXScrollBox()
    : m_container(KXNode::node()), m_horizontalSlider(makeSlider(SliderType::Horizontal, {0, 0})),
      m_verticalSlider(makeSlider(SliderType::Vertical, {1, 1}))
{
    // The parts belong to the box itself, while addWidget() sends ordinary children into the
    // container.
    addEngineChild(m_container);
    addEngineChild(m_horizontalSlider);
    addEngineChild(m_verticalSlider);
}

KXScrollBox* KXScrollBox::boxWithWidthHeight(unsigned width, unsigned height)
{
    return makeWidget<KXScrollBox>([&](KXScrollBox& box) { return box.initWithWidthHeight(width, height); });
}

bool KXScrollBox::initWithWidthHeight(unsigned width, unsigned height)
{
    m_width = width;
    m_height = height;
    // Size and extent have to be set before setOffset(), which works out the bars from them.
    m_extent = viewportSize();
    m_container->setContentSize(viewportSize());
    // The qualified call sets the node's own size; setContentSize() of this class would change the
    // extent.
    KXNode::setContentSize(viewportSize());
    setOffset({}, false);

    setPositionIgnoresAnchor(false);
    setAnchorPoint({});
    setPosition(Point());
    setTouchEnabled(true);
    return true;
}

// Content

void KXScrollBox::addWidget(KXNode& child, int z, int tag)
{
    m_container->addChild(&child, z, tag);
}

void KXScrollBox::removeChild(Node* child, bool cleanup)
{
    m_container->removeChild(child, cleanup);
}

void KXScrollBox::removeChildByTag(int tag, bool cleanup)
{
    m_container->removeChildByTag(tag, cleanup);
}

void KXScrollBox::removeAllChildrenWithCleanup(bool cleanup)
{
    m_container->removeAllChildrenWithCleanup(cleanup);
    // With the extent equal to the viewport there is nothing left to scroll, and the offset is
    // clamped accordingly.
    setContentSize(viewportSize());
}

void KXScrollBox::setContentSize(const Size& size)
{
    m_extent = size;
    // Clamps the old offset to the new extent. With a viewport 300 wide and an offset of 600,
    // shrinking the extent to 500 leaves 200.
    setCurOffset(m_offset);
}

// Offset

Point KXScrollBox::maxOffset() const
{
    // Negative on an axis where the content is smaller than the viewport.
    return {m_extent.width - m_width, m_extent.height - m_height};
}

void KXScrollBox::relocateOffset(const Point& offset)
{
    m_offset = {scrolling::clampOffset(offset.x, maxOffset().x), scrolling::clampOffset(offset.y, maxOffset().y)};
}

void KXScrollBox::setOffset(const Point& offset)
{
    relocateOffset(offset);
    setOffset(m_offset, true);
}

void KXScrollBox::setCurOffset(const Point& offset)
{
    relocateOffset(offset);
    setOffset(m_offset, false);
}

void KXScrollBox::setOffset(const Point& offset, bool animated)
{
    // The offset is the target from this moment on, even while the container is still moving
    // there.
    m_offset = offset;
    if (animated) {
        // Moves that overlap add up, so each ends by putting the container where the offset then says.
        // The box is not held: that would be a cycle, and the container's actions run only while it is in the box.
        m_container->runAction(act::sequence({act::bounce(act::moveTo(kSettleSeconds, {-m_offset.x, m_offset.y})),
                                              act::call([this] { placeContainer(); })}));
    } else {
        placeContainer();
    }
    placeSliders(animated);
}

void KXScrollBox::placeContainer()
{
    m_container->setPosition(-m_offset.x, m_offset.y);
}

void KXScrollBox::placeSliders(bool animated)
{
    const Size viewport = viewportSize();
    const scrolling::Bar across = scrolling::barFor(m_offset.x, viewport.width, m_extent.width);
    const scrolling::Bar down = scrolling::barFor(m_offset.y, viewport.height, m_extent.height);
    placeSlider(*m_horizontalSlider, {across.position, 0}, across.length, animated);
    // The vertical bar is anchored at its top right corner and measured down from the top edge, as
    // y grows upwards.
    placeSlider(*m_verticalSlider, {viewport.width, viewport.height - down.position}, down.length, animated);
}

// Touches

void KXScrollBox::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    m_dragging = touch && containsTouch(*touch) && isShown();
    if (!m_dragging)
        return;
    m_lastTouch = convertToNodeSpace(touch->location);
    // Forgets the speed of an earlier glide, so a touch released without a move does not set the
    // content going again.
    m_velocity = {};
}

void KXScrollBox::touchesMoved(TouchSet& touches)
{
    if (!m_dragging || touches.empty())
        return;
    const Point point = convertToNodeSpace(touches.any()->location);
    // Stores the new point and yields the old one, so each move is measured from the previous
    // event.
    const Point move = point - std::exchange(m_lastTouch, point);
    if (m_scrollsHorizontally)
        m_velocity.x = -move.x;
    if (m_scrollsVertically)
        m_velocity.y = move.y;

    // Not clamped, so the content can be pulled past its edges; the release brings it back.
    Point target = m_offset + m_velocity;
    if (m_stopsAtHorizontalEnds)
        target.x = std::min(std::max(target.x, 0.0f), std::trunc(maxOffset().x));
    setOffset(target, false);
    if (m_eatsTouches)
        touches.clear();
}

void KXScrollBox::touchesEnded(TouchSet& touches)
{
    if (!std::exchange(m_dragging, false))
        return;
    // The last move stays in m_velocity and becomes the first step of the glide.
    schedule(&KXScrollBox::deaccelerateScrolling);
    if (m_eatsTouches)
        touches.clear();
}

// Runs once a frame after a release. A step may carry the offset out of range; the next run
// notices this, stops and springs back. A new drag also ends the glide, and content smaller than
// the viewport is never in range, so it settles without gliding.
void KXScrollBox::deaccelerateScrolling()
{
    const Point max = maxOffset();
    const bool inRange = m_offset.x >= 0 && m_offset.x <= max.x && m_offset.y >= 0 && m_offset.y <= max.y;
    if (inRange && !m_dragging) {
        setOffset(m_offset + m_velocity, false);
        m_velocity = m_velocity * kSpeedKept;
        if (scrolling::exceeds(m_velocity, kRestingSpeed))
            return;
    }
    unschedule(&KXScrollBox::deaccelerateScrolling);
    // The clamping overload is virtual, so a derived box takes part in the final move.
    setOffset(m_offset);
}

// Drawing

void KXScrollBox::visit()
{
    if (!isVisible())
        return;
    // Worked out on every visit, so the clip follows a box that moves or sits in a moving parent.
    setClipRect(nodeToWorldTransform().apply(contentRect()));
    if (m_cullsChildren)
        cullChildren();
    const ScissorScope scissor(getClipRect());
    KXNode::visit();
}

void KXScrollBox::cullChildren()
{
    // The viewport in the container's space: offset (100, 50) puts the container at (-100, 50), so
    // the view starts at (100, -50).
    const Rect inView(-m_container->getPosition(), viewportSize());
    for (const Ref<Node>& child : getChildren())
        child->setVisible(inView.intersects(child->boundingBox()));
}

} // namespace KXEngine
