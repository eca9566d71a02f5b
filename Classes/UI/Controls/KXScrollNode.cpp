/*
 * Puts a map image on a child panel and moves that panel under the finger. setImageFile creates
 * the panel, and the map methods do nothing until it exists. Drags and setMapPos go through
 * clampToWindow, while an action given to setMoveMapPos moves the panel unchecked. The decoration
 * copies are children of the same panel, so they follow the map while a scheduled step drifts them
 * left.
 */
#include "UI/Controls/KXScrollNode.h"

#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

constexpr int kDecorationCopies = 3;
constexpr float kDecorationScale = 2;
constexpr float kDecorationY = 30;
constexpr float kDecorationGap = 180;
constexpr float kDriftStep = 2;

Point wholePoint(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

// Works on one axis. With a map of 1000 and a window of 480, 20 becomes 0, and -600 becomes -520
// because -600 + 1000 reaches only to 400. A map shorter than the window ends flush with the far
// edge: 300 in 480 gives 180.
float keepCovered(float position, float extent, float window)
{
    position = std::min(position, 0.0f);
    return std::trunc(position + extent) < std::trunc(window) ? window - extent : position;
}

float driftedX(const KXImage& image)
{
    return std::trunc(image.getPositionX() - kDriftStep);
}

} // namespace

KXScrollNode::KXScrollNode()
{
    KXNode::setTouchEnabled(true);
}

KXScrollNode* KXScrollNode::newKXScrollNode(unsigned, unsigned)
{
    return makeWidget<KXScrollNode>();
}

bool KXScrollNode::setImageFile(const char* name)
{
    if (!m_panel) {
        m_panel = KXDragNode::node();
        addChild(m_panel, 0, kPanelTag);
    }
    KXImage* image = KXImage::imageWithResource(name);
    if (!image)
        return false;
    m_panel->addChild(image);
    m_panel->setContentSize(image->getContentSize());
    return true;
}

Point KXScrollNode::clampToWindow(Point position) const
{
    const Size map = m_panel->getContentSize();
    const Size window = director().winSize();
    return {keepCovered(position.x, map.width, window.width), keepCovered(position.y, map.height, window.height)};
}

void KXScrollNode::setMapPos(Point& position)
{
    if (!m_panel)
        return;
    position = clampToWindow(position);
    m_panel->setPosition(position);
}

void KXScrollNode::setMoveMapPos(Action* action)
{
    if (m_panel && action)
        m_panel->runAction(action);
}

Point KXScrollNode::getCurNodePoint() const
{
    // The clamped position of a large map is zero or negative, so a panel at -520 is scrolled by
    // 520.
    return m_panel ? Point(std::abs(m_panel->getPositionX()), std::abs(m_panel->getPositionY())) : Point();
}

void KXScrollNode::addNode(KXNode* node)
{
    if (m_panel)
        m_panel->addChild(node);
}

KXNode* KXScrollNode::getNodeByTag(int tag) const
{
    return m_panel ? m_panel->getChildByTag(tag) : nullptr;
}

void KXScrollNode::setscrollImage(const char* name, float interval)
{
    m_driftInterval = interval;
    if (!m_panel)
        return;
    // Kept apart until all three have loaded, so a failed load leaves m_decoration as it was.
    std::vector<Ref<KXImage>> copies;
    for (int i = 0; i < kDecorationCopies; ++i) {
        KXImage* image = KXImage::imageWithResource(name);
        if (!image)
            return;
        image->setScale(kDecorationScale);
        // The step uses the unscaled width: at a width of 100 the copies stand at 0, 280 and 560,
        // and each is drawn 200 wide, which leaves 80 between them.
        image->setPosition({i * (image->getContentSize().width + kDecorationGap), kDecorationY});
        m_panel->addChild(image);
        copies.emplace_back(image);
    }
    m_decoration = std::move(copies);
}

void KXScrollNode::setscroll_ImagePosition(const Point& position)
{
    if (!m_decoration.empty())
        m_decoration.front()->setPosition(position);
}

void KXScrollNode::setScrollStatus(bool drifting)
{
    if (drifting)
        schedule(&KXScrollNode::driftDecoration, m_driftInterval);
    else
        unschedule(&KXScrollNode::driftDecoration);
}

/// A copy that has left the map goes back to its right edge, and the others rest for that step.
void KXScrollNode::driftDecoration()
{
    for (KXImage* image : m_decoration) {
        if (driftedX(*image) < -kDecorationScale * image->getContentSize().width) {
            image->setPositionX(m_panel->getContentSize().width);
            return;
        }
    }
    for (KXImage* image : m_decoration)
        image->setPositionX(driftedX(*image));
}

void KXScrollNode::touchesBegan(TouchSet& touches)
{
    if (const Touch* touch = touches.any())
        m_lastTouch = wholePoint(convertToNodeSpace(touch->location));
    touches.clear();
}

void KXScrollNode::touchesMoved(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch)
        return;
    const Point point = convertToNodeSpace(touch->location);
    // Outside the window m_lastTouch stays as it was, so the map catches up by the whole distance
    // once the finger is back inside.
    if (!Rect({}, director().winSize()).contains(point))
        return;
    if (m_panel)
        m_panel->setPosition(clampToWindow(m_panel->getPosition() + wholePoint(point - m_lastTouch)));
    m_lastTouch = wholePoint(point);
    touches.clear();
}

} // namespace KXEngine
