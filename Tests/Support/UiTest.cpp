/*
 * Starts an empty scene and installs a Lua recorder, with which a test can check what handlers
 * were called, in what order and with what arguments. recordingHandler() registers a closure that
 * adds to recordedCalls, and takeCalls() reads that table and empties it.
 */
#include "Support/UiTest.h"

#include "Engine/Script/Lua.h"

#include <lua.hpp>

UiTest::UiTest()
{
    engine::director().runScene(KXBaseScene::scene());
    runLua(R"lua(
        recordedCalls = {}
        function recorder(name, result)
            return function(...)
                table.insert(recordedCalls, name .. "(" .. table.concat({...}, ",") .. ")")
                return result
            end
        end)lua");
}

int UiTest::recordingHandler(const std::string& name, int result)
{
    lua_State* state = engine::lua::state();
    lua_getglobal(state, "recorder");
    lua_pushstring(state, name.c_str());
    lua_pushinteger(state, result);
    lua_call(state, 2, 1);
    // The closure that lua_call() left on top is registered by its stack index, then popped to
    // leave the stack as it was.
    const int handler = engine::lua::addHandler(state, lua_gettop(state));
    lua_pop(state, 1);
    return handler;
}

std::string UiTest::takeCalls()
{
    const std::string calls = evalLua("table.concat(recordedCalls, ' ')");
    runLua("recordedCalls = {}");
    return calls;
}
