/*
 * Turns the server's messages into records of units, room seats and shots. The messages carry no
 * field names, so the order of the reads is the format, and moving one shifts all that follow.
 * Model ids are completed from ItemProcessor's tables and AI ids from CMonsterMgr's, and small
 * helpers share the parts that several messages have in common. Those helpers both advance the
 * message and write to the record, so they must be called exactly where their values stand.
 */
#include "Battle/Pvp/PvpRecords.h"

#include "Battle/BattleTypes.h"
#include "Data/ItemProcessor.h"
#include "Net/WSTransData.h"
#include "World/CMonsterMgr.h"

#include <algorithm>
#include <limits>

namespace pvp {

namespace {

constexpr int kFleetAiId = 127;
// Neither of the camps 0 and 1 that PVPBattle counts by.
constexpr int kDuelOpponentCamp = 2;
constexpr int kDuelAttackOffsetX = 80;

/// What the server lays over a row of the AI table.
struct AiParameters {
    std::array<int, 3> itemIds{};
    int lineSkillId = 0;

    void read(Message& message) { message.read(itemIds[0], itemIds[1], itemIds[2], lineSkillId); }

    __monster_AI__ appliedTo(int aiId) const
    {
        __monster_AI__ ai;
        CMonsterMgr::getSingleton()->getplayAI_Info(aiId, ai);
        // Set after the row has been fetched, so that the server's values replace the row's.
        ai.itemIds = itemIds;
        ai.lineSkillId = lineSkillId;
        return ai;
    }
};

// None of the messages that fill a record here carries energy, so each unit starts with it full.
__battleFighterInfo__ freshRecord()
{
    __battleFighterInfo__ record;
    record.nCurrMana = record.nMaxMana = kFullEnergy;
    return record;
}

__SubModeData__ readSubmarine(Message& message, __battleFighterInfo__& record)
{
    const int modelId = message.ReadInt();
    __SubModeData__ model = ItemProcessor::getSubModeDataInfo(static_cast<unsigned>(modelId));
    // The id is taken from the message, as getPvP_1v1_subicon() later looks the model up by it
    // again.
    model.id = modelId;
    record.nLookface = model.face_photo_id;
    return model;
}

__BombinfoModeData__ readTorpedo(Message& message, __battleFighterInfo__& record)
{
    __BombinfoModeData__ model = ItemProcessor::getBombinfoModeDataInfo(static_cast<unsigned>(message.ReadInt()));
    record.bomblook = model.lookface;
    record.magicid = model.SkillId;
    ItemProcessor::getBombSkilldata(model.SkillId, record.bombSkill);
    return model;
}

void readStrength(Message& message, __battleFighterInfo__& record)
{
    message.read(record.nAtk, record.nDef, record.Lucky, record.nMaxLife, record.attackDistance, record.attackDistanceY,
                 record.battleTorpedoinfo.powerWeight);
    // The message gives only the maximum, so the unit starts at full life. A fleet attack sends
    // the current life too and is therefore read without this helper.
    record.nCurrLife = record.nMaxLife;
}

void skip(Message& message, int values)
{
    message.forEachEntry(values, [&] { message.ReadInt(); });
}

} // namespace

// A cell travels as x * 100 + y: 1234 becomes x 12 and y 34, so y cannot exceed 99.
engine::Point unpackCell(int position)
{
    return {position / 100, position % 100};
}

void placeAt(__battleFighterInfo__& record, int position)
{
    record.usPosX = static_cast<std::uint16_t>(position / 100);
    record.usPosY = static_cast<std::uint16_t>(position % 100);
}

__battleFighterInfo__ getpvpplayData(Message& message)
{
    __battleFighterInfo__ record = freshRecord();
    message.read(record.idRole);
    record.submodedata = readSubmarine(message, record);
    record.poto_icon = record.submodedata.fetter_photo;
    readTorpedo(message, record);
    readStrength(message, record);
    message.read(record.firstAttacker, record.status, record.ucCamp);
    placeAt(record, message.ReadInt());
    message.read(record.szName, record.usLevel, record.combatPower);
    return record;
}

// The order differs from that of a match: strength and AI values come before the models. The
// submarine's model is used for its look only.
ComputerUnit getAttackobjData(Message& message)
{
    __battleFighterInfo__ record = freshRecord();
    AiParameters ai;
    message.read(record.idRole, record.ucCamp, record.nAtk, record.nDef, record.Lucky, record.nMaxLife,
                 record.nCurrLife, record.battleTorpedoinfo.powerWeight);
    ai.read(message);
    readSubmarine(message, record);
    // This message has no range of its own, so it comes from the torpedo's table row.
    record.attackDistance = readTorpedo(message, record).ndistance;
    placeAt(record, message.ReadInt());
    message.read(record.szName, record.firstAttacker);
    return {record, ai.appliedTo(kFleetAiId)};
}

ComputerUnit getNewPvP_Ai_PK_byobjData(Message& message)
{
    __battleFighterInfo__ record = freshRecord();
    AiParameters ai;
    message.read(record.idRole, record.usLevel);
    record.submodedata = readSubmarine(message, record);
    record.poto_icon = record.submodedata.allicon;
    readTorpedo(message, record);
    ai.read(message);
    readStrength(message, record);
    message.read(record.ai_id, record.combatPower, record.szName);
    record.ucCamp = kDuelOpponentCamp;
    record.attack_offsetX = kDuelAttackOffsetX;
    // Only here is ai_id known, although the values laid over its row were read earlier.
    return {record, ai.appliedTo(record.ai_id)};
}

__RoomPvpPlayInfo__ readRoomSeat(Message& message)
{
    __RoomPvpPlayInfo__ seat;
    message.read(seat.id, seat.subid, seat.bomid, seat.flag, seat.name, seat.pvplevel, seat.subleve, seat.stage);
    seat.subLook = ItemProcessor::getSubModeDataInfo(static_cast<unsigned>(seat.subid)).face_photo_id;
    seat.bomlook = ItemProcessor::getBombinfoModeDataInfo(static_cast<unsigned>(seat.bomid)).lookface;
    return seat;
}

// Limiting both coordinates leaves room to add or subtract them without overflowing an int:
// 5,000,000 becomes 1,000,000.
engine::Point readMapPoint(Message& message)
{
    constexpr int kFarthest = 1'000'000;
    int x = 0, y = 0;
    message.read(x, y);
    return {std::clamp(x, -kFarthest, kFarthest), std::clamp(y, -kFarthest, kFarthest)};
}

// Heights change sign, so 120 becomes -120. The lowest int has no positive counterpart, so it is
// first raised by one and ends up as 2,147,483,647.
__pvp_1v1_attackInfo__ readShot(Message& message)
{
    __pvp_1v1_attackInfo__ shot;
    message.read(shot.unitId);
    // They travel as the map counts them, y down.
    for (int& height : shot.heights)
        height = -std::max(message.ReadInt(), -std::numeric_limits<int>::max());
    message.read(shot.powerPercent, shot.itemId, shot.skillId);
    shot.position = readMapPoint(message);
    message.read(shot.shotKind);
    return shot;
}

// Picks 9 of 21 values and reads past the others, the last two included, so that the message
// stands behind this block afterwards. Unlike in readShot(), the heights keep their sign, and
// position and shotKind are not filled in.
__pvp_1v1_attackInfo__ readAttackInfo(Message& message)
{
    __pvp_1v1_attackInfo__ info;
    message.read(info.unitId);
    skip(message, 2);
    message.read(info.itemId);
    skip(message, 2);
    message.read(info.skillId);
    skip(message, 7);
    message.read(info.heights[0], info.heights[1], info.heights[2], info.powerPercent, info.attackKind);
    skip(message, 2);
    return info;
}

} // namespace pvp
