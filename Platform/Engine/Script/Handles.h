#pragma once

#include "Engine/Core/Object.h"

struct lua_State;

/// The userdata by which scripts know native objects. A handle looks like one of tolua++'s own, but it learns of its
/// object's death and then reads as null, so that using it raises an error.
namespace engine::handles {

/// What a handle refers to.
struct Target {
    void* pointer = nullptr;
    /// The same thing, if it is counted.
    const Object* object = nullptr;
    const char* type = nullptr;
};

/// Frees a target, or drops one reference to it.
using Disposer = void (*)(const Target&);

/// Pushes something that the library owns, or nil. The same object gives the same handle, whose type only changes when
/// the new one is not among its bases.
void push(lua_State* lua, const Target& target);
/// Pushes something new that belongs to the script. With `collected`, it goes when the handle does.
void pushOwned(lua_State* lua, const Target& target, Disposer dispose, bool collected);
/// Pushes a part of what the handle at `ownerIndex` refers to. It keeps that handle alive, and dies with its target.
void pushPart(lua_State* lua, void* part, const char* type, int ownerIndex);

/// Null unless the value is a handle whose target lives.
void* pointerAt(lua_State* lua, int index);
/// Gives up what the script owns through the handle at `index`, if it still owns anything.
void disown(lua_State* lua, int index);

/// References that scripts take by hand. One that was never taken cannot be dropped.
void retain(const Object& object);
bool release(const Object& object);

/// Makes handles of a type that tolua++ has declared clean up after themselves.
void manageType(lua_State* lua, const char* type);
/// Replaces the functions of the table `tolua` that would make or own handles behind our back.
void open(lua_State* lua);

} // namespace engine::handles
