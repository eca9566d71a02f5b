#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Containers.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Script/Handles.h"

#include <lua.hpp>
#include <tolua++.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

// What generated bindings are built on: hook.lua puts these in the place of tolua++'s own conversions and pushes.
// Only .pkg files and their adapters include this. See docs/scripting.md.

// Types under their Lua names.
using engine::Array, engine::Dictionary, engine::Object;
using engine::FiniteTimeAction, engine::IntervalAction, engine::SequenceAction, engine::SpawnAction;
using engine::Layer, engine::Node, engine::ProgressTimer, engine::Scene;
using engine::Point, engine::Rect, engine::Size;
using ColorRGBA = engine::Color;
using ScheduleSelector = engine::Selector;
using NodeSelector = engine::Callback<Node*>::Member;
struct Zone;
using std::vector;

/// A function, as a new handler id that the callee must release.
using LUA_FUNCTION = int;
/// A string with its true length; nil gives an empty view.
using LUA_BYTES = std::string_view;
/// The memory of any userdata.
using LUA_USERDATA = std::string_view;
/// A number that may not be given as a string.
using LUA_STRICT_NUMBER = float;

namespace engine::binding {

/// Registers the engine's own binding, then the packages in any order, and links their classes.
void open(lua_State* lua, std::span<const lua_CFunction> packages);
/// After open(): accepts objects of a class that has a base wherever `other` is asked for, without its members.
void letPassAs(lua_State* lua, const char* type, const char* other);

// Declarations

void declareType(lua_State* lua, const char* type);
void declareClass(lua_State* lua, const char* name, const char* base);
void declareStatic(lua_State* lua, const char* name, lua_CFunction function);
/// Without a setter, writing raises an error.
void declareField(lua_State* lua, const char* name, lua_CFunction getter, lua_CFunction setter);
void declareArray(lua_State* lua, const char* name, lua_CFunction getter, lua_CFunction setter);

// Arguments

/// A Lua number on its way to a native type. Integers are truncated and saturated to 32 bits, of which narrower types
/// take the low ones.
class Number {
public:
    explicit Number(double value) : m_value(value) {}

    template <class T> explicit operator T() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(m_value);
        else if constexpr (std::is_unsigned_v<T>)
            return static_cast<T>(saturated<std::uint32_t>());
        else
            return static_cast<T>(saturated<std::int32_t>());
    }

private:
    template <class T> T saturated() const
    {
        using Limits = std::numeric_limits<T>;
        return std::isnan(m_value) ? 0 : static_cast<T>(std::clamp<double>(m_value, Limits::min(), Limits::max()));
    }

    double m_value;
};

template <class T> Number toNumber(lua_State* lua, int index, T fallback)
{
    return Number(tolua_tonumber(lua, index, static_cast<lua_Number>(fallback)));
}

/// Whether a value that must be an object is nil or has died.
bool isMissing(lua_State* lua, int index, tolua_Error* error);
void* toPointer(lua_State* lua, int index, const void* fallback);

bool isHandler(lua_State* lua, int index, bool optional, tolua_Error* error);
int toHandler(lua_State* lua, int index, int fallback);
bool isStrictNumber(lua_State* lua, int index, bool optional, tolua_Error* error);
std::string_view toBytes(lua_State* lua, int index, const void*);
std::string_view toUserdataBytes(lua_State* lua, int index, const void*);

/// The record whose array is in slot 1. Its handle is left on top of the stack.
void* toArrayOwner(lua_State* lua);
/// The value that is assigned to an array element.
void* toArrayElement(lua_State* lua, const char* type);

// Results

template <class T> handles::Target targetOf(const T* pointer, const char* type)
{
    static_assert(sizeof(T) > 0, "include the header of every type that a package returns");
    const Object* object = nullptr;
    if constexpr (std::is_polymorphic_v<T>)
        object = dynamic_cast<const Object*>(pointer);
    return {const_cast<T*>(pointer), object, type};
}

/// Pushes a pointer as the declared class T. Where the native result is a base of T, the object's class is checked:
/// another node goes as a plain Node, anything else as nil.
template <class T, class Native> void pushPointer(lua_State* lua, const Native* pointer, const char* type)
{
    if constexpr (std::is_convertible_v<const Native*, const T*>) {
        handles::push(lua, targetOf<T>(pointer, type));
    } else if (const auto* declared = dynamic_cast<const T*>(pointer)) {
        handles::push(lua, targetOf(declared, type));
    } else {
        handles::push(lua, targetOf(dynamic_cast<const Node*>(pointer), "Node"));
    }
}

template <class T, class Native> void pushPointer(lua_State* lua, const Ref<Native>& pointer, const char* type)
{
    pushPointer<T>(lua, pointer.get(), type);
}

template <class T> void pushCreated(lua_State* lua, T* created, const char* type, bool collected)
{
    const handles::Disposer dispose = [](const handles::Target& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            target.object->release();
        else
            delete static_cast<T*>(target.pointer);
    };
    handles::pushOwned(lua, targetOf(created, type), dispose, collected);
}

template <class T> void pushCopy(lua_State* lua, T value, const char* type)
{
    pushCreated(lua, new T(std::move(value)), type, true);
}

template <class T> void pushPart(lua_State* lua, const T& part, const char* type, int ownerIndex)
{
    handles::pushPart(lua, const_cast<T*>(&part), type, ownerIndex);
}

/// A result declared as a reference aliases the receiver, unless the native member really returns a value.
template <class T, class Native> void pushMemberReference(lua_State* lua, const T& result, const char* type)
{
    if constexpr (std::is_lvalue_reference_v<Native> && std::is_same_v<std::remove_cvref_t<Native>, T>)
        pushPart(lua, result, type, 1);
    else
        pushCopy(lua, result, type);
}

/// Takes C text, a standard string, or anything with getData() or a pointer to that. Null gives nil.
template <class T> void pushText(lua_State* lua, const T& text)
{
    if constexpr (requires { text.c_str(); })
        tolua_pushstring(lua, text.c_str());
    else if constexpr (requires { text.getData(); })
        tolua_pushstring(lua, text.getData());
    else if constexpr (requires { text->getData(); })
        tolua_pushstring(lua, text ? text->getData() : nullptr);
    else
        tolua_pushstring(lua, text);
}

} // namespace engine::binding
