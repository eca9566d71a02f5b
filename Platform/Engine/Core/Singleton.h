#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Script/Lua.h"

#include <type_traits>
#include <utility>

namespace engine {

/// Gives a process-wide manager its instance, made on first use. Main thread only.
///
///     class Hero : public engine::Object, public engine::Singleton<Hero>
template <class T> class Singleton {
public:
    static T* getSingleton()
    {
        if (!_singleton)
            _singleton = new T;
        return _singleton;
    }

    /// The instance if there is one; never makes it.
    static T* existingSingleton() { return _singleton; }

    /// A counted instance loses its timers at once, but outlives a timer or callback that is running on it.
    static void purgeSingleton()
    {
        T* instance = std::exchange(_singleton, nullptr);
        if constexpr (std::is_base_of_v<Object, T>) {
            if (instance) {
                instance->unscheduleAll();
                instance->release();
            }
        } else {
            lua::forgetRecord(instance);
            delete instance;
        }
    }

protected:
    static inline T* _singleton = nullptr;
};

} // namespace engine
