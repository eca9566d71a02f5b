/*
 * Lets a role live among the widgets. Taking a role starts it and listens for its animation
 * changes; each change places the role inside the widget and copies the size of the main
 * animation's frame. Drawing hands that size, in pixels, to the role.
 */
#include "Armature/Role/KXRoleNode.h"

#include "Armature/Role/KXRole.h"
#include "Engine/Scene/Director.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXRoleNode{"KXRoleNode", sizeof(KXRoleNode), &classKXNode};

KXRoleNode::KXRoleNode() = default;

KXRoleNode::~KXRoleNode()
{
    dropRole();
}

KXRoleNode* KXRoleNode::nodeWithRole(KXRole* role)
{
    auto* node = makeWidget<KXRoleNode>();
    if (node)
        node->setRole(role);
    return node;
}

void KXRoleNode::dropRole()
{
    if (!m_role)
        return;
    // The listener goes first, so that cleanup() cannot call back into a node that may be in its
    // destructor.
    m_role->setSelectorOnAnimationChange(nullptr, nullptr);
    m_role->cleanup();
    m_role.reset();
}

void KXRoleNode::setRole(KXRole* role)
{
    const Ref<KXRole> next(role); // it may be the present one
    dropRole();
    m_role = next;
    if (!role)
        return;
    role->startup();
    role->setSelectorOnAnimationChange(this, &KXRoleNode::onAnimationChange);
    // Called by hand, because the listener hears only of later changes.
    onAnimationChange(role);
}

void KXRoleNode::onAnimationChange(KXRole* role)
{
    if (!role->getAnimation())
        return;
    const Rect frame = role->getAnimation()->getFrameRect();
    role->setPosition(Point(frame.size.width / 2, role->getPosition().y - frame.minY()));
    // Goes to the base class, as this class's own setContentSize() does nothing.
    KXNode::setContentSize(frame.size);
}

void KXRoleNode::draw()
{
    KXNode::draw();
    if (m_role && m_role->getVisibled())
        m_role->drawEx(getContentSize() * director().contentScale());
}

} // namespace KXEngine
