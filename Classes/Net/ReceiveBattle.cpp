/*
 * Hands the server's battle messages to the objects that run battles and to the scripts.
 * handleBattle first tries its own cases; an id without one is looked up in kPvpRoutes, which
 * pairs it with a member function of PVPBattle. Reading moves through the message, so a step
 * number taken out here is gone when the chosen handler reads on.
 */
#include "Net/GameNetReceive.h"

#include "Battle/Manager/BattleMge.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Engine/Core/Log.h"
#include "Net/Presentation.h"
#include "World/CMonsterMgr.h"

using namespace engine;

namespace {

// Key is a parameter so that one row type serves both whole message ids and the steps inside a
// room message.
template <class Key> struct PvpRoute {
    Key key;
    void (PVPBattle::*handler)(WSTransData*);
};

// An id that needs no more than a call on PVPBattle belongs here. It must not also have a case in
// handleBattle, because the switch comes first and the row would not be reached.
constexpr PvpRoute<MessageId> kPvpRoutes[] = {
    {MessageId::FleetAttack, &PVPBattle::getPvPData},
    {MessageId::PvpAiDuel, &PVPBattle::getNewPvP_Ai_PK_Data},
    {MessageId::PvpShot, &PVPBattle::pvp_1v1_CallAction},
    {MessageId::PvpDamage, &PVPBattle::pvp_1v1_CallHurt},
    {MessageId::PvpNextUnit, &PVPBattle::pvp_1v1_CallNextBattleObj},
    {MessageId::PvpMatchBattle, &PVPBattle::pvp_1v1_CallBack},
    {MessageId::PvpBattleEnd, &PVPBattle::pvp_1v1_CallBattleEnd},
    {MessageId::PvpMove, &PVPBattle::pvp_1v1_CallBattleMove},
    {MessageId::PvpAreaDamage, &PVPBattle::pvp_1v1_CallBattle_ct_hurt},
    {MessageId::PvpUnitStatus, &PVPBattle::pvp_1v1_Broadcast_Status},
    {MessageId::PvpUseTool, &PVPBattle::pvp_1v1_useTool},
    {MessageId::PvpAddLife, &PVPBattle::pvp_1v1_addHp},
    {MessageId::PvpSkillTool, &PVPBattle::pvp_1v1_useSkillTool},
    {MessageId::PvpWaterCurrent, &PVPBattle::pvp_1v1_flow},
    {MessageId::PvpStatusList, &PVPBattle::pvp_1v1_broadcast_pvp_status},
    {MessageId::PvpUnitOffline, &PVPBattle::pvp_1v1_status_flagObj},
    {MessageId::PvpAiActions, &PVPBattle::pvp_1v1_ai_behahaveObj},
    {MessageId::PvpRoundOwner, &PVPBattle::pvp_1v1_setHomeowners},
    {MessageId::PvpChat, &PVPBattle::pvp_1v1_chat_status},
    {MessageId::PvpTorpedoItem, &PVPBattle::pvp_1v1_useTorpedo_tools},
};

constexpr PvpRoute<PvpRoomStep> kRoomRoutes[] = {
    {PvpRoomStep::Create, &PVPBattle::getCreateRoomData},
    {PvpRoomStep::Enter, &PVPBattle::getenterRoom},
    {PvpRoomStep::Players, &PVPBattle::getRoomPlayData},
};

// Calls the handler of the first row with this key. Without a match it returns false and leaves
// the message unread. The rows must be PvpRoute<Key>, so a key of the wrong enum does not compile.
template <class Routes, class Key> bool routeToPvp(const Routes& routes, Key key, WSTransData* message)
{
    for (const PvpRoute<Key>& route : routes) {
        if (route.key == key) {
            (PVPBattle::getSingleton()->*route.handler)(message);
            return true;
        }
    }
    return false;
}

void onPvpAttack(WSTransData* message)
{
    // The step is the first number of the message, and the two data handlers go on from the one
    // after it. A number outside these four steps matches no case and is ignored.
    switch (static_cast<PvpAttackStep>(message->ReadInt())) {
    case PvpAttackStep::Ended:
        return PVPBattle::getSingleton()->CallBackPVPAttackEnd();
    case PvpAttackStep::AttackData:
        return PVPBattle::getSingleton()->getpvpAttackplayData(message);
    case PvpAttackStep::BattleData:
        return PVPBattle::getSingleton()->getpvp_1v1_playData(message);
    case PvpAttackStep::StartPolling:
        return PVPBattle::getSingleton()->statePvpsendTime();
    }
}

void onDungeonEntered(WSTransData* message)
{
    __battleSubData__ numbers;
    // The arguments follow the order in the message: seven battle values first, then the number
    // for the scripts. Reordering the reads would shift every value after them.
    message->read(numbers.atk, numbers.def, numbers.lucky, numbers.life, numbers.xDist, numbers.yDist, numbers.power);
    Hero::getSingleton()->setSkilldata(numbers);
    presentation::passNumber(message->ReadInt());
}

} // namespace

// True means that the id has been dealt with here, false that it is no battle message.
bool GameNetReceive::handleBattle(MessageId id, WSTransData* message)
{
    switch (id) {
    case MessageId::EnterDungeon:
        onDungeonEntered(message);
        return true;
    case MessageId::MapItems:
        BattleMge::getSingleton()->useMapitemSendData(message);
        return true;
    case MessageId::Monsters:
        CMonsterMgr::getSingleton()->copyMonsterInfo(message);
        // Called after the monster data has been handed over, so the script does not run ahead of
        // it.
        lua::callGlobal("openGameScreen_Flage");
        return true;
    case MessageId::Revive:
        BattleMge::getSingleton()->Copy_Resurgenceobj();
        return true;
    case MessageId::BuyShot:
        BattleMge::getSingleton()->Copy_BuyYuleiobj();
        return true;
    case MessageId::LeaveBattle:
        // The number has to be stored before the call, since the script function takes no
        // arguments here.
        presentation::passNumber(message->ReadInt());
        lua::callGlobal("pvp_exit_battle");
        return true;
    case MessageId::ProfitBattle:
        Profitbattle::getprofitbattleData(message);
        return true;
    case MessageId::PvpTick:
        engine::log("%s", "");
        return true;
    case MessageId::PvpRoom:
        // The result is dropped on purpose of the return below: a room message with an unknown
        // step still counts as handled.
        routeToPvp(kRoomRoutes, static_cast<PvpRoomStep>(message->ReadInt()), message);
        return true;
    case MessageId::PvpAttack:
        onPvpAttack(message);
        return true;
    default:
        return routeToPvp(kPvpRoutes, id, message);
    }
}
