#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Calls members of objects at intervals. A timer is known by its (target, selector).
///
/// - The first call comes after one interval, and there is at most one call a frame. Interval 0 means every frame.
/// - Scheduling again replaces the timer and restarts its clock.
/// - Targets are not kept alive: destroying one cancels its timers. The running target is held for the call.
/// - Any change is safe from inside a call. A timer made during a tick starts to count with the next.
///
/// Object::schedule() is the usual way in. Timers made here run whether or not their target is in a scene.
class Scheduler : public Object {
public:
    Scheduler();
    ~Scheduler() override;

    /// With a `gate`, the timer stands still while that flag is false.
    void add(Object* target, Selector selector, float interval = 0, const bool* gate = nullptr);
    void addOnce(Object* target, Selector selector, float delay = 0, const bool* gate = nullptr);

    void update(float elapsed);

    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

private:
    friend class Object;

    Timer& start(Object* target, Selector selector, float interval, const bool* gate);
    static Timer* find(const Object& target, Selector selector);
    static void cancel(Timer& timer);

    std::vector<std::unique_ptr<Timer>> m_timers;
    float m_timeScale = 1;
};

/// Runs `task` on the main thread at the start of the next frame, in the order of posting. Safe from any thread;
/// tasks wait while no frames run.
void runOnMainLoop(std::function<void()> task);
/// For the director.
void runPostedTasks();

} // namespace engine
