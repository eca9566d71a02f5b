#pragma once

namespace engine {

class Object;

/// A member function of some Object that a timer can call, with or without the elapsed seconds.
class Selector {
public:
    template <class T> Selector(void (T::*member)(float)) : m_timed(static_cast<Timed>(member)) {}
    template <class T> Selector(void (T::*member)()) : m_plain(static_cast<Plain>(member)) {}

    void operator()(Object& target, float elapsed) const;
    bool operator==(const Selector&) const = default;

private:
    using Timed = void (Object::*)(float);
    using Plain = void (Object::*)();

    Timed m_timed = nullptr;
    Plain m_plain = nullptr;
};

} // namespace engine
