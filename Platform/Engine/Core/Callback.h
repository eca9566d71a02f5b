#pragma once

#include "Engine/Core/Object.h"

namespace engine {

/// A (target, member function) pair for native listeners. It does not keep the target alive.
///
///     using ClickCallback = engine::Callback<KXButton*>;
///     void setSelectorOnButtonClicked(engine::Object* target, ClickCallback::Member member);
///     button->setSelectorOnButtonClicked(this, &Hud::onFireClicked);
template <class... Args> class Callback {
public:
    /// A member of any Object subclass that takes `Args`, or nothing.
    class Member {
    public:
        Member(std::nullptr_t = nullptr) {}
        template <class T> Member(void (T::*member)(Args...)) : m_full(static_cast<Full>(member)) {}
        template <class T>
        requires(sizeof...(Args) > 0) Member(void (T::*member)()) : m_plain(static_cast<Plain>(member)) {}

        explicit operator bool() const { return m_full || m_plain; }
        bool operator==(const Member&) const = default;

    private:
        friend class Callback;
        using Full = void (Object::*)(Args...);
        using Plain = void (Object::*)();

        Full m_full = nullptr;
        Plain m_plain = nullptr;
    };

    Callback() = default;
    Callback(Object* target, Member member) : m_target(target), m_member(member) {}

    explicit operator bool() const { return m_target && m_member; }
    bool operator==(const Callback&) const = default;
    Object* target() const { return m_target; }
    Member member() const { return m_member; }

    /// Does nothing when unset. The callee may replace or destroy this callback.
    void operator()(Args... args) const
    {
        if (!*this)
            return;
        if (m_member.m_full)
            (m_target->*m_member.m_full)(args...);
        else
            (m_target->*m_member.m_plain)();
    }

private:
    Object* m_target = nullptr;
    Member m_member;
};

} // namespace engine
