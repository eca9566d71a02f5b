#pragma once

#include "Battle/Hud/NodeBuilding.h"
#include "Support/BattleTest.h"

/// A BattleTest whose scripts note the calls of the battle modes, and leave the start of a battle to the test.
class ModeTest : public BattleTest {
public:
    ModeTest()
    {
        logIn({.level = 10});
        runLua(R"lua(
            order = {}
            for name in ([[login_setautologing login_openWnd openloginInterfaceServerList colseAllBattlWnd
                    profitReward_openWnd pvp1v1_pkbattleInfo pvp1v1_getbyInfo pvp1v1OpenGame pvpReward_openWnd
                    pvpReward_FailureWnd GameHallopenPvPAttackMap GameHallOpenPvp newpvpRoom_getRoomId newpvpRoom_Updata
                    newpvpRoomOpenPvPAttackMap mapReady]]):gmatch("%S+") do
                _G[name] = function()
                    calls[name] = (calls[name] or 0) + 1
                    table.insert(order, name)
                end
            end
            CMapMgr:getSingleton():luaSetSelectorOnLaunchMapFinish(mapReady))lua");
    }

    static KXNode* node(std::initializer_list<int> path) { return hud::findNode(&ui(), path); }

    void runUntilShown(int tag)
    {
        runUntil([tag] { return node({tag}) && node({tag})->isVisible(); });
    }

    /// The game time until `test` holds.
    double secondsUntil(const std::function<bool()>& test)
    {
        const unsigned start = engine::director().frameCount();
        runUntil(test);
        return (engine::director().frameCount() - start) / 60.0;
    }
};
