#pragma once

#include "KX/KXEngine.h"

namespace engine {
class Object;
}

namespace KXEngine {
class KXBaseScene;
}

// Free functions that exist for the scripts alone.

KXBaseScene* getRunningScene();
/// Breaks the text that LuaReCall holds into lines; see wrapMarkup().
void setStringLine(int units);
/// Unpacks or installs a downloaded update when `pending`, and otherwise goes on to the game.
void setUpversion(bool pending);
/// A dialog tip of the battle HUD. Takes over `luaHandler`, which a click calls.
void luaShowLogTip(const char* text, int luaHandler);

/// Drops a script number's fraction.
inline int convertInt(int number)
{
    return number;
}
inline engine::Object* getRepoItemDatainfo(engine::Object* object)
{
    return object;
}
inline bool isUnLock(int /*feature*/)
{
    return false;
}
