/*
 * Keeps the child actions of a group and links each one back to it.
 */
#include "Battle/Fighter/Actions/CNBActionGroup.h"

CNBActionGroup::~CNBActionGroup()
{
    // The link is a plain pointer, and a child held elsewhere may outlive the group.
    for (const auto& child : m_children)
        child->setParent(nullptr);
}

void CNBActionGroup::initWithActions(Children children)
{
    for (const auto& child : children) {
        if (!child)
            break;
        addAction(child);
    }
}

void CNBActionGroup::addAction(CNBActionInterval* child)
{
    if (!child)
        return;
    child->setParent(this);
    m_children.emplace_back(child);
}

void CNBActionGroup::stop()
{
    for (const auto& child : m_children)
        child->stop();
    CNBActionInterval::stop();
}
