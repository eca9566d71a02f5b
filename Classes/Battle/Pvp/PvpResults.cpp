/*
 * Carries out the end of a match on this device and asks the server for the reward. A result,
 * whether it comes from a message or from the absence timer, goes through pvpBattlestepManagement
 * to the victory or the defeat handler. Each of them shows the final pose, plays its sound and
 * schedules the reward request about two seconds later. A victory needs the local unit on the map,
 * while a defeat goes on without it.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "App/Support/Audio.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "UI/Tips/TipFunctions.h"
#include "World/CMapMgr.h"

namespace {

enum Result : int { kLost = 0, kWon = 1 };

constexpr float kResultDelay = 2.01f;
constexpr float kAbsentOpponentSeconds = 60;

} // namespace

void PVPBattle::pvp_1v1_CallBattleEnd(Message* message)
{
    // Values other than the two results are dropped and start neither ending.
    if (const int result = message->ReadInt(); result == kWon || result == kLost)
        pvpBattlestepManagement(result == kWon ? PvpStep::Victory : PvpStep::Defeat);
}

/// False when the local unit is gone.
bool PVPBattle::showResult(int pose)
{
    hud::showChildren(hud::runningRoot(), {BattleTag::ResultCover}, true);
    CFighter* local = unitOf(m_localUnitId);
    if (!local)
        return false;
    MonsterPosFace::DestroyObject();
    local->unShowBubble();
    local->setPlayArmatureAction(pose);
    CMapMgr::getSingleton()->centerOn(local->getPosition());
    BattleMge::getSingleton()->openBattleTime(false);
    return true;
}

void PVPBattle::pvpgameTvictory()
{
    if (!hud::runningRoot() || !showResult(Pose::Win))
        return;
    scheduleOnce(&PVPBattle::pvp_openAchievementWnd, kResultDelay);
    playEffectMusic("winner.mp3");
}

/// The server's reply releases the map and opens the window.
void PVPBattle::pvp_openAchievementWnd()
{
    // The outcome is set first, because the request then reads m_loserId for the name it sends.
    setOutcome(m_localUnitId, getCampobjid(m_localUnitId));
    GameNetSend::getInstance()->send_pvpReward(kWon, getCampobjName(m_loserId));
}

void PVPBattle::pvpgameOver()
{
    if (!hud::runningRoot())
        return;
    // The return value is ignored: the local unit may be gone by now, and the defeat must still be
    // sent.
    showResult(Pose::Stand);
    scheduleOnce(&PVPBattle::pvpopenOver_AchievementWnd, kResultDelay);
    playEffectMusic("lost.mp3");
}

void PVPBattle::pvpopenOver_AchievementWnd()
{
    GameNetSend::getInstance()->send_pvpReward(kLost, getCampobjName(m_localUnitId));
    CMapMgr::getSingleton()->releaseObj();
    engine::lua::callGlobal("pvpReward_FailureWnd");
}

void PVPBattle::statepvp_ByplayTimeout()
{
    // This fires once: unless the timer is stopped within 60 seconds, the local player wins.
    scheduleOnce(&PVPBattle::Winpvp_ByplayTimeout, kAbsentOpponentSeconds);
}

void PVPBattle::Winpvp_ByplayTimeout()
{
    pvpBattlestepManagement(PvpStep::Victory);
    showMessage(languageText("str6083"));
}

void PVPBattle::pvp_1v1_exit(Message*)
{
    BattleMge::getSingleton()->onColseBattleScreenClicked();
}
