#pragma once

#include <span>

struct lua_State;

extern "C" {

/// Registers the whole script API, the engine's part included, and returns 1. The window size must be known by then.
int tolua_scriptexport_open(lua_State* lua);
/// The same as a Lua module, whose value is true.
int luaopen_scriptexport(lua_State* lua);
}

/// The registration function of one .pkg file.
using ScriptPackage = int (*)(lua_State*);
std::span<const ScriptPackage> scriptPackages();
