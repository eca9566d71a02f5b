/*
 * Gives a Lua script the table `host`, whose functions play the game from outside: they run
 * frames, send touches and text, and read back pictures, counters and units. step and await move
 * the game on, both through runFrame; the others act between frames. runScript has to set the
 * window before a script runs, since runFrame and recreateContext use it, and the window must
 * outlive the script.
 */
#include "Host/ScriptHost.h"

#include "App/Entry.h"
#include "Armature/Data/DataReaderHelper.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/MapUnits.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Script/Lua.h"
#include "Engine/Shell/Shell.h"
#include "Host/Driver.h"
#include "Host/Input.h"
#include "Host/Window.h"
#include "World/ZRMainScene.h"

#include <lua.hpp>

#include <filesystem>

using namespace engine;

// Lua errors jump over destructors, so these functions raise them only while they hold nothing.

namespace host {
namespace {

Window* scriptWindow = nullptr;

void runFrame()
{
    // Frames that run at once would outrun the loader, and a torpedo whose skeleton is not there yet hits nothing.
    while (DataReaderHelper::sharedDataReaderHelper()->isReading())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The result is dropped, so closing the window does not end a script.
    pumpInput();
    shell::drawFrame();
    if (renderer().isRasterising())
        scriptWindow->present();
}

int step(lua_State* L)
{
    // Zero or a negative count runs no frame.
    for (lua_Integer left = luaL_optinteger(L, 1, 1); left > 0; --left)
        runFrame();
    return 0;
}

int awaitTest(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const double seconds = luaL_checknumber(L, 2);

    bool failed = false;
    // An error in the test ends the wait as if it held, and its message stays on top of the stack
    // for lua_error below. Cutting the stack back to the function first keeps earlier results from
    // piling up.
    const auto holds = [&] {
        lua_settop(L, 1);
        lua_pushvalue(L, 1);
        failed = lua_pcall(L, 0, 1, 0) != 0;
        return failed || lua_toboolean(L, -1);
    };
    const bool held = await(holds, seconds, runFrame);
    if (failed)
        return lua_error(L);
    lua_pushboolean(L, held);
    return 1;
}

int touchAt(lua_State* L)
{
    static const char* const kPhases[] = {"down", "move", "up", "cancel", nullptr};
    // The index of the word is cast straight to the enum, so the words must keep TouchPhase's
    // order.
    const auto phase = static_cast<TouchPhase>(luaL_checkoption(L, 1, nullptr, kPhases));
    touch(phase, {luaL_checknumber(L, 2), luaL_checknumber(L, 3)}, luaL_optint(L, 4, 0));
    return 0;
}

/// "\n" is the return key and "\b" the backspace, each arriving on its own as from a keyboard.
int type(lua_State* L)
{
    for (std::string_view rest = luaL_checkstring(L, 1); !rest.empty();) {
        // "ab\ncd" goes in as "ab", "\n" and "cd". The minimum of 1 takes a control character at
        // the front by itself, and when none is left substr cuts npos down to the rest.
        const std::string_view piece = rest.substr(0, std::max<std::size_t>(rest.find_first_of("\n\b"), 1));
        if (piece == "\b")
            shell::deleteBackward();
        else
            shell::insertText(piece);
        rest.remove_prefix(piece.size());
    }
    return 0;
}

int saveScreenshot(lua_State* L)
{
    const char* path = luaL_checkstring(L, 1);
    // The image is gone by the end of this statement, so luaL_error below does not jump over its
    // destructor.
    const bool saved = screenshot().savePng(path);
    return saved ? 0 : luaL_error(L, "cannot write %s", path);
}

void pushRecord(lua_State* L, std::initializer_list<std::pair<const char*, double>> fields)
{
    // The table is left on top of the stack, where units adds to it and stores it.
    lua_newtable(L);
    for (const auto& [name, value] : fields) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
}

int stats(lua_State* L)
{
    pushRecord(L, {{"drawCalls", renderer().drawCalls()},
                   {"liveObjects", Object::liveCount()},
                   {"textures", Texture::liveTextureCount()},
                   {"handlers", lua::handlerCount()},
                   {"residentKiB", residentKiB()}});
    return 1;
}

/// What a player sees of a battle, and the script API does not tell.
int units(lua_State* L)
{
    lua_newtable(L);
    for (int count = 0; const CFighter* unit : unitsOnMap()) {
        if (!unit->isCombatant())
            continue;
        const ZRMainScene& map = *getRunningMainScene();
        const Point at = map.convertToWorldSpace(map.flipMapY(unit->getPosition()));
        pushRecord(L, {{"id", unit->getId()}, {"life", unit->info().nCurrLife}, {"x", at.x}, {"y", at.y}});
        lua_pushboolean(L, unit->isPlayer());
        lua_setfield(L, -2, "own");
        // Takes the record off the stack again. Counting only combatants keeps the list free of
        // holes.
        lua_rawseti(L, -2, ++count);
    }
    return 1;
}

int realClock(lua_State* L)
{
    // Real time from an arbitrary start, so only differences mean something.
    lua_pushnumber(L, std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    return 1;
}

int rasterise(lua_State* L)
{
    renderer().setRasterising(lua_toboolean(L, 1));
    return 0;
}

int background(lua_State* L)
{
    if (lua_toboolean(L, 1))
        shell::pause();
    else
        shell::resume();
    return 0;
}

int recreateContext(lua_State*)
{
    scriptWindow->recreateContext();
    const Size size = scriptWindow->sizeInPixels();
    // The GL objects of the old context went with it, so the renderer is set up anew.
    initRenderer(static_cast<int>(size.width), static_cast<int>(size.height));
    return 0;
}

constexpr luaL_Reg kFunctions[] = {{"step", step},
                                   {"await", awaitTest},
                                   {"touch", touchAt},
                                   {"type", type},
                                   {"screenshot", saveScreenshot},
                                   {"stats", stats},
                                   {"units", units},
                                   {"clock", realClock},
                                   {"rasterise", rasterise},
                                   {"background", background},
                                   {"recreateContext", recreateContext},
                                   {nullptr, nullptr}};

} // namespace

bool runScript(const std::string& path, Window& window)
{
    scriptWindow = &window;
    luaL_register(lua::state(), "host", kFunctions);
    // luaL_register leaves the table on the stack.
    lua_pop(lua::state(), 1);
    return lua::runFile(std::filesystem::absolute(path));
}

} // namespace host
