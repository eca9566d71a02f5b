/*
 * Runs script text and calls script functions through one Lua state, which state() opens on first
 * use. Functions that C++ keeps sit in a registry table under integer ids: addHandler stores one,
 * callHandler fetches it by id. Running goes through a Call, which places the traceback function
 * on the stack before the function and its arguments are pushed, and restores the stack height
 * when it is destroyed.
 */
#include "Engine/Script/Lua.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"

#include <lua.hpp>

namespace engine::lua {
namespace {

// Their addresses are keys of the registry.
char handlerTableKey;
char tracebackKey;

// Only counts up, so an id kept after its release finds nil and not a newer function.
int lastHandlerId = 0;
std::size_t liveHandlers = 0;

void pushRegistered(lua_State* L, char& key)
{
    lua_pushlightuserdata(L, &key);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void registerTop(lua_State* L, char& key)
{
    lua_pushlightuserdata(L, &key);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Works on its own L throughout, because calling state() here would re-enter the initialisation
// that is waiting for this result.
lua_State* openState()
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_newtable(L);
    registerTop(L, handlerTableKey);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    registerTop(L, tracebackKey);
    lua_settop(L, 0);
    return L;
}

/// Makes room on the stack for one call, and leaves the stack as it was.
class Call {
public:
    // The traceback lands at m_top + 1, where run() names it as the error function, so a Call must
    // exist before the function is pushed.
    explicit Call(std::size_t argumentCount = 0) : L(state()), m_top(lua_gettop(L))
    {
        lua_checkstack(L, static_cast<int>(argumentCount) + LUA_MINSTACK);
        pushRegistered(L, tracebackKey);
    }
    Call(const Call&) = delete;
    ~Call() { lua_settop(L, m_top); }

    /// Calls the function that lies below its arguments.
    bool run(std::size_t argumentCount = 0) const
    {
        return lua_pcall(L, static_cast<int>(argumentCount), 1, m_top + 1) == 0 || fail();
    }

    int result() const
    {
        // True gives 1 and a number is converted to int, but the text "5" gives 0, since lua_type
        // reports a string.
        if (lua_isboolean(L, -1))
            return lua_toboolean(L, -1);
        return lua_type(L, -1) == LUA_TNUMBER ? static_cast<int>(lua_tointeger(L, -1)) : 0;
    }

    bool fail() const
    {
        const char* message = lua_tostring(L, -1);
        logError("Lua: %s", message ? message : "an error that is not a text");
        return false;
    }

    lua_State* const L;

private:
    int m_top;
};

void push(lua_State* L, const Argument& argument)
{
    if (const auto* text = std::get_if<std::string_view>(&argument.value))
        lua_pushlstring(L, text->data(), text->size());
    else if (const auto* flag = std::get_if<bool>(&argument.value))
        lua_pushboolean(L, *flag);
    else
        lua_pushnumber(L, std::get<double>(argument.value));
}

} // namespace

lua_State* state()
{
    static lua_State* const L = openState();
    return L;
}

bool runFile(const std::string& path)
{
    const std::optional<std::string> source = files::read(path);
    if (!source) {
        logError("Lua: script not found: %s", path.c_str());
        return false;
    }
    // The leading @ tells Lua that the chunk name is a file name, which its messages then show
    // with the line.
    return runString(*source, "@" + path);
}

bool runString(std::string_view source, const std::string& chunkName)
{
    // Stripped first, so that the signature check below sees the first byte that Lua would load.
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; source.starts_with(byteOrderMark))
        source.remove_prefix(byteOrderMark.size());
    if (source.starts_with(LUA_SIGNATURE[0])) {
        logError("Lua: byte code is refused: %s", chunkName.c_str());
        return false;
    }
    const Call call;
    return luaL_loadbuffer(call.L, source.data(), source.size(), chunkName.c_str()) == 0 ? call.run() : call.fail();
}

int callGlobal(const char* name)
{
    const Call call;
    lua_pushstring(call.L, name);
    lua_rawget(call.L, LUA_GLOBALSINDEX);
    if (!lua_isfunction(call.L, -1)) {
        logError("Lua: no global function %s", name ? name : "(null)");
        return 0;
    }
    return call.run() ? call.result() : 0;
}

int addHandler(lua_State* from, int index)
{
    if (!lua_isfunction(from, index))
        return 0;
    // Copied before anything else is pushed, since a negative index would then mean another value.
    lua_pushvalue(from, index);
    pushRegistered(from, handlerTableKey);
    lua_insert(from, -2);
    lua_rawseti(from, -2, ++lastHandlerId);
    lua_pop(from, 1);
    ++liveHandlers;
    return lastHandlerId;
}

int copyHandler(int id)
{
    const Call call;
    pushRegistered(call.L, handlerTableKey);
    lua_rawgeti(call.L, -1, id);
    return addHandler(call.L, -1);
}

void releaseHandler(int id)
{
    const Call call;
    pushRegistered(call.L, handlerTableKey);
    lua_rawgeti(call.L, -1, id);
    // Leaving here for an unknown or already released id keeps liveHandlers from being lowered
    // twice.
    if (lua_isnil(call.L, -1))
        return;
    lua_pushnil(call.L);
    lua_rawseti(call.L, -3, id);
    --liveHandlers;
}

int callHandler(int id, std::initializer_list<Argument> arguments)
{
    const Call call(arguments.size());
    pushRegistered(call.L, handlerTableKey);
    // From here the stack holds the function too, so it stays alive even if it releases its own id
    // while running.
    lua_rawgeti(call.L, -1, id);
    if (lua_isnil(call.L, -1))
        return 0;
    for (const Argument& argument : arguments)
        push(call.L, argument);
    return call.run(arguments.size()) ? call.result() : 0;
}

std::size_t handlerCount()
{
    return liveHandlers;
}

} // namespace engine::lua
