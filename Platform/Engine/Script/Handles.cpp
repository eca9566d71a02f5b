#include "Engine/Script/Handles.h"

#include "Engine/Script/Lua.h"

#include <lua.hpp>
#include <tolua++.h>

#include <new>
#include <unordered_map>
#include <utility>

namespace engine::handles {
namespace {

struct Handle {
    /// Its pointer comes first, which is where tolua++ looks.
    Target target;
    const Handle* owner = nullptr;
    Disposer dispose = nullptr;
    bool collected = false;

    bool isAlive() const { return target.pointer && (!owner || owner->isAlive()); }
};

/// Objects and plain records are kept apart, since a record and its first member have the same address.
struct Book {
    std::unordered_multimap<const void*, Handle*> handles;

    void add(const void* address, Handle& handle) { handles.emplace(address, &handle); }

    void remove(const void* address, const Handle& handle)
    {
        auto [entry, end] = handles.equal_range(address);
        while (entry != end)
            entry = entry->second == &handle ? handles.erase(entry) : std::next(entry);
    }

    void invalidate(const void* address)
    {
        const auto [first, end] = handles.equal_range(address);
        for (auto entry = first; entry != end; ++entry)
            *entry->second = {};
        handles.erase(first, end);
    }
};

struct Books {
    Book objects;
    Book records;
    std::unordered_map<const Object*, int> retained;
};

// Never destroyed: objects may die after the statics have.
Books& books()
{
    static auto* instance = new Books;
    return *instance;
}

Book& bookOf(const Target& target)
{
    return target.object ? books().objects : books().records;
}

void* addressOf(const Target& target)
{
    return target.object ? const_cast<Object*>(target.object) : target.pointer;
}

Handle* handleAt(lua_State* lua, int index)
{
    const bool isHandle = lua_type(lua, index) == LUA_TUSERDATA && lua_objlen(lua, index) == sizeof(Handle);
    return isHandle ? static_cast<Handle*>(lua_touserdata(lua, index)) : nullptr;
}

Handle& pushNewHandle(lua_State* lua, const Target& target)
{
    auto* handle = new (lua_newuserdata(lua, sizeof(Handle))) Handle{target};
    luaL_getmetatable(lua, target.type);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, TOLUA_NOPEER);
    lua_setfenv(lua, -2);
    return *handle;
}

/// Pushes this state's weak table from addresses in the book to their handles.
void pushCache(lua_State* lua, Book& book)
{
    lua_pushlightuserdata(lua, &book);
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (lua_istable(lua, -1))
        return;
    lua_pop(lua, 1);
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_pushlightuserdata(lua, &book);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

Handle& pushKnownHandle(lua_State* lua, const Target& target)
{
    Handle& handle = pushNewHandle(lua, target);
    bookOf(target).add(addressOf(target), handle);
    if (target.object)
        target.object->markScriptHandle();

    pushCache(lua, bookOf(target));
    lua_pushlightuserdata(lua, addressOf(target));
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    return handle;
}

/// Gives the handle on top of the stack that type, unless it is of that type or a subtype already.
bool retype(lua_State* lua, const char* type)
{
    tolua_Error unused;
    if (tolua_isusertype(lua, lua_gettop(lua), type, 0, &unused))
        return false;
    luaL_getmetatable(lua, type);
    lua_setmetatable(lua, -2);
    return true;
}

void dispose(Handle& handle)
{
    const Target target = handle.target;
    const Disposer disposer = std::exchange(handle.dispose, nullptr);
    if (!disposer)
        return;
    if (!target.object)
        handle.target = {}; // a counted object may live on, and tells us when it does not
    disposer(target);
}

int collect(lua_State* lua)
{
    Handle* handle = handleAt(lua, 1);
    if (!handle || !handle->target.pointer)
        return 0;
    bookOf(handle->target).remove(addressOf(handle->target), *handle);
    if (handle->collected)
        dispose(*handle);
    *handle = {};
    return 0;
}

int cast(lua_State* lua)
{
    const char* type = luaL_checkstring(lua, 2);
    luaL_getmetatable(lua, type);
    if (!lua_istable(lua, -1) || !pointerAt(lua, 1))
        return 0;
    lua_pushvalue(lua, 1);
    retype(lua, type);
    return 1;
}

} // namespace

void push(lua_State* lua, const Target& target)
{
    if (!target.pointer) {
        lua_pushnil(lua);
        return;
    }

    pushCache(lua, bookOf(target));
    lua_pushlightuserdata(lua, addressOf(target));
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    if (Handle* known = handleAt(lua, -1); known && known->isAlive()) {
        if (retype(lua, target.type))
            known->target = target;
        return;
    }
    lua_pop(lua, 1);
    pushKnownHandle(lua, target);
}

void pushOwned(lua_State* lua, const Target& target, Disposer disposer, bool collected)
{
    Handle& handle = target.object ? pushKnownHandle(lua, target) : pushNewHandle(lua, target);
    handle.dispose = disposer;
    handle.collected = collected;
}

void pushPart(lua_State* lua, void* part, const char* type, int ownerIndex)
{
    lua_pushvalue(lua, ownerIndex);
    const Handle* owner = handleAt(lua, -1);
    pushNewHandle(lua, {part, nullptr, type}).owner = owner;

    // The table where tolua++ keeps a script's own fields also holds the owner.
    lua_createtable(lua, 0, 1);
    lua_pushvalue(lua, -3);
    lua_setfield(lua, -2, ".owner");
    lua_setfenv(lua, -2);
    lua_remove(lua, -2);
}

void* pointerAt(lua_State* lua, int index)
{
    const Handle* handle = handleAt(lua, index);
    return handle && handle->isAlive() ? handle->target.pointer : nullptr;
}

void disown(lua_State* lua, int index)
{
    if (Handle* handle = handleAt(lua, index))
        dispose(*handle);
}

void retain(const Object& object)
{
    object.retain();
    object.markScriptHandle();
    ++books().retained[&object];
}

bool release(const Object& object)
{
    const auto entry = books().retained.find(&object);
    if (entry == books().retained.end())
        return false;
    if (--entry->second == 0)
        books().retained.erase(entry);
    object.autorelease(); // the script may be running inside one of the object's own members
    return true;
}

void manageType(lua_State* lua, const char* type)
{
    luaL_getmetatable(lua, type);
    lua_pushliteral(lua, "__gc");
    lua_pushcfunction(lua, collect);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void open(lua_State* lua)
{
    Object::setScriptHandleHook([](const Object* object) {
        books().objects.invalidate(object);
        books().retained.erase(object);
    });

    lua_getglobal(lua, "tolua");
    lua_pushcfunction(lua, cast);
    lua_setfield(lua, -2, "cast");
    for (const char* name : {"takeownership", "releaseownership"}) {
        lua_pushnil(lua);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

} // namespace engine::handles

void engine::lua::forgetRecord(const void* record)
{
    handles::books().records.invalidate(record);
}
