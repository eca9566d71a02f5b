/*
 * Sends the local player's moves and states, and applies to the units on the map what the server
 * broadcasts about them. The handlers take values off the message one after another, so the order
 * of the reads is the message's layout. When another player's move or shot is over, the status
 * handler also drives the turn on, through pvp_1v1_BomAttackNextBattleObj(). A water current or a
 * status may be kept in a member instead of taking effect on arrival.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

/// In a status list: the unit is transformed, and gets its shape back when this status goes.
constexpr int kTransformed = 1;

} // namespace

void PVPBattle::pvp_sendMoveData(int x, int y, int facing)
{
    GameNetSend::getInstance()->send_pvp_Move(x, y, facing);
}

void PVPBattle::pvp_1v1_send_state(int status)
{
    GameNetSend::getInstance()->send_pvp_state(status);
}

void PVPBattle::pvp_1v1_CallBattleMove(Message* message)
{
    CFighter* unit = unitOf(message->ReadInt());
    const Point target = pvp::readMapPoint(*message);
    const Facing facing{message->ReadInt()};
    // Tested only after the whole message has been read, since the target and the facing follow
    // the id whether or not the unit is there.
    if (unit) {
        unit->setDirection(facing);
        unit->pvp_moveToPosition(target);
    }
}

// A status of the local unit is dropped, so only other players' units are posed here and only
// their statuses move the turn on.
void PVPBattle::pvp_1v1_Broadcast_Status(Message* message)
{
    CFighter* unit = unitOf(message->ReadInt());
    if (!unit || unit->getId() == m_localUnitId)
        return;
    const int status = message->ReadInt();
    // The two statuses that go on to pvp_1v1_BomAttackNextBattleObj() pass through catchUpWith()
    // first, before the unit is turned and posed.
    if (status == PvpStatus::MoveOver || status == PvpStatus::ShotOver)
        catchUpWith(unit->getId());
    faceOpponent(*unit);
    // A status without a case here does no more than turn the unit towards its opponent.
    switch (status) {
    case PvpStatus::Moving:
        unit->setPlayArmatureAction(Pose::Move);
        return unit->OnMovePaoPao(unit->getDirection());
    case PvpStatus::MoveOver:
        unit->setPlayArmatureAction(Pose::Stand);
        unit->EndMovePaoPao();
        return pvp_1v1_BomAttackNextBattleObj();
    case PvpStatus::SpFull:
        return unit->showSPbuf();
    case PvpStatus::SpSpent:
        return unit->unShowSPbuf();
    case PvpStatus::ShotOver:
        return pvp_1v1_BomAttackNextBattleObj();
    }
}

void PVPBattle::pvp_1v1_addHp(Message* message)
{
    if (CFighter* unit = unitOf(message->ReadInt()))
        unit->addlife(message->ReadInt());
}

void PVPBattle::pvp_1v1_chat_status(Message* message)
{
    if (CFighter* unit = unitOf(message->ReadInt()))
        unit->setBattleChatType(message->ReadInt());
}

void PVPBattle::pvp_1v1_flow(Message* message)
{
    // Stored in either case, so a later announcement overwrites an earlier one. A mode of 0 or 1
    // stays stored for the turn, while 2 or more is also handed to the battle manager at once.
    message->read(m_pendingCurrent.kind, m_pendingCurrent.strength, m_pendingCurrent.mode);
    if (!m_pendingCurrent.waitsForTurn())
        BattleMge::getSingleton()->setPvP_folwData(m_pendingCurrent.kind, m_pendingCurrent.strength);
}

void PVPBattle::pvp_1v1_ai_behahaveObj(Message* message)
{
    int unitId = 0, behaviour = 0;
    message->read(unitId, behaviour);
    clear_all_pvpobj_ai_action();
}

// Status lists

void PVPBattle::pvp_1v1_broadcast_pvp_status(Message* message)
{
    // Entries still waiting from an earlier message are discarded, so the queue holds those of the
    // latest message only.
    m_queuedStatuses.clear();
    message->forEachEntry(message->ReadInt(), [&] {
        int unitId = 0, value = 0;
        message->read(unitId, value);
        if (value > 0)
            pvp_update_broadcast_Status(unitId, value);
        else
            m_queuedStatuses.push_back({unitId, static_cast<std::uint8_t>(value)});
    });
}

// Swaps a unit's noted status for a new one. If unit 7 is noted with 1 and 2 arrives, the entry
// with 1 is found, the unit gets its shape back, that entry goes and {7, 2} is appended. The new
// status itself is only noted here.
void PVPBattle::pvp_update_broadcast_Status(int unitId, int value)
{
    const auto outdated = std::ranges::find_if(
        m_pendingStatuses, [&](const auto& entry) { return entry.unitId == unitId && entry.status != value; });
    if (outdated != m_pendingStatuses.end()) {
        if (CFighter* unit = unitOf(unitId); unit && outdated->status == kTransformed)
            unit->updatePvPbroadcast_Status(kTransformed);
        // Erased even when the unit is not on the map.
        m_pendingStatuses.erase(outdated);
    }
    m_pendingStatuses.push_back({unitId, static_cast<std::uint8_t>(value)});
}

void PVPBattle::pvp_battle_update_broadcast_Status()
{
    const CFighter* first = nullptr;
    for (const auto& [unitId, status] : std::exchange(m_queuedStatuses, {})) {
        if (CFighter* unit = unitOf(unitId); unit && status == kTransformed) {
            unit->updatePvPbroadcast_Status(kTransformed);
            first = first ? first : unit;
        }
    }
    glanceAt(first);
}

// Presence

void PVPBattle::pvp_1v1_status_flagObj(Message* message)
{
    const int unitId = message->ReadInt();
    // Noted before the unit is looked up, so it does not depend on the attacker still being on the
    // map.
    m_turn.droppedAttackerId = unitId == m_attackerId ? unitId : 0;
    if (CFighter* unit = unitOf(unitId); unit && unit->isCombatant()) {
        unit->info().status = PvpPresence::Offline;
        const KXString notice = unit->info().szName + languageText("str6219");
        BattleUIMge::getSingleton()->showTip(notice.getData(), 1, Color::white());
    }
}

void PVPBattle::pvp_1v1_setHomeowners(Message* message)
{
    if (CFighter* owner = unitOf(message->ReadInt())) {
        // The previous owner has to be cleared first, as doing it afterwards would reset the new
        // one too. An id that is not on the map leaves the present owner in place.
        pvp_initHuihe();
        owner->info().status = PvpPresence::RoomOwner;
    }
}

// Units that are offline keep that state, as only the owner's mark is turned back into online.
void PVPBattle::pvp_initHuihe()
{
    for (CFighter* unit : unitsOnMap()) {
        if (unit->info().status == PvpPresence::RoomOwner)
            unit->info().status = PvpPresence::Online;
    }
}
