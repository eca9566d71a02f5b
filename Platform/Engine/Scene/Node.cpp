/*
 * Implements placement, tint, the child tree and the running of actions for a scene node.
 * Placement setters only mark the transform stale, and it is rebuilt when next asked for, whereas
 * a tint change is pushed down the tree at once. Adding and removing children carry the running
 * state along through onEnter() and onExit(). Loops that enter, exit, clean up or remove children
 * walk a copy of the list, because the calls they make may change it.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Actions/Action.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    for (const Ref<Node>& child : m_children) {
        // Others may still hold the child, so its bare pointer to this node must not dangle.
        child->m_parent = nullptr;
        // A pending callback may hold its own node, and would never run now.
        if (!child->m_running)
            child->stopAllActions();
    }
}

void Node::setPosition(const Point& position)
{
    m_position = position;
    m_transformDirty = true;
}

void Node::setAnchorPoint(const Point& anchor)
{
    m_anchor = anchor;
    m_transformDirty = true;
}

void Node::setPositionIgnoresAnchor(bool ignores)
{
    m_positionIgnoresAnchor = ignores;
    m_transformDirty = true;
}

void Node::setContentSize(const Size& size)
{
    m_size = size;
    m_transformDirty = true;
}

void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale)
{
    m_scaleX = scale;
    m_transformDirty = true;
}

void Node::setScaleY(float scale)
{
    m_scaleY = scale;
    m_transformDirty = true;
}

void Node::setRotation(float degrees)
{
    setRotationX(degrees);
    setRotationY(degrees);
}

void Node::setRotationX(float degrees)
{
    m_rotationX = degrees;
    m_transformDirty = true;
}

void Node::setRotationY(float degrees)
{
    m_rotationY = degrees;
    m_transformDirty = true;
}

void Node::setAdditionalTransform(const Affine& transform)
{
    m_additionalTransform = transform;
    m_transformDirty = true;
}

Affine Node::nodeToParentTransform() const
{
    if (!m_transformDirty)
        return m_transform;

    Affine transform = Affine::scaling(m_scaleX, m_scaleY);
    if (m_rotationX != 0 || m_rotationY != 0) {
        const float x = toRadians(m_rotationX);
        const float y = toRadians(m_rotationY);
        // The first pair is where the x axis lands, the second where the y axis does. With both
        // rotations at 90 and scale 1, the x axis goes to (0, -1), which is clockwise when y
        // points up.
        transform = {m_scaleX * std::cos(y), -m_scaleX * std::sin(y), m_scaleY * std::sin(x), m_scaleY * std::cos(x)};
    }
    const Point pivot = getAnchorInPoints();
    // Chosen so that the pivot lands on the position. With size 100 x 40, anchor 0.5, scale 2 and
    // position (200, 100), the pivot (50, 20) scales to (100, 40), so the origin is (100, 60). If
    // the position ignores the anchor, the pivot lands at (250, 120) instead and the origin is
    // (150, 80).
    const Point origin = (m_positionIgnoresAnchor ? m_position + pivot : m_position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;

    m_transform = m_additionalTransform ? transform.then(*m_additionalTransform) : transform;
    m_transformDirty = false;
    return m_transform;
}

Affine Node::nodeToWorldTransform() const
{
    const Affine own = nodeToParentTransform();
    return m_parent ? own.then(m_parent->nodeToWorldTransform()) : own;
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().apply(Rect({}, m_size));
}

void Node::setTint(Color tint)
{
    m_tint = {tint.r, tint.g, tint.b, m_tint.a};
    refreshTint();
}

void Node::setOpacity(std::uint8_t opacity)
{
    m_tint.a = opacity;
    refreshTint();
}

void Node::setCascadesTint(bool cascades)
{
    m_cascadesTint = cascades;
    // Needed when cascading is turned off too, so that the children drop this node's factor.
    for (const Ref<Node>& child : m_children)
        child->refreshTint();
}

void Node::refreshTint()
{
    // The parent's displayed tint already contains its own ancestors' factors, so one
    // multiplication is enough, provided parents are refreshed before their children.
    m_displayedTint = m_parent && m_parent->m_cascadesTint ? m_tint * m_parent->m_displayedTint : m_tint;
    displayedTintChanged();
    if (m_cascadesTint) {
        for (const Ref<Node>& child : m_children)
            child->refreshTint();
    }
}

void Node::setZOrder(int z)
{
    if (m_parent && z != m_zOrder)
        m_parent->m_childrenUnsorted = true;
    m_zOrder = z;
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child || child->m_parent)
        return;
    // The walk starts at this node, so a node cannot become its own child either.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child)
            return;
    }

    static std::uint64_t arrivals = 0;
    child->m_arrival = ++arrivals;
    child->m_parent = this;
    child->m_zOrder = z;
    child->m_tag = tag;
    // Appending keeps a sorted list sorted unless the last child has a higher z: after 0 and 5,
    // another 5 needs no sort, but a 3 does.
    if (!m_children.empty() && m_children.back()->m_zOrder > z)
        m_childrenUnsorted = true;
    m_children.emplace_back(child);

    if (m_cascadesTint)
        child->refreshTint();
    if (m_running && !child->m_running)
        child->onEnter();
}

void Node::addChild(Node* child, int z)
{
    if (child)
        addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_zOrder, child->m_tag);
}

void Node::removeChild(Node* child, bool cleanup)
{
    const auto place = std::ranges::find(m_children, child, &Ref<Node>::get);
    if (place == m_children.end())
        return;

    // The list may hold the last reference, so the autorelease pool gets one before the erase.
    child->retain();
    child->autorelease();
    // Out of the list first: whatever onExit() calls then cannot remove it a second time.
    m_children.erase(place);
    if (child->m_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Cleared last, so onExit() and cleanup() can still reach the parent. Until then addChild()
    // refuses the child.
    child->m_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The qualified call bypasses any override of removeChild().
    for (const Ref<Node>& child : std::vector(m_children))
        Node::removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag)
{
    if (tag == kNoTag)
        return nullptr;
    Node* earliest = nullptr;
    for (const Ref<Node>& child : m_children) {
        // Sorting by z may have moved the children, so the arrival number, not the place in the
        // list, tells who came first.
        if (child->m_tag == tag && (!earliest || child->m_arrival < earliest->m_arrival))
            earliest = child;
    }
    return earliest;
}

void Node::sortChildren()
{
    if (!std::exchange(m_childrenUnsorted, false))
        return;
    // Arrival numbers break ties between equal z values, so the order is definite although this
    // sort is not stable.
    std::ranges::sort(m_children, {}, [](const Ref<Node>& node) { return std::pair(node->m_zOrder, node->m_arrival); });
}

void Node::onEnter()
{
    // Set first, so that a child added by a callback during the loop is entered by addChild().
    m_running = true;
    for (const Ref<Node>& child : std::vector(m_children)) {
        // The copy may be out of date: a callback may have removed the child, entered it already
        // or stopped this node.
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit()
{
    // Cleared first, so that a child added during the exit is not entered.
    m_running = false;
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::cleanup()
{
    const Ref<Node> keepAlive(this); // an action may hold the last reference
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector(m_children))
        child->cleanup();
}

void Node::visit()
{
    if (!m_visible)
        return;

    const TransformScope space(nodeToParentTransform());
    sortChildren();
    // One index runs through both loops. With children at z -1, 0 and 2, the first is visited,
    // then this node draws, then the other two follow.
    std::size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit();
    draw();
    for (; next < m_children.size(); ++next)
        m_children[next]->visit();
}

ActionManager& Node::actionManager() const
{
    return m_actionManager ? *m_actionManager : director().actionManager();
}

void Node::runAction(Action* action)
{
    if (!action)
        return;
    const Ref<Action> keepAction(action);
    // An action has one target at a time, so it leaves its former runner first. If that is this
    // node, the action starts over.
    if (Node* runner = action->target())
        runner->stopAction(action);

    // Listed before it starts, so that stopAction() can already find it if starting leads to a
    // stop.
    m_actions.push_back(keepAction);
    actionManager().add(*this, *action);
    action->startWithTarget(this);
}

void Node::stopAction(Action* action)
{
    const auto place = std::ranges::find(m_actions, action, &Ref<Action>::get);
    if (place == m_actions.end())
        return;

    const Ref<Action> stopped = std::move(*place); // dropped last, since it may hold this node
    m_actions.erase(place);
    actionManager().remove(*action);
    // The node's list and the manager have let go of the action by now, so a nested stopAction()
    // for it returns at once.
    action->stop();
}

void Node::stopAllActions()
{
    if (m_actions.empty())
        return;
    const Ref<Node> keepAlive(this);
    // The list is read afresh each round, since stopping one action may remove others or add new
    // ones.
    while (!m_actions.empty())
        stopAction(m_actions.back());
}

unsigned Node::runningActionCount() const
{
    return static_cast<unsigned>(m_actions.size());
}

void Node::setActionManager(ActionManager* manager)
{
    // Must precede the switch, because stopAction() takes each action out of the manager in use at
    // that moment, and these were added to the old one.
    stopAllActions();
    m_actionManager = manager;
}

} // namespace engine
