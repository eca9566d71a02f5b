#pragma once

struct lua_State;

/// Sets the numbers that scripts know by name as globals. Names and values are a contract with scripts and servers.
void registerScriptConstants(lua_State* lua);
