#pragma once

#include "Engine/Script/Lua.h"

#include <utility>

namespace engine {

/// Owns one handler id, and releases it when replaced or destroyed. Id 0 is no handler.
class LuaHandler {
public:
    LuaHandler() = default;
    explicit LuaHandler(int id) : m_id(id) {}
    LuaHandler(LuaHandler&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    LuaHandler& operator=(LuaHandler&& other) noexcept
    {
        reset(std::exchange(other.m_id, 0));
        return *this;
    }
    ~LuaHandler() { reset(); }

    void reset(int id = 0)
    {
        if (m_id != 0 && m_id != id)
            lua::releaseHandler(m_id);
        m_id = id;
    }

    /// Hands the id over to the caller.
    int take() { return std::exchange(m_id, 0); }

    int id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }

    /// Gives the handler's number; does nothing without a handler. The handler may replace or destroy this object.
    template <class... Args> int call(const Args&... arguments) const
    {
        return m_id != 0 ? lua::callHandler(m_id, {lua::Argument(arguments)...}) : 0;
    }

private:
    int m_id = 0;
};

} // namespace engine
