#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace engine {

class Node;

/// Something that a node does over time. An action runs on one node at a time, and may be run again afterwards.
class Action : public Object {
public:
    virtual void startWithTarget(Node* target) { m_target = target; }
    /// Once a frame while running.
    virtual void step(float elapsed) = 0;
    virtual bool isDone() const = 0;
    /// Makes a running action, and all actions within it, do nothing more.
    virtual void stop() { m_target = nullptr; }

    /// Null unless running.
    Node* target() const { return m_target; }

private:
    Node* m_target = nullptr;
};

/// An action with a duration, which may be 0.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration = 0) { setDuration(duration); }

    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration > 0 ? duration : 0; }

    void startWithTarget(Node* target) override;
    void step(float elapsed) override;
    bool isDone() const override { return m_done; }

    /// At most once a frame, with the fraction of the duration that has passed. The last call gives exactly 1.
    virtual void update(float /*fraction*/) {}

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_done = false;
};

/// The base of actions that change something gradually.
class IntervalAction : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
};

/// An action made of others. Null parts are left out.
class CompositeAction : public IntervalAction {
public:
    void stop() override;

protected:
    explicit CompositeAction(const std::vector<FiniteTimeAction*>& parts);

    std::vector<Ref<FiniteTimeAction>> m_parts;
};

/// One part after the other. Each is started and finished exactly once, also when a long frame jumps over it.
class SequenceAction : public CompositeAction {
public:
    explicit SequenceAction(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    std::size_t m_current = 0;
    bool m_currentStarted = false;
    double m_currentStartTime = 0;
    unsigned m_runs = 0;
};

/// All parts side by side, for as long as the longest.
class SpawnAction : public CompositeAction {
public:
    explicit SpawnAction(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    bool m_partsStarted = false;
};

} // namespace engine
