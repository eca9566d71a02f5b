/*
 * Holds one counted reference to an Object for as long as a Ref points at it. Copying takes a
 * further count, moving hands the existing one over, and the destructor gives it back. makeRef()
 * pairs new with adopt(), so that no extra count is taken for a fresh object.
 */
#pragma once

#include "Engine/Core/Object.h"

#include <utility>

namespace engine {

/// Keeps an Object alive. Converts from and to a plain pointer.
template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(T* object) noexcept : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other) noexcept : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : Ref(other.get()) {}
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    // Taken by value: after the swap the old object leaves in `other` and is released with it, so
    // assigning a Ref to itself works.
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static Ref adopt(T* object) noexcept
    {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    operator T*() const noexcept { return m_object; }
    void reset() noexcept { *this = Ref(); }

private:
    T* m_object = nullptr;
};

template <class T, class... Args> Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
