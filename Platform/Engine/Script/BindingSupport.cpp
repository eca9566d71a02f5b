#include "Engine/Script/BindingSupport.h"

#include "Engine/Script/Lua.h"

#include <map>
#include <set>
#include <string>

/// Generated from Engine.pkg.
int tolua_Engine_open(lua_State* lua);

namespace engine::binding {
namespace {

/// What the packages have declared during open().
struct Declarations {
    std::map<std::string, std::string> baseOfClass;
    std::set<lua_CFunction> statics;
};

Declarations& declarations()
{
    static Declarations instance;
    return instance;
}

bool refuse(tolua_Error* error, int index, const char* expected)
{
    *error = {index, 0, expected};
    return false;
}

/// Class tables do not inherit. With a copy, a static called on a subclass fails its receiver check like any misuse.
void inheritStatics(lua_State* lua, const std::string& name, const std::string& base)
{
    luaL_getmetatable(lua, name.c_str());
    luaL_getmetatable(lua, base.c_str());
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (!declarations().statics.contains(lua_tocfunction(lua, -1)))
            continue;
        lua_pushvalue(lua, -2);
        lua_rawget(lua, -5);
        const bool hasOwn = !lua_isnil(lua, -1);
        lua_pop(lua, 1);
        if (!hasOwn) {
            lua_pushvalue(lua, -2);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -6);
        }
    }
    lua_pop(lua, 2);
}

/// tolua++ copies a base's ancestry when a class is declared, so each is declared once more, after its base.
void linkClass(lua_State* lua, const std::string& name)
{
    const auto entry = declarations().baseOfClass.extract(name);
    if (!entry || entry.mapped().empty())
        return;
    linkClass(lua, entry.mapped());
    tolua_cclass(lua, name.c_str(), name.c_str(), entry.mapped().c_str(), nullptr);
    inheritStatics(lua, name, entry.mapped());
}

int refuseWrite(lua_State* lua)
{
    return luaL_error(lua, "value of a read-only field cannot be changed");
}

/// The getter of an array field: a table that holds the record and has the accessors, its upvalue, as metatable.
int pushArray(lua_State* lua)
{
    lua_newtable(lua);
    lua_pushvalue(lua, 1);
    lua_setfield(lua, -2, ".self");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_setmetatable(lua, -2);
    return 1;
}

} // namespace

void open(lua_State* lua, std::span<const lua_CFunction> packages)
{
    tolua_Engine_open(lua);
    handles::open(lua);
    for (const lua_CFunction package : packages)
        package(lua);

    tolua_beginmodule(lua, nullptr);
    while (!declarations().baseOfClass.empty())
        linkClass(lua, std::string(declarations().baseOfClass.begin()->first));
    tolua_endmodule(lua);
    declarations() = {};
}

void letPassAs(lua_State* lua, const char* type, const char* other)
{
    lua_getfield(lua, LUA_REGISTRYINDEX, "tolua_super");
    luaL_getmetatable(lua, type);
    lua_rawget(lua, -2);
    lua_pushboolean(lua, true);
    lua_setfield(lua, -2, other);
    lua_pop(lua, 2);
}

void declareType(lua_State* lua, const char* type)
{
    tolua_usertype(lua, type);
    handles::manageType(lua, type);
}

void declareClass(lua_State* lua, const char* name, const char* base)
{
    declarations().baseOfClass[name] = base;
    tolua_cclass(lua, name, name, base, nullptr);
}

void declareStatic(lua_State* lua, const char* name, lua_CFunction function)
{
    declarations().statics.insert(function);
    tolua_function(lua, name, function);
}

void declareField(lua_State* lua, const char* name, lua_CFunction getter, lua_CFunction setter)
{
    tolua_variable(lua, name, getter, setter ? setter : refuseWrite);
}

void declareArray(lua_State* lua, const char* name, lua_CFunction getter, lua_CFunction setter)
{
    declareField(lua, name, getter, nullptr); // makes the table of getters, where the real one then goes

    lua_pushliteral(lua, ".get");
    lua_rawget(lua, -2);
    lua_newtable(lua);
    lua_pushcfunction(lua, getter);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, setter ? setter : refuseWrite);
    lua_setfield(lua, -2, "__newindex");
    lua_pushcclosure(lua, pushArray, 1);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

bool isMissing(lua_State* lua, int index, tolua_Error* error)
{
    const bool couldPass = lua_isnil(lua, index) || lua_isuserdata(lua, index) || lua_istable(lua, index);
    return couldPass && !handles::pointerAt(lua, index) && !refuse(error, index, "value");
}

void* toPointer(lua_State* lua, int index, const void* fallback)
{
    return lua_isnone(lua, index) ? const_cast<void*>(fallback) : handles::pointerAt(lua, index);
}

bool isHandler(lua_State* lua, int index, bool optional, tolua_Error* error)
{
    return lua_isfunction(lua, index) || (optional && lua_isnone(lua, index)) || refuse(error, index, "LUA_FUNCTION");
}

int toHandler(lua_State* lua, int index, int fallback)
{
    return lua_isfunction(lua, index) ? lua::addHandler(lua, index) : fallback;
}

bool isStrictNumber(lua_State* lua, int index, bool optional, tolua_Error* error)
{
    return lua_type(lua, index) == LUA_TNUMBER || (optional && lua_isnone(lua, index)) ||
           refuse(error, index, "number");
}

std::string_view toBytes(lua_State* lua, int index, const void*)
{
    std::size_t size = 0;
    const char* bytes = lua_tolstring(lua, index, &size);
    return bytes ? std::string_view(bytes, size) : "";
}

std::string_view toUserdataBytes(lua_State* lua, int index, const void*)
{
    if (lua_type(lua, index) != LUA_TUSERDATA)
        return "";
    return {static_cast<const char*>(lua_touserdata(lua, index)), lua_objlen(lua, index)};
}

void* toArrayOwner(lua_State* lua)
{
    lua_pushliteral(lua, ".self");
    lua_rawget(lua, 1);
    void* owner = handles::pointerAt(lua, -1);
    if (!owner)
        tolua_error(lua, "invalid 'self' in array indexing", nullptr);
    return owner;
}

void* toArrayElement(lua_State* lua, const char* type)
{
    constexpr int kValue = 3;
    tolua_Error error;
    if (isMissing(lua, kValue, &error) || !tolua_isusertype(lua, kValue, type, 0, &error))
        tolua_error(lua, "#vinvalid type in variable assignment.", &error);
    return handles::pointerAt(lua, kValue);
}

} // namespace engine::binding
