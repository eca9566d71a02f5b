#pragma once

#include "Data/Records.h"
#include "Engine/Core/Geometry.h"
#include "World/MonsterAi.h"

#include <array>
#include <cstdint>

namespace HttpDataTrans {
class WSTransData;
}

/// The `status` of a unit's record in a match.
struct PvpPresence {
    enum : int { Offline = -1, Online = 0, RoomOwner = 1 };
};

/// One shot of a match.
struct __pvp_1v1_attackInfo__ {
    int unitId = 0;
    /// Of the path's three control points, y up.
    std::array<int, 3> heights{};
    int powerPercent = 0;
    int itemId = 0;
    int skillId = 0;
    /// The shooter's Facing, or SkillKind::Special.
    int shotKind = 0;
    engine::Point position;
    /// 1 when the room's draw has made this unit the opener.
    int attackKind = 0;
    int targetId = 0;
    int damage = 0;
};

struct __Broadcast_PvP_Status__ {
    int unitId = 0;
    std::uint8_t status = 0;
};

/// Readers of the entries that PvP messages repeat. They look models and AIs up in the tables, and need no scene.
namespace pvp {

using Message = HttpDataTrans::WSTransData;

/// A player's submarine that the computer steers.
struct ComputerUnit {
    __battleFighterInfo__ record;
    __monster_AI__ ai;
};

/// Positions travel as cell x times 100 plus cell y.
engine::Point unpackCell(int position);
void placeAt(__battleFighterInfo__& record, int position);

/// A player of a match.
__battleFighterInfo__ getpvpplayData(Message& message);
/// A unit of a fleet attack, and the opponent of a duel. The AI tables must be loaded for both.
ComputerUnit getAttackobjData(Message& message);
ComputerUnit getNewPvP_Ai_PK_byobjData(Message& message);

__RoomPvpPlayInfo__ readRoomSeat(Message& message);
/// Kept near enough to the map for the distances to it to fit an int.
engine::Point readMapPoint(Message& message);
/// Another player's shot.
__pvp_1v1_attackInfo__ readShot(Message& message);
/// A player's entry in a room's draw for the first attacker.
__pvp_1v1_attackInfo__ readAttackInfo(Message& message);

} // namespace pvp
