#pragma once

#include "Battle/Fighter/Actions/CNBAction.h"

/// An action with a duration.
class CNBActionInterval : public CNBAction {
public:
    explicit CNBActionInterval(Type type = Type::Interval, float seconds = 0) : CNBAction(type), m_duration(seconds) {}

    void initWithDuration(float seconds);
    void step(float elapsed) override;
    bool isDone() override { return m_elapsed >= m_duration; }

    /// The sequence or spawn that holds this action.
    void setParent(CNBActionInterval* parent) { m_parent = parent; }
    /// Lets the parents and the unit's queue move on at once, without waiting for the next frame.
    void doStepZero();

private:
    float m_duration;
    float m_elapsed = 0;
    CNBActionInterval* m_parent = nullptr;
};
