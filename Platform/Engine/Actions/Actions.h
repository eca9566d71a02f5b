#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Node.h"

#include <functional>

/// The stock actions, all autoreleased.
///
///     node->runAction(act::sequence({act::moveBy(0.5f, {0, 40}), act::call(this, &Hud::onRisen)}));
namespace engine::act {

/// Several moves may run on one node: of those to a place the latest wins, while those by a distance add up.
IntervalAction* moveTo(float seconds, Point position);
IntervalAction* moveBy(float seconds, Point distance);
IntervalAction* bezierTo(float seconds, Point control1, Point control2, Point end);
/// All three points are relative to where the node starts.
IntervalAction* bezierBy(float seconds, Point control1, Point control2, Point end);

IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
/// Multiplies the scale that the node starts with.
IntervalAction* scaleBy(float seconds, float factor);
IntervalAction* scaleBy(float seconds, float factorX, float factorY);

/// Takes the shorter way round.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);

IntervalAction* fadeTo(float seconds, std::uint8_t opacity);
IntervalAction* delay(float seconds);

SequenceAction* sequence(const std::vector<FiniteTimeAction*>& parts);
SpawnAction* spawn(const std::vector<FiniteTimeAction*>& parts);
Action* repeatForever(FiniteTimeAction* action);
/// Runs `action` so that it bounces at its end like a dropped ball.
IntervalAction* bounce(IntervalAction* action);

/// Takes no time. The function gets the node that runs the action.
FiniteTimeAction* call(std::function<void(Node*)> function);
FiniteTimeAction* call(std::function<void()> function);
FiniteTimeAction* removeSelf();

/// Calls a member, keeping `target` alive until the action is dropped.
template <class T, class Owner> FiniteTimeAction* call(T* target, void (Owner::*member)())
{
    return call([kept = Ref<T>(target), member] { (kept.get()->*member)(); });
}

/// The same for a member that takes the running node, as whichever node type the member declares.
template <class T, class Owner, class N> FiniteTimeAction* call(T* target, void (Owner::*member)(N*))
{
    return call([kept = Ref<T>(target), member](Node* node) { (kept.get()->*member)(dynamic_cast<N*>(node)); });
}

} // namespace engine::act
