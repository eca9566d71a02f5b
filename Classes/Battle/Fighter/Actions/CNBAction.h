#pragma once

#include "Engine/Core/Ref.h"

class CFighter;

/// Something that a unit does when it reaches the front of the unit's queue. Unlike the engine's actions, these know
/// the map: its terrain, its objects and its camera.
///
/// Any callback may empty the queue, which stops the action that is calling: look at the target again afterwards.
class CNBAction : public engine::Object {
public:
    enum class Type {
        Action = 0,
        Interval = 1,
        MoveTo = 2,
        MoveBy = 3,
        FadeOut = 12,
        DelayTime = 13,
        CallFunc = 14,
        PlayLayerAnimation = 16,
        Sequence = 17,
        Spawn = 18,
        BezierMove = 23,
        PlayerArmature = 24,
    };

    explicit CNBAction(Type type = Type::Action) : m_type(type) {}

    virtual void startWithTarget(CFighter* unit) { m_target = unit; }
    /// Called when the action is dropped, finished or not. It gives back whatever it has taken from the unit.
    virtual void stop() { m_target = nullptr; }
    virtual void step(float /*elapsed*/) {}
    virtual void update(float /*fraction*/) {}
    /// Asked before each step, and so also before the start. Some kinds do their work here.
    virtual bool isDone() { return true; }
    /// Starts the action if need be, and steps it.
    void advance(CFighter* unit, float elapsed);

    Type getType() const { return m_type; }
    /// Null unless running.
    CFighter* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

private:
    Type m_type;
    CFighter* m_target = nullptr;
    int m_tag = -1;
    float m_speed = 1;
};
