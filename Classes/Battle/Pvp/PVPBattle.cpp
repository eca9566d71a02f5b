/*
 * Keeps the battle's records and answers questions about them by unit id or by camp. The lookups
 * are linear searches over m_records, whose order matters: an index within a camp and the first
 * other unit both depend on it. Records are handed out as copies, so changing one does not change
 * the list.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/Manager/BattleMge.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"

#include <algorithm>
#include <limits>

namespace {

int idOf(const __battleFighterInfo__& record)
{
    return static_cast<int>(record.idRole);
}

int photoOfModel(int modelId)
{
    return ItemProcessor::getSubModeDataInfo(static_cast<unsigned>(modelId)).fetter_photo;
}

} // namespace

PVPBattle::PVPBattle() = default;
PVPBattle::~PVPBattle() = default;

CFighter* PVPBattle::unitOf(int id)
{
    return BattleMge::getSingleton()->getcurBattlePlay(id);
}

bool PVPBattle::isPlayersRecord(const __battleFighterInfo__& record)
{
    return idOf(record) == Hero::getSingleton()->getID();
}

void PVPBattle::addpvp_1v1_objInfo(const __battleFighterInfo__& record)
{
    // The battle manager offers the player's record as made for a duel, without a fleet's camp, place and strength.
    if (m_fleetAi.contains(idOf(record)))
        return;
    // Replacing in place keeps the order of the list, and with it the index that campIcon() counts
    // by.
    if (const auto known = std::ranges::find(m_records, idOf(record), idOf); known != m_records.end())
        *known = record;
    else
        m_records.push_back(record);
}

__battleFighterInfo__ PVPBattle::getpvp_1v1_objInfo(int id) const
{
    const auto record = std::ranges::find(m_records, id, idOf);
    return record != m_records.end() ? *record : __battleFighterInfo__();
}

// The record and the live unit hold the flag separately, so both are written. An id that matches
// no record clears the flag everywhere.
void PVPBattle::setpvp_1v1_objFornInfo(int id, int value)
{
    for (__battleFighterInfo__& record : m_records) {
        record.firstAttacker = idOf(record) == id ? value : 0;
        if (CFighter* unit = unitOf(idOf(record)))
            unit->info().firstAttacker = record.firstAttacker;
    }
}

// Camps are not compared, so among more than two units this may be one from the same side.
int PVPBattle::getCampobjid(int id) const
{
    const auto other = std::ranges::find_if(m_records, [id](const auto& record) { return idOf(record) != id; });
    return other != m_records.end() ? idOf(*other) : 0;
}

int PVPBattle::campSize(Camp camp) const
{
    return static_cast<int>(std::ranges::count(m_records, camp, &__battleFighterInfo__::ucCamp));
}

int PVPBattle::campIcon(Camp camp, int index) const
{
    // Counts within the camp only: with camps 0, 1, 0, index 1 of camp 0 is the third record.
    int position = 0;
    for (const __battleFighterInfo__& record : m_records) {
        if (record.ucCamp == camp && position++ == index)
            return record.poto_icon;
    }
    return 0;
}

int PVPBattle::campPower(Camp camp) const
{
    // Summed in 64 bits and then capped: two units of 1,500,000,000 give 2,147,483,647 instead of
    // overflowing.
    std::int64_t sum = 0;
    for (const __battleFighterInfo__& record : m_records)
        sum += record.ucCamp == camp ? record.combatPower : 0;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

int PVPBattle::combatPowerOf(int id) const
{
    const __battleFighterInfo__ record = getpvp_1v1_objInfo(id);
    // For the player, the noted power goes before the recorded one, unless none above 0 was noted.
    return m_ownCombatPower > 0 && isPlayersRecord(record) ? m_ownCombatPower : record.combatPower;
}

int PVPBattle::getPvP_1v1_subicon() const
{
    return photoOfModel(m_opponent.submodedata.id);
}

int PVPBattle::getPvP_1v1_herosubicon() const
{
    return photoOfModel(ItemProcessor::getSingleton()->getstprepareInfo().submarineid);
}
