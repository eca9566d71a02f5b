/*
 * Turns each scripted motion into an engine action that can end in a script call. The public
 * methods build an action and pass it to run() with the end method of their kind. That method
 * leads to finish(), which calls the handler and may remove the node.
 */
#include "UI/Effects/ActionNode.h"

#include "Engine/Actions/Actions.h"

using namespace engine;

ActionNode* ActionNode::newActionNode()
{
    return makeWidget<ActionNode>();
}

void ActionNode::moveTo(const Point& position, float seconds, bool notify)
{
    run(act::moveTo(seconds, position), notify, &ActionNode::onMoveEnd);
}

void ActionNode::moveAndSpawnTo(const Point& position, float seconds, bool notify)
{
    // Both actions last equally long, so the turn is complete just as the node arrives.
    run(act::spawn({act::moveTo(seconds, position), act::rotateBy(seconds, 360)}), notify, &ActionNode::onMoveEnd);
}

void ActionNode::scale(float factorX, float factorY, float seconds, bool notify)
{
    run(act::scaleBy(seconds, factorX, factorY), notify, &ActionNode::onScaleEnd);
}

void ActionNode::actionOneTwos(IntervalAction* first, IntervalAction* second, bool notify)
{
    run(act::spawn({first, second}), notify, &ActionNode::onOneTwosEnd);
}

void ActionNode::setActions(IntervalAction* action, bool notify)
{
    run(action, notify, &ActionNode::onActionsEnd);
}

IntervalAction* ActionNode::Bezier(float seconds, const Point& end, const Point& control1, const Point& control2) const
{
    return act::bezierTo(seconds, control1, control2, end);
}

void ActionNode::run(IntervalAction* action, bool notify, void (ActionNode::*onEnd)())
{
    // The call comes second in the sequence, so it waits for the motion to end. Without notify its
    // place is null, and finish() is not reached: no handler runs and auto-removal does not happen
    // either.
    runAction(act::sequence({action, notify ? act::call([this, onEnd] { (this->*onEnd)(); }) : nullptr}));
}

void ActionNode::finish(const LuaHandler& onEnd)
{
    // The handler may drop the last other reference to the node, which is still used below.
    const Ref<ActionNode> keepAlive(this);
    onEnd.call(getTag());
    // Read after the handler, so a script can still choose removal from inside it.
    if (m_autoRemove)
        removeFromParentAndCleanup();
}
