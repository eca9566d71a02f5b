/*
 * Builds the ready-made actions: moves, scales, turns, fades, delays and ways to combine them. The
 * gradual changes go through Change, which calls a begin function when the action starts; that
 * looks at the node and returns a second function, called with the fraction at each update. Since
 * the start values are read that late, an action in a sequence takes over from wherever the one
 * before left the node.
 */
#include "Engine/Actions/Actions.h"

#include <cmath>

namespace engine::act {
namespace {

/// Looks at the node when it starts, and from that makes the function that changes it.
class Change : public IntervalAction {
public:
    using Apply = std::function<void(Node&, float fraction)>;
    using Begin = std::function<Apply(const Node&)>;

    Change(float seconds, Begin begin) : IntervalAction(seconds), m_begin(std::move(begin)) {}

    void startWithTarget(Node* target) override
    {
        IntervalAction::startWithTarget(target);
        m_apply = m_begin(*target);
    }

    void update(float fraction) override
    {
        if (target())
            m_apply(*target(), fraction);
    }

private:
    Begin m_begin;
    Apply m_apply;
};

class Call : public FiniteTimeAction {
public:
    // With no duration, the first step already gives fraction 1, so the function is called once
    // per run.
    explicit Call(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    void update(float) override
    {
        if (target())
            m_function(target());
    }

private:
    std::function<void(Node*)> m_function;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteTimeAction* action) : m_action(action) {}

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        m_action->startWithTarget(target);
    }

    void step(float elapsed) override
    {
        m_action->step(elapsed);
        // Checked after the step, in which the action may have stopped this one. A restart begins
        // at zero and waits for the next step, so time left over is dropped, and an action without
        // duration runs once a step instead of looping here.
        if (target() && m_action->isDone())
            m_action->startWithTarget(target());
    }

    bool isDone() const override { return false; }

    void stop() override
    {
        Action::stop();
        m_action->stop();
    }

private:
    Ref<FiniteTimeAction> m_action;
};

class Bounce : public CompositeAction {
public:
    // bounce() lets no null through, so there is exactly one part and front() is valid.
    explicit Bounce(IntervalAction* action) : CompositeAction({action}) { setDuration(action->getDuration()); }

    void startWithTarget(Node* target) override
    {
        CompositeAction::startWithTarget(target);
        m_parts.front()->startWithTarget(target);
    }

    void update(float fraction) override { m_parts.front()->update(fraction < 1 ? 1 - height(fraction) : 1); }

private:
    /// A ball dropped from height 1 lands after one time unit, and each of its three hops lasts half as long as the
    /// one before.
    static float height(float fraction)
    {
        // The fall and the hops of 1, 0.5 and 0.25 add up to 2.75 units. At fraction 0.5 the time
        // is 1.375, or 0.375 into the first hop; the height is 0.375 * 0.625, about 0.23, and the
        // inner action gets about 0.77.
        float time = fraction * 2.75f;
        if (time < 1)
            return 1 - time * time;
        time -= 1;
        float hop = 1;
        for (; time > hop && hop > 0.25f; hop /= 2)
            time -= hop;
        return time * (hop - time);
    }
};

IntervalAction* change(float seconds, Change::Begin begin)
{
    return makeAutoreleased<Change>(seconds, std::move(begin));
}

/// Follows `path` from where the node starts, on top of whatever else moves it.
template <class Path> IntervalAction* moveAlong(float seconds, Path path)
{
    return change(seconds, [path](const Node& start) {
        return [path, origin = start.getPosition(), last = start.getPosition()](Node& node, float t) mutable {
            // Takes in whatever else moved the node since the last update. If a move by 100 from 0
            // left it at 50 and something pushed it to 53, the origin becomes 3, and at 0.6 the
            // node goes to 63.
            origin += node.getPosition() - last;
            node.setPosition(origin + path(t));
            last = node.getPosition();
        };
    });
}

Change::Apply scaling(const Node& start, float toX, float toY)
{
    return [fromX = start.getScaleX(), fromY = start.getScaleY(), toX, toY](Node& node, float t) {
        node.setScaleX(std::lerp(fromX, toX, t));
        node.setScaleY(std::lerp(fromY, toY, t));
    };
}

Change::Apply turning(const Node& start, float degrees)
{
    // The two rotations start from their own values, so a node where they differ keeps the
    // difference.
    return [fromX = start.getRotationX(), fromY = start.getRotationY(), degrees](Node& node, float t) {
        node.setRotationX(fromX + degrees * t);
        node.setRotationY(fromY + degrees * t);
    };
}

} // namespace

IntervalAction* moveTo(float seconds, Point position)
{
    return change(seconds, [to = position](const Node& start) {
        // Unlike moveBy, this sets the position outright and overwrites other movement.
        return [from = start.getPosition(), to](Node& node, float t) {
            node.setPosition(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
        };
    });
}

IntervalAction* moveBy(float seconds, Point distance)
{
    return moveAlong(seconds, [distance](float t) { return distance * t; });
}

IntervalAction* bezierTo(float seconds, Point control1, Point control2, Point end)
{
    return change(seconds, [=](const Node& start) {
        return [=, from = start.getPosition()](Node& node, float t) {
            node.setPosition(bezier(from, control1, control2, end, t));
        };
    });
}

IntervalAction* bezierBy(float seconds, Point control1, Point control2, Point end)
{
    // The curve starts at zero here, as moveAlong adds the origin; the control points and the end
    // are offsets.
    return moveAlong(seconds, [=](float t) { return bezier({}, control1, control2, end, t); });
}

IntervalAction* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY)
{
    return change(seconds, [=](const Node& start) { return scaling(start, scaleX, scaleY); });
}

IntervalAction* scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

IntervalAction* scaleBy(float seconds, float factorX, float factorY)
{
    return change(seconds, [=](const Node& start) {
        // The factor applies to the scale at the start: from 2, a factor of 1.5 ends at 3.
        return scaling(start, start.getScaleX() * factorX, start.getScaleY() * factorY);
    });
}

IntervalAction* rotateTo(float seconds, float degrees)
{
    return change(seconds, [=](const Node& start) {
        // Takes the shorter way round: the remainder lies between -180 and 180, so going from 350
        // to 10 turns by 20, not by -340.
        return turning(start, std::remainder(degrees - start.getRotation(), 360.0f));
    });
}

IntervalAction* rotateBy(float seconds, float degrees)
{
    return change(seconds, [=](const Node& start) { return turning(start, degrees); });
}

IntervalAction* fadeTo(float seconds, std::uint8_t opacity)
{
    return change(seconds, [to = static_cast<float>(opacity)](const Node& start) {
        return [from = static_cast<float>(start.getOpacity()), to](Node& node, float t) {
            // The cast cuts off fractions: halfway from 255 to 0 gives 127. At 1 lerp returns the
            // end value itself.
            node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, t)));
        };
    });
}

IntervalAction* delay(float seconds)
{
    return makeAutoreleased<IntervalAction>(seconds);
}

SequenceAction* sequence(const std::vector<FiniteTimeAction*>& parts)
{
    return makeAutoreleased<SequenceAction>(parts);
}

SpawnAction* spawn(const std::vector<FiniteTimeAction*>& parts)
{
    return makeAutoreleased<SpawnAction>(parts);
}

Action* repeatForever(FiniteTimeAction* action)
{
    return action ? makeAutoreleased<RepeatForever>(action) : nullptr;
}

IntervalAction* bounce(IntervalAction* action)
{
    // A null result is left out by sequence and spawn.
    return action ? makeAutoreleased<Bounce>(action) : nullptr;
}

FiniteTimeAction* call(std::function<void(Node*)> function)
{
    return makeAutoreleased<Call>(std::move(function));
}

FiniteTimeAction* call(std::function<void()> function)
{
    return call([function = std::move(function)](Node*) { function(); });
}

FiniteTimeAction* removeSelf()
{
    return call([](Node* node) { node->removeFromParentAndCleanup(); });
}

} // namespace engine::act
