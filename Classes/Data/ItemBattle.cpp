/*
 * Carries item use and rewards between the server's answers and the battle. A reward is read and
 * its source noted first; then either the settlement window opens at once, or openRewardWindow
 * runs after a short delay and picks the script by that source.
 */
#include "Data/ItemProcessor.h"

#include "Battle/Manager/BattleMge.h"
#include "Engine/Script/Lua.h"
#include "Net/Presentation.h"
#include "Net/WSTransData.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

constexpr float kRewardWindowDelay = 0.2f;

} // namespace

void ItemProcessor::_UseItemInfo()
{
    BattleMge* battle = BattleMge::getSingleton();
    // The list is emptied before the loop starts, so an item queued while another is being used
    // waits for the next call.
    for (const int typeId : std::exchange(m_usedItems, {}))
        battle->useItemSkill(getSkillItem(typeId), battle->getcurPlay());
}

void ItemProcessor::useItemCallBack(Message* message)
{
    // Answers for a skill other than the prepared one are ignored.
    if (message->ReadInt() == m_preparation.unique_skill)
        BattleMge::getSingleton()->Killskills(m_preparation.unique_skill);
}

void ItemProcessor::copyRewardCallBack(Message* message, RewardSource source)
{
    readReward(*message);
    // Stored because the delayed openRewardWindow takes no arguments.
    m_rewardSource = source;
    presentation::closeBusy();
    BattleMge::getSingleton()->stopWatBattleGotoGameScreen();

    if (source == RewardSource::DungeonWin)
        lua::callGlobal("Settlement_openWnd");
    else
        scheduleOnce(&ItemProcessor::openRewardWindow, kRewardWindowDelay);
}

void ItemProcessor::openRewardWindow()
{
    CMapMgr::getSingleton()->releaseObj();
    if (m_rewardSource == RewardSource::DungeonAchievement)
        lua::callGlobal("WinCopyAchievementnew");
    else if (m_rewardSource == RewardSource::Pvp)
        lua::callGlobal("pvpReward_openWnd");
    else if (m_rewardSource == RewardSource::ProfitBattle)
        lua::callGlobal("profitReward_openWnd");
}
