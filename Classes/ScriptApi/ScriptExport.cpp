/*
 * Registers the packages first, then one extra class rule, then the constants, all on the same Lua
 * state.
 */
#include "ScriptApi/ScriptExport.h"

#include "Engine/Script/BindingSupport.h"
#include "ScriptApi/ScriptConstants.h"

int tolua_scriptexport_open(lua_State* lua)
{
    engine::binding::open(lua, scriptPackages());
    engine::binding::letPassAs(lua, "KXProgressTimer", "KXNode");
    registerScriptConstants(lua);
    return 1;
}

int luaopen_scriptexport(lua_State* lua)
{
    const int results = tolua_scriptexport_open(lua);
    // Pushed last, because Lua takes the one result from the top of the stack.
    lua_pushboolean(lua, true);
    return results;
}
