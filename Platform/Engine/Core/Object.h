#pragma once

#include "Engine/Core/Selector.h"

#include <atomic>
#include <cstddef>

namespace engine {

struct Timer;

/// Base of everything that is shared by counting. A new object has one reference, which belongs to its maker.
///
/// Objects may also live on the stack or inside other objects: a copy takes none of the source's references,
/// timers or script handles.
class Object {
public:
    Object() noexcept;
    Object(const Object&) noexcept : Object() {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    void retain() const noexcept { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept;
    /// Gives one reference to this thread's pool. The main thread's pool drains at the end of each frame.
    void autorelease() const;
    int referenceCount() const noexcept { return m_references.load(std::memory_order_relaxed); }

    /// Calls a member every `interval` seconds (0: every frame) on the director's scheduler; see Scheduler.
    /// A node's timers run only while it is in the running scene.
    void schedule(Selector selector, float interval = 0);
    void scheduleOnce(Selector selector, float delay = 0);
    void unschedule(Selector selector);
    void unscheduleAll();
    bool isScheduled(Selector selector) const;

    /// Notes that a script holds a handle, so that the hook is told when this object dies.
    void markScriptHandle() const noexcept { m_hasScriptHandle = true; }
    static void setScriptHandleHook(void (*hook)(const Object*));

    static std::size_t liveCount() noexcept;

protected:
    /// The flag that must be set for the timers made by schedule() to run, if any.
    virtual const bool* timerGate() const { return nullptr; }

private:
    friend class Scheduler;

    mutable std::atomic<int> m_references{1};
    mutable bool m_hasScriptHandle = false;
    Timer* m_firstTimer = nullptr;
};

/// Releases what this thread has autoreleased.
void drainAutoreleasePool();

/// A new object that dies at the end of the frame unless someone keeps it.
template <class T, class... Args> T* makeAutoreleased(Args&&... args)
{
    T* object = new T(static_cast<Args&&>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
