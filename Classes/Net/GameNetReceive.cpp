/*
 * Passes each game message to the script handler for its id, if there is one, and then along a
 * chain of native handlers that ends at the first to claim it. The script and the item and battle
 * handlers read from one stored copy, m_message, and share its read position. An id has to be
 * registered with the message pool first, in bulk through initNetReceive() or singly through
 * luaRegistration(). Item and reward messages are matched through the two route tables.
 */
#include "Net/GameNetReceive.h"

#include "Data/ItemProcessor.h"
#include "Engine/Core/Ref.h"
#include "Net/Presentation.h"

using namespace engine;
using enum MessageId;

namespace {

/// PvpChat is not among them: it is heard only once a script has registered for it.
constexpr MessageId kKnownMessages[] = {
    Greeting,
    GameLogin,
    PlayerInfo,
    CreateRole,
    BagItems,
    Submarines,
    Torpedoes,
    Preparation,
    SetPreparation,
    StrengthenTorpedo,
    ChangeTools,
    EnterDungeon,
    WinDungeon,
    UninstallPreparation,
    RefreshPreparation,
    CombatPower,
    DungeonList,
    DungeonReward,
    TaskList,
    MapItems,
    Strengthen,
    StrengthenAdd,
    Monsters,
    BuyBomb,
    FleetAttack,
    UsedItems,
    SubmarinePrices,
    SubmarineUpdate,
    UseItem,
    ItemUpdate,
    TorpedoUpdate,
    TorpedoPrices,
    BuyTorpedo,
    PvpAiDuel,
    PvpReward,
    PvpShot,
    PvpDamage,
    PvpNextUnit,
    PvpTick,
    PvpMatchBattle,
    PvpBattleEnd,
    PvpMove,
    PvpAreaDamage,
    Revive,
    PvpUnitStatus,
    PvpUseTool,
    PvpAddLife,
    PvpSkillTool,
    PvpWaterCurrent,
    LeaveBattle,
    RoleNeeded,
    RandomName,
    ScriptEvent,
    BuyShot,
    PvpScriptEvent,
    PvpPreparation,
    PvpAttackEnd,
    PvpStatusList,
    PvpUnitOffline,
    PvpAiActions,
    PvpRoundOwner,
    PlayerValue,
    PvpTorpedoItem,
    PvpRoom,
    PvpRoomList,
    PvpAttack,
    PvpMatch,
    ProfitBattle,
    ProfitEarnings,
    ServerList,
    CreateAccount,
    AccountLogin,
    VersionCheck,
    MirrorLogin,
    Notice,
    Heartbeat,
    SecondHeartbeat,
    ConnectionLost,
};

struct ItemRoute {
    MessageId id;
    void (ItemProcessor::*handler)(WSTransData*);
    /// Called afterwards.
    const char* scriptFunction = nullptr;
};

// The search takes the first entry with a matching id, so a second entry for the same id would
// have no effect.
constexpr ItemRoute kItemRoutes[] = {
    {BagItems, &ItemProcessor::itemDataMessage},
    {ItemUpdate, &ItemProcessor::UpdateAllItem},
    {Submarines, &ItemProcessor::SubDataMessage},
    {SubmarineUpdate, &ItemProcessor::UpdateAllSub},
    {Torpedoes, &ItemProcessor::BombinfoInfoMessage},
    {TorpedoUpdate, &ItemProcessor::UpdateAllBomb},
    {Preparation, &ItemProcessor::prepareInfoMessage},
    {SetPreparation, &ItemProcessor::Update_uninstallprepareItemMessage, "updata_beizhan"},
    {UninstallPreparation, &ItemProcessor::Update_uninstallprepareItemMessage, "updata_beizhan"},
    {RefreshPreparation, &ItemProcessor::Update_uninstallprepareItemMessage},
    {ChangeTools, &ItemProcessor::Update_changeprepareItemMessage},
    {CombatPower, &ItemProcessor::Update_Forcedata},
    {PvpPreparation, &ItemProcessor::Update_prepareInfo},
    {UsedItems, &ItemProcessor::getBattle_UseItemInfo},
    {UseItem, &ItemProcessor::useItemCallBack},
    {DungeonList, &ItemProcessor::copyListCallBack},
    {ProfitEarnings, &ItemProcessor::profitbattleEarnings},
};

// These replies share one reader, copyRewardCallBack(), and differ only in the source passed along
// with the message.
constexpr std::pair<MessageId, RewardSource> kRewardRoutes[] = {
    {DungeonReward, RewardSource::DungeonWin},
    {WinDungeon, RewardSource::DungeonAchievement},
    {PvpReward, RewardSource::Pvp},
};

} // namespace

GameNetReceive::~GameNetReceive()
{
    // Covers a receiver that is destroyed without purgeInstance(), which has already done this
    // step otherwise.
    WSNetMsgPool::GetNetMsgPool()->unregisterHandler(this);
}

void GameNetReceive::purgeInstance()
{
    // A receiver that is purged while it handles a message lives on for a moment, but must leave its ids free at once.
    WSNetMsgPool::GetNetMsgPool()->unregisterHandler(existingSingleton());
    purgeSingleton();
}

void GameNetReceive::initNetReceive()
{
    for (const MessageId id : kKnownMessages)
        WSNetMsgPool::GetNetMsgPool()->RegMsg(static_cast<unsigned short>(id), this);
}

void GameNetReceive::luaRegistration(int id, int handler)
{
    // Cut to 16 bits, the width of the id that process() looks up.
    const auto key = static_cast<unsigned short>(id);
    m_scriptHandlers[key].reset(handler);
    // Needed for ids outside kKnownMessages, such as PvpChat, which initNetReceive() leaves out.
    WSNetMsgPool::GetNetMsgPool()->RegMsg(key, this);
}

void GameNetReceive::process(unsigned short id, WSTransData* message)
{
    if (!message)
        return;
    const Ref<GameNetReceive> keepAlive(this); // a script may purge us

    lua::callGlobal("choose_no");
    // Stored before the script handler runs, because the LuaWSDataRead functions read from
    // m_message and not from the argument.
    m_message = *message;
    if (const auto handler = m_scriptHandlers.find(id); handler != m_scriptHandlers.end())
        handler->second.call(0);

    const auto known = static_cast<MessageId>(id);
    // The chain stops at the first handler that returns true. Items and battle get the stored copy
    // instead of `message`, so they continue where the script stopped reading.
    if (!handleLogin(known) && !handlePlayer(known) && !handleItems(known, &m_message))
        handleBattle(known, &m_message);
    // Reached whether or not a handler claimed the message; only a null message skips it.
    presentation::closeBusy();
}

bool GameNetReceive::handleItems(MessageId id, WSTransData* message)
{
    for (const ItemRoute& route : kItemRoutes) {
        if (route.id != id)
            continue;
        // Keeps the processor alive until its handler and the script function have returned, even
        // if one of them purges it.
        const Ref<ItemProcessor> items(ItemProcessor::getSingleton());
        (items.get()->*route.handler)(message);
        // Called last, so that the script runs after the handler has read the message:
        // SetPreparation goes through its handler first and then calls updata_beizhan.
        if (route.scriptFunction)
            lua::callGlobal(route.scriptFunction);
        return true;
    }
    for (const auto& [rewardId, source] : kRewardRoutes) {
        if (rewardId != id)
            continue;
        const Ref<ItemProcessor> items(ItemProcessor::getSingleton());
        items->copyRewardCallBack(message, source);
        return true;
    }
    // Makes process() offer the message to handleBattle().
    return false;
}
