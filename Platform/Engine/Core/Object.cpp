#include "Engine/Core/Object.h"

#include <climits>
#include <deque>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};
void (*scriptHandleHook)(const Object*) = nullptr;

class AutoreleasePool {
public:
    void add(const Object* object) { m_objects.push_back(object); }

    void drain()
    {
        // Destructors may add more.
        while (m_drained < m_objects.size())
            m_objects[m_drained++]->release();
        m_objects.clear();
        m_drained = 0;
    }

private:
    std::vector<const Object*> m_objects;
    std::size_t m_drained = 0;
};

AutoreleasePool& pool()
{
    // Never destroyed: objects that die with the process may still remove their children.
    thread_local AutoreleasePool* const instance = [] {
        static std::mutex mutex;
        static auto& pools = *new std::deque<AutoreleasePool>;
        const std::lock_guard lock(mutex);
        return &pools.emplace_back();
    }();
    return *instance;
}

} // namespace

Object::Object() noexcept
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    if (m_firstTimer)
        unscheduleAll();
    if (m_hasScriptHandle && scriptHandleHook)
        scriptHandleHook(this);
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const noexcept
{
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // A destructor may call code that holds the object for a moment; that must not delete it again.
    m_references.store(INT_MAX / 2, std::memory_order_relaxed);
    delete this;
}

void Object::autorelease() const
{
    pool().add(this);
}

void Object::setScriptHandleHook(void (*hook)(const Object*))
{
    scriptHandleHook = hook;
}

std::size_t Object::liveCount() noexcept
{
    return liveObjects.load(std::memory_order_relaxed);
}

void drainAutoreleasePool()
{
    pool().drain();
}

} // namespace engine
