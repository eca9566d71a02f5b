/*
 * Draws a panel with an optional frame and claims touches that begin on it. The panels share one
 * press slot, s_pressHolder: touchesBegan takes it only while it is free, and further touches are
 * turned away until releasePress empties it. That happens when the touch ends or is cancelled, and
 * also when the panel is disabled, leaves the scene or is destroyed.
 */
#include "UI/Widgets/KXDragNode.h"

using namespace engine;

namespace KXEngine {
namespace {

struct FrameFiles {
    const char* image;
    const char* slices;
};

/// By EnumFrameType.
constexpr FrameFiles kFrames[EnumFrameTypeNone] = {
    {"frame", "frame"},
    {"Tip", "Tip"},
    {"Form", "Form"},
    {"FormSelect", "Form"},
    {"Gold-frame", "Gold-frame"},
    {"input-field", "input-field"},
    {"Regional-frame", "Regional-frame"},
    {"Tip3", "Tip3"},
    {"redwindowstip", "redwindowstip"},
};

} // namespace

const KXRuntimeClass classKXDragNode{"KXDragNode", sizeof(KXDragNode), &classKXNode};

KXDragNode::~KXDragNode()
{
    // The shared pointer must not outlive the panel, or no panel could take a press again.
    releasePress();
}

KXDragNode* KXDragNode::node()
{
    return makeWidget<KXDragNode>();
}

void KXDragNode::setContentSize(const Size& size)
{
    KXNode::setContentSize(size);
    m_frame.resize(size);
}

void KXDragNode::setFrameType(unsigned char type)
{
    // The table has nine entries, 0 to 8, so EnumFrameTypeNone, which is 9, fails this check.
    if (type < std::size(kFrames))
        setFrame(WidgetSkin::stock(kFrames[type].image, kFrames[type].slices));
}

void KXDragNode::setFrameWithFile(const char* imagePath, const char* slicePath)
{
    setFrame({imagePath, slicePath});
}

void KXDragNode::setFrame(WidgetSkin frame)
{
    m_frame = std::move(frame);
    // setContentSize resizes only the frame held at that moment, so a new one is fitted here.
    m_frame.resize(getContentSize());
}

void KXDragNode::draw()
{
    KXNode::draw();
    if (m_frameVisible)
        m_frame.draw();
}

void KXDragNode::setDragEnabled(bool touchEnabled, bool swallowsWhileInvisible)
{
    setTouchEnabled(touchEnabled);
    m_swallowsWhileInvisible = swallowsWhileInvisible;
}

void KXDragNode::setTouchEnabled(bool enabled)
{
    if (!enabled)
        releasePress();
    KXNode::setTouchEnabled(enabled);
}

void KXDragNode::onExit()
{
    releasePress();
    KXNode::onExit();
}

void KXDragNode::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    m_pressed = touch && !s_pressHolder && !isClippedAway(*touch) && containsTouch(*touch);
    if (!m_pressed)
        return;
    s_pressHolder = this;
    m_pressOrigin = worldOrigin();
    // A hidden panel still takes the press, but lets the touch pass on unless
    // m_swallowsWhileInvisible is set.
    if (m_swallowsWhileInvisible || isShown())
        touches.clear();
}

void KXDragNode::touchesMoved(TouchSet&)
{
    // Compares world origins, so a moving ancestor counts too. The press slot stays taken until
    // the touch ends.
    if (s_pressHolder == this && worldOrigin() != m_pressOrigin)
        m_pressed = false;
}

void KXDragNode::releasePress()
{
    if (s_pressHolder == this)
        s_pressHolder = nullptr;
}

} // namespace KXEngine
