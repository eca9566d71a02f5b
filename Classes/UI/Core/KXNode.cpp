/*
 * Gives widgets their shared life cycle, touch tests and clipping on top of the engine's layer.
 * The constructor queues a one-off check that cleans up a node still without a parent. Children
 * pass through addChild(), which hands widgets to the virtual addWidget(). A clip change or a new
 * child sets a dirty flag, and visit() answers it by copying the clip to the children.
 */
#include "UI/Core/KXNode.h"

#include "Engine/Scene/Director.h"
#include "KX/KXDraw.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXNode{"KXNode", sizeof(KXNode), nullptr};

KXNode::KXNode()
{
    // Not through schedule(), whose timers would wait for the scene that an orphan never joins.
    director().scheduler().addOnce(this, &KXNode::doCleanupIfNotBeAdded);
}

KXNode* KXNode::node()
{
    return makeWidget<KXNode>();
}

bool KXNode::init()
{
    // The flag is set before any work, so a second call returns false and leaves size, anchor and
    // position as they are.
    if (std::exchange(m_initialised, true))
        return false;
    // Overrides are passed by: the parts that they lay out do not exist yet.
    Layer::setContentSize(director().winSize());
    Layer::setAnchorPoint({});
    Layer::setPosition(Point());
    setPositionIgnoresAnchor(false);
    return true;
}

bool KXNode::isKindOfClass(const KXRuntimeClass* record) const
{
    // A null record gives false, because the walk ends before null is ever compared.
    for (const KXRuntimeClass* own = getRuntimeClass(); own; own = own->base) {
        if (own == record)
            return true;
    }
    return false;
}

bool KXNode::isShown() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void KXNode::addChild(Node* child, int z, int tag)
{
    if (auto* widget = dynamic_cast<KXNode*>(child))
        addWidget(*widget, z, tag);
}

void KXNode::addWidget(KXNode& child, int z, int tag)
{
    addEngineChild(&child, z, tag);
    // The newcomer has no clip from this parent yet; the flag makes the next visit() hand it over.
    m_clipDirty = true;
}

KXNode* KXNode::getChildByTag(int tag)
{
    return dynamic_cast<KXNode*>(Layer::getChildByTag(tag));
}

void KXNode::setScriptContent(const void* data, unsigned size)
{
    if (data && size > 0)
        m_scriptContent.assign(static_cast<const char*>(data), size);
}

bool KXNode::containsTouch(const Touch& touch) const
{
    return contentRect().contains(convertToNodeSpace(touch.location));
}

void KXNode::eatWhileShown(TouchSet& touches) const
{
    if (isShown())
        touches.clear();
}

void KXNode::doCleanupIfNotBeAdded()
{
    undoCleanupIfNotBeAdded();
    if (!getParent())
        cleanup();
}

void KXNode::undoCleanupIfNotBeAdded()
{
    unschedule(&KXNode::doCleanupIfNotBeAdded);
}

void KXNode::registerWithTouchDispatcher()
{
    director().touchDispatcher().addStandardDelegate(this, kTouchPriority);
}

void KXNode::visit()
{
    if (isVisible() && isTouchEnabled())
        director().touchDispatcher().refreshDelegate(this);
    Layer::visit();
    // The children have been visited by now, so they pass the clip on in the next frame. Set
    // before frame 1, it reaches children in frame 1 and grandchildren in frame 2.
    if (m_clipDirty)
        handClipDown();
}

void KXNode::draw()
{
    if (m_backgroundColor.a != 0)
        KXDraw::drawRecttangle(contentRect(), m_backgroundColor);
}

void KXNode::setClipRect(const Rect& world)
{
    if (m_clip == world)
        return;
    m_clip = world;
    m_clipDirty = true;
}

void KXNode::handClipDown()
{
    for (const Ref<Node>& child : children()) {
        if (auto* widget = dynamic_cast<KXNode*>(child.get())) {
            // An unset clip is copied too, so a widget moved here from a clipped parent loses its
            // old one.
            widget->m_clip = m_clip;
            widget->m_clipDirty = true;
        }
    }
    m_clipDirty = false;
}

} // namespace KXEngine
