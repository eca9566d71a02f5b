/*
 * Calls the script handler from startWithTarget(), so the handler and the tag must be set before
 * the action starts.
 */
#include "Armature/Actions/LuaCallFus.h"

#include "Engine/Scene/Node.h"

LuaCallFus* LuaCallFus::create(int handler)
{
    auto* action = new LuaCallFus;
    action->setluahandler(handler);
    return action;
}

void LuaCallFus::setluaTag(const engine::Node* node)
{
    // A null node leaves the earlier tag in place.
    if (node)
        setluaTag(node->getTag());
}

void LuaCallFus::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    execute();
}
