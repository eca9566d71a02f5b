/*
 * Turns the server's messages that precede a battle into unit records, a map and a first attacker,
 * and then calls a Lua function to carry on. Two of the paths lead to a battle against the
 * computer and keep an AI with the opponent; the others cover matching, rooms and the draw between
 * players. Messages are read strictly in order, so a read that is moved or left out shifts the
 * ones after it. Most paths only fill m_records, from which the units are made later; the duel
 * creates its opponent here.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "ScriptSupport/LuaReCall.h"
#include "UI/Tips/TipFunctions.h"
#include "World/CMonsterMgr.h"

#include <algorithm>

using namespace engine;

namespace {

/// The `flag` of a seat whose player is on the way into the battle.
constexpr int kSeatStarting = 9;
constexpr int kNoRoom = -1;

void askForAttackStep(int roomId, PvpAttackStep step)
{
    GameNetSend::getInstance()->send_Prepare(roomId, static_cast<int>(step));
}

} // namespace

// The two are cleared together because the AIs are keyed by the role ids of the records.
void PVPBattle::forgetUnits()
{
    m_records.clear();
    m_fleetAi.clear();
}

// Both structures are emptied so that nothing of the previous map remains. The order of the
// lookups matters: the second uses the map key that the first fills in.
void PVPBattle::chooseMap(int copyId)
{
    m_mapTemplate = {};
    m_mapData = {};
    ItemProcessor::getcopyListMapData(copyId, m_mapTemplate);
    ItemProcessor::getMapData(m_mapTemplate.mapKey, m_mapData);
}

// Against the computer

void PVPBattle::getPvPData(Message* message)
{
    forgetUnits();
    CMonsterMgr::getSingleton()->getAiFile();
    chooseMap(message->ReadInt());
    // The count is read as an argument, so it leaves the message before the first entry does.
    message->forEachEntry(message->ReadInt(), [&] {
        const auto [record, ai] = pvp::getAttackobjData(*message);
        m_records.push_back(record);
        m_fleetAi[static_cast<int>(record.idRole)] = ai;
    });
    lua::callGlobal("GameHallopenPvPAttackMap");
}

void PVPBattle::getNewPvP_Ai_PK_Data(Message* message)
{
    __battleSubData__ own;
    message->read(own.atk, own.def, own.lucky, own.life, own.xDist, own.yDist, own.power, m_ownCombatPower);
    CMonsterMgr::getSingleton()->getAiFile();
    const auto [opponent, ai] = pvp::getNewPvP_Ai_PK_byobjData(*message);
    // The positions follow the opponent's entry in the message, which is why the opponent is read
    // first and placed afterwards.
    int ownPosition = 0, opponentPosition = 0, copyId = 0, shotLimit = 0;
    message->read(ownPosition, opponentPosition, copyId, shotLimit);
    chooseMap(copyId);

    Hero* hero = Hero::getSingleton();
    hero->setSkilldata(own);
    hero->setShotLimit(shotLimit);
    hero->setShotsUsed(0);
    // By the packing of positions, 1207 stands for cell x 12 and cell y 7.
    hero->setStartPoint(pvp::unpackCell(ownPosition));

    m_opponent = opponent;
    pvp::placeAt(m_opponent, opponentPosition);
    const bool opponentOnLeft = m_opponent.usPosX < hero->getStartPoint().x;
    m_opponent.ucDir = static_cast<std::uint8_t>(opponentOnLeft ? Facing::Left : Facing::Right);
    hero->setDir(static_cast<int>(opponentOnLeft ? Facing::Right : Facing::Left));

    forgetUnits();
    addpvp_1v1_objInfo(m_opponent);
    // The unit is created from m_opponent, so its position and direction must be final by this
    // point.
    createDuelOpponent(ai, own.life);
    lua::callGlobal("pvp1v1_getbyInfo");
}

// One against one

void PVPBattle::readMatchUnits(Message& message)
{
    forgetUnits();
    message.forEachEntry(message.ReadInt(), [&] {
        // The reference is good only within this callback: the next emplace_back may move the
        // records to new storage.
        const __battleFighterInfo__& record = m_records.emplace_back(pvp::getpvpplayData(message));
        if (isPlayersRecord(record)) {
            m_localUnitId = static_cast<int>(record.idRole);
            BattleMge::getSingleton()->setcurPlayID(m_localUnitId);
        }
    });
}

void PVPBattle::pvp_1v1_CallBack(Message* message)
{
    m_roomId = message->ReadInt();
    chooseMap(message->ReadInt());
    readMatchUnits(*message);

    // Zero stands for "no attacker named". If several records are marked as first attacker, the
    // last one wins; if none is, the battle does not open and the player gets a message instead.
    m_attackerId = 0;
    for (const __battleFighterInfo__& record : m_records) {
        if (!isPlayersRecord(record))
            m_opponent = record;
        if (record.firstAttacker == 1)
            m_attackerId = static_cast<int>(record.idRole);
    }
    if (m_attackerId != 0)
        lua::callGlobal("pvp1v1_pkbattleInfo");
    else
        showMessage(languageText("str6135"));
}

void PVPBattle::gePvp_1v1_tmathData(Message* message)
{
    if (message->ReadInt() > 0) {
        lua::callGlobal("pvp1v1_StartSendUpdate");
    } else {
        lua::callGlobal("pvp1v1_showButInfo");
        showMessage(languageText("str6081"));
    }
}

void PVPBattle::getPvp_1v1_roomInfo(Message* message)
{
    const int roomId = message->ReadInt();
    if (roomId == kNoRoom)
        return;
    m_roomId = roomId;

    int firstId = 0, secondId = 0;
    bool firstReady = false, secondReady = false;
    message->read(firstId, firstReady, secondId, secondReady);
    // With both players ready, the scripts are told in this order and the battle data is
    // requested. Otherwise the local player's own flag decides whether a ready message is still
    // due.
    if (firstReady && secondReady) {
        for (const char* function : {"pvp1v1_updateHerook", "pvp1v1_updateplayok", "pvp1v1_StopUpdate"})
            lua::callGlobal(function);
        askForAttackStep(m_roomId, PvpAttackStep::BattleData);
    } else if (!(firstId == Hero::getSingleton()->getID() ? firstReady : secondReady)) {
        // The local player may be either of the two. With own id 7 and the values 7, false, 9,
        // true, the first flag is the own one, so ready is sent; with 9, true, 7, true the branch
        // above is taken.
        GameNetSend::getInstance()->send_pvp_1v1_ready();
    }
}

void PVPBattle::getPvp_1v1_roomPlayInfo(Message* message)
{
    message->read(m_matchedRivalId, m_matchedRivalName);
    chooseMap(message->ReadInt());
    lua::callGlobal("pvp1v1_updateplayInfo");
}

// Rooms

void PVPBattle::joinRoom(Message& message, const char* scriptFunction)
{
    m_roomId = message.ReadInt();
    LuaReCall::getSingleton()->setnID(m_roomId);
    lua::callGlobal(scriptFunction);
}

void PVPBattle::getRoomPlayData(Message* message)
{
    int roomId = 0, count = 0, copyId = 0;
    message->read(roomId, count, copyId);
    chooseMap(copyId);

    // The room seats four: further entries are read past.
    m_room.num = 0;
    // Entries beyond the seats count here too. It stays false when each flag is kSeatStarting or
    // when there are no entries, and then the room window is not updated.
    bool anyWaiting = false;
    message->forEachEntry(count, [&] {
        const __RoomPvpPlayInfo__ seat = pvp::readRoomSeat(*message);
        anyWaiting = anyWaiting || seat.flag != kSeatStarting;
        if (m_room.num < __RoomPlayInfo__::kSeats)
            m_room.info[m_room.num++] = seat;
    });
    if (anyWaiting)
        lua::callGlobal("newpvpRoom_Updata");
}

void PVPBattle::getpvp_1v1_playData(Message* message)
{
    readMatchUnits(*message);
    // Names are matched by index and not by id, so the records have to come in the order of the
    // seats. The smaller size is the limit: two records take the names of the first two seats, and
    // a fifth record would keep its own.
    for (std::size_t i = 0; i < std::min(m_records.size(), std::size(m_room.info)); ++i)
        m_records[i].szName = m_room.info[i].name;
    // From now on, a message naming the next attacker may pass the turn; before this it is only
    // noted.
    m_active = true;
    lua::callGlobal("newpvpRoomOpenPvPAttackMap");
}

void PVPBattle::getpvpAttackplayData(Message* message)
{
    // Two entries are read below, so a message with fewer is left alone.
    if (message->ReadInt() <= 1)
        return;
    __pvp_1v1_attackInfo__ own = pvp::readAttackInfo(*message);
    __pvp_1v1_attackInfo__ other = pvp::readAttackInfo(*message);
    // The entries may come in either order. With local unit 7 and entries for 9 and 7, the swap
    // puts 7 into own and 9 into other.
    if (own.unitId != m_localUnitId)
        std::swap(own, other);

    const CFighter* local = unitOf(m_localUnitId);
    if (!local)
        return colsePvp_1v1Time();
    // It goes on only when the draw marks the local unit, its record does not yet, and the other
    // entry carries a skill. Repeated messages that fail one of these tests change nothing.
    if (local->info().firstAttacker == 1 || own.attackKind != 1 || other.skillId <= 0)
        return;

    setpvp_1v1_objFornInfo(m_localUnitId, 1);
    m_attackerId = other.unitId;
    m_turn.replayedShot = other;
    if (CFighter* attacker = getpvpBattleobj())
        faceOpponent(*attacker);
    // Timers left from the wait are stopped before the banner goes up, or one of them could fire
    // into the turn that begins here.
    colsePvp_1v1Time();
    colsepvp_ByplayTimeout();
    pvpBattlestepManagement(PvpStep::TurnBanner);
    askForAttackStep(m_roomId, PvpAttackStep::StartPolling);
}
