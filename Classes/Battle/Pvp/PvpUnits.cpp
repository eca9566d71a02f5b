/*
 * Creates the units of a battle from their records and settles who steers each one: the local
 * player, the computer or another player. A fleet attack and a match between players both walk
 * through m_records and put the units on the running main scene, and they return false before
 * changing anything if there is none. The duel's opponent needs no scene and is built from
 * m_opponent alone. Once the units of a match are placed, each combatant is turned towards its
 * opponent.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "World/CMonsterMgr.h"
#include "World/ZRMainScene.h"

namespace {

constexpr float kComputerUnitZoom = 0.66f;
constexpr float kFleetBodyScale = 0.7f;

/// Takes the place of a unit with the same id: a fleet attack's map comes with the player's unit on it.
CFighter* placeUnit(ZRMainScene& layer, const __battleFighterInfo__& record)
{
    const auto id = static_cast<int>(record.idRole);
    if (CFighter* earlier = BattleMge::getSingleton()->getcurBattlePlay(id)) {
        // The old unit leaves both the layer and the manager before the new one exists. Removal
        // goes by id, so doing it later could hit the new unit.
        earlier->leaveLayer();
        CMonsterMgr::getSingleton()->remove_Monster(id);
    }

    CFighter* unit = CFighter::create(record);
    unit->setIsMapCenter(true);
    unit->addSkillinfo(record.battleTorpedoinfo);
    __playSound_Data__ sounds;
    BattleMge::getplaySound_Info(record.nsort, sounds);
    unit->setSoundData(sounds);
    layer.addElement(unit);
    return unit;
}

void handToPlayer(CFighter& unit)
{
    unit.setType(UnitType::Player);
    BattleMge::getSingleton()->setcurPlayID(unit.getId());
}

void handToComputer(CFighter& unit, const __monster_AI__& ai)
{
    unit.setType(UnitType::Monster);
    // The AI is in place before the unit is handed to the manager.
    unit.ai() = ai;
    unit.showName();
    CMonsterMgr::getSingleton()->addFighter(&unit);
}

} // namespace

bool PVPBattle::CreateAttackobj()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return false;
    initPrepareinfo();

    for (const __battleFighterInfo__& record : m_records) {
        CFighter* unit = placeUnit(*layer, record);
        unit->setCurScale(kComputerUnitZoom);
        unit->setArmatureRoleScale(kFleetBodyScale);
        unit->setHeroMana();
        unit->initZoomPos();
        // An id without an entry in m_fleetAi gets a default AI through the index operator instead
        // of failing.
        if (isPlayersRecord(record))
            handToPlayer(*unit);
        else
            handToComputer(*unit, m_fleetAi[unit->getId()]);
    }
    return true;
}

/// It waits with the monster manager until the map is up.
void PVPBattle::createDuelOpponent(const __monster_AI__& ai, int shownLife)
{
    // An opponent whom the player was offered but did not fight would join this duel.
    CMonsterMgr::getSingleton()->removeAllMonster();

    // m_opponent must be complete by now, with position and direction, since the unit is built
    // from it.
    CFighter* unit = CFighter::create(m_opponent);
    unit->setCurScale(kComputerUnitZoom);
    unit->initZoomPos();
    unit->addSkillinfo(m_opponent.battleTorpedoinfo);
    handToComputer(*unit, ai);
    unit->setMonsterLifeNode(shownLife, shownLife);
    unit->monsterUseItem();
}

bool PVPBattle::createpvp_1v1_Attackobj()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return false;
    initPrepareinfo();

    for (const __battleFighterInfo__& record : m_records) {
        CFighter* unit = placeUnit(*layer, record);
        unit->setMonsterLifeNode(record.nMaxLife, record.nMaxLife);
        if (isPlayersRecord(record)) {
            handToPlayer(*unit);
            unit->setHeroMana();
            m_localUnitId = unit->getId();
        } else {
            // Such a unit is not given to the monster manager, as a computer's unit is: its shots
            // and tools arrive as messages.
            unit->setType(UnitType::OtherPlayer);
        }
        unit->showName();
        // If no record is marked, the attacker set earlier stays; if several are, the last one
        // counts.
        if (record.firstAttacker == 1)
            m_attackerId = unit->getId();
    }
    // This needs a second pass, because a unit can be turned towards its opponent only when both
    // are on the map.
    for (CFighter* unit : unitsOnMap()) {
        if (unit->isCombatant())
            faceOpponent(*unit);
    }
    m_active = true;
    return true;
}

void PVPBattle::faceOpponent(CFighter& unit) const
{
    // A unit at x 900 with its opponent at 300 looks left; at equal x it looks right. Without an
    // opponent it keeps its direction.
    if (const CFighter* opponent = unitOf(getCampobjid(unit.getId())))
        unit.setDirection(unit.getPosition().x > opponent->getPosition().x ? Facing::Left : Facing::Right);
}
