/*
 * Drives timers that call member functions of objects, and runs tasks posted from other threads.
 * m_timers owns each Timer, while a second chain, from the target's m_firstTimer through
 * nextOfTarget, lets an object find and cancel its own. Cancelling only unlinks the timer and
 * nulls its target; update() frees it after its loop, so a running selector may cancel its own
 * timer.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Director.h"

#include <mutex>

namespace engine {

struct Timer {
    /// Null once cancelled; the scheduler frees the timer after its next tick.
    Object* target;
    Selector selector;
    const bool* gate;
    float interval;
    Timer* nextOfTarget;
    bool once = false;
    double waited = 0;
    float sinceLastCall = 0;
};

namespace {

/// Sixty steps of 1/60 s must reach one second, whichever way they were rounded.
constexpr double kTolerance = 1e-5;

struct PostedTasks {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

PostedTasks& postedTasks()
{
    static auto& instance = *new PostedTasks; // other threads may post while the process exits
    return instance;
}

} // namespace

void Selector::operator()(Object& target, float elapsed) const
{
    if (m_timed)
        (target.*m_timed)(elapsed);
    else
        (target.*m_plain)();
}

void Object::schedule(Selector selector, float interval)
{
    director().scheduler().add(this, selector, interval, timerGate());
}

void Object::scheduleOnce(Selector selector, float delay)
{
    director().scheduler().addOnce(this, selector, delay, timerGate());
}

void Object::unschedule(Selector selector)
{
    if (Timer* timer = Scheduler::find(*this, selector))
        Scheduler::cancel(*timer);
}

void Object::unscheduleAll()
{
    while (m_firstTimer)
        Scheduler::cancel(*m_firstTimer);
}

bool Object::isScheduled(Selector selector) const
{
    return Scheduler::find(*this, selector) != nullptr;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    // Targets may outlive the scheduler, so their chains must not keep pointing at timers that are
    // about to be freed.
    for (const auto& timer : m_timers) {
        if (timer->target)
            cancel(*timer);
    }
}

void Scheduler::add(Object* target, Selector selector, float interval, const bool* gate)
{
    start(target, selector, interval, gate);
}

void Scheduler::addOnce(Object* target, Selector selector, float delay, const bool* gate)
{
    start(target, selector, delay, gate).once = true;
}

Timer& Scheduler::start(Object* target, Selector selector, float interval, const bool* gate)
{
    // Removes an earlier timer for the same selector, which keeps each (target, selector) pair
    // unique.
    target->unschedule(selector);
    m_timers.push_back(std::make_unique<Timer>(Timer{target, selector, gate, interval, target->m_firstTimer}));
    target->m_firstTimer = m_timers.back().get();
    return *m_timers.back();
}

Timer* Scheduler::find(const Object& target, Selector selector)
{
    Timer* timer = target.m_firstTimer;
    while (timer && timer->selector != selector)
        timer = timer->nextOfTarget;
    return timer;
}

void Scheduler::cancel(Timer& timer)
{
    // The timer must still have a target and be in its chain: the walk has no check for the end.
    Timer** link = &timer.target->m_firstTimer;
    while (*link != &timer)
        link = &(*link)->nextOfTarget;
    *link = timer.nextOfTarget;
    timer.target = nullptr;
}

void Scheduler::update(float elapsed)
{
    elapsed *= m_timeScale;
    // The count is taken first, so timers added by a call wait for the next tick; indexing
    // survives a vector that grows meanwhile.
    for (std::size_t index = 0, count = m_timers.size(); index < count; ++index) {
        Timer& timer = *m_timers[index];
        if (!timer.target || (timer.gate && !*timer.gate))
            continue;

        timer.waited += elapsed;
        timer.sinceLastCall += elapsed;
        if (timer.waited + kTolerance < timer.interval)
            continue;

        // The remainder is kept, so that the rate is right; calls missed in a long frame are not made up for.
        timer.waited -= timer.interval;
        // With interval 1, a wait of 1.05 leaves 0.05, but 2.5 leaves 1.5 and is cut to 0.
        // Interval 0 lands here too.
        if (timer.waited >= timer.interval)
            timer.waited = 0;

        const Ref<Object> target = timer.target;
        // Cancelled before the call, so that the selector can schedule itself again. cancel()
        // clears timer.target, hence the Ref taken first.
        if (timer.once)
            cancel(timer);
        timer.selector(*target, std::exchange(timer.sinceLastCall, 0.0f));
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->target; });
}

void runOnMainLoop(std::function<void()> task)
{
    const std::lock_guard lock(postedTasks().mutex);
    postedTasks().tasks.push_back(std::move(task));
}

void runPostedTasks()
{
    // Tasks run outside the lock, so one may post another without deadlock; that one waits for the
    // next run.
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedTasks().mutex);
        tasks.swap(postedTasks().tasks);
    }
    for (const auto& task : tasks)
        task();
}

} // namespace engine
