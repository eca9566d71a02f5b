/*
 * Thin entry points through which scripts reach the scene, the updater and the battle HUD.
 */
#include "App/ScriptFunctions.h"

#include "App/Support/TextFunctions.h"
#include "Battle/Hud/BattleUIMge.h"
#include "ScriptSupport/LuaReCall.h"
#include "UI/Core/KXBaseScene.h"
#include "Update/UpdateProcessor.h"

KXBaseScene* getRunningScene()
{
    return KXBaseScene::getRunningScene();
}

void setStringLine(int units)
{
    LuaReCall* store = LuaReCall::getSingleton();
    // The wrapped text replaces the original in the store, where the script can fetch it.
    store->setText(wrapMarkup(store->getszText(), units).c_str());
}

void setUpversion(bool pending)
{
    // Set before startUpdate(), whose course depends on it.
    UpdateProcessor::getSingleton()->setUpversion(pending);
    UpdateProcessor::getSingleton()->startUpdate();
}

void luaShowLogTip(const char* text, int luaHandler)
{
    BattleUIMge::getSingleton()->showLogTip(text, luaHandler);
}
