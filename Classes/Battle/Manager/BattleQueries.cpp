/*
 * Answers questions about who and what is on the battle map. The searches draw on three sources:
 * the elements of the running main scene, the lists made by unitsOnMap, and the monsters held by
 * CMonsterMgr. findUnit gives the first match in list order, or null when nothing fits, so a
 * caller has to test the result before using it.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Objects/BattleOccludedOBJMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Pvp/PVPBattle.h"
#include "World/CMonsterMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>

using namespace engine;

namespace {

/// The unit is kept alive by the map layer or the monster manager, not by the list.
template <class Test> CFighter* findUnit(const UnitList& units, Test test)
{
    const auto found = std::ranges::find_if(units, [&](const Ref<CFighter>& unit) { return test(*unit); });
    return found != units.end() ? found->get() : nullptr;
}

} // namespace

CFighter* BattleMge::getcurPlay() const
{
    // While a match runs, the local unit's id comes from PVPBattle, otherwise from the id that
    // createMapPlayobj stored. The result is null as long as no unit with that id is on the map.
    return getcurBattlePlay(PVPBattle::isMatchRunning() ? PVPBattle::getSingleton()->localUnitId() : m_turn.playerId);
}

CFighter* BattleMge::getcurBattlePlay(int id) const
{
    // The curve editor asks every frame, so no list is made.
    CFighter* first = nullptr;
    // Ids of zero or below stand for no unit and give null without a search.
    if (const ZRMainScene* layer = getRunningMainScene(); layer && id > 0) {
        layer->arrayOfElement()->forEach([&](KXSceneElement* element) {
            // The callback cannot end the walk, so once a unit is found the remaining elements
            // skip the cast. With duplicate ids the first element wins.
            if (auto* unit = first ? nullptr : dynamic_cast<CFighter*>(element); unit && unit->getId() == id)
                first = unit;
        });
    }
    return first;
}

CFighter* BattleMge::getcurTypeBattlePlay(int typeId) const
{
    return findUnit(unitsOnMap(), [typeId](const CFighter& unit) { return unit.info().type_id == typeId; });
}

CFighter* BattleMge::getByattackobj(int id) const
{
    return CMonsterMgr::getSingleton()->getByattackobj(id);
}

CFighter* BattleMge::firstLivingMonster() const
{
    return getByattackobj(CMonsterMgr::kAnyMonster);
}

int BattleMge::getmonsterSize() const
{
    return CMonsterMgr::getSingleton()->getMonstSize();
}

CFighter* BattleMge::getBattleobj() const
{
    return findUnit(CMonsterMgr::getSingleton()->monsters(), [this](const CFighter& monster) {
        // A monster whose id is in m_turn.acted has had its move this round. With monsters 11, 12
        // and 13, 11 listed as acted and 12 dead, the result is 13; once 13 is listed too, it is
        // null.
        return monster.isAlive() && std::ranges::count(m_turn.acted, monster.getId()) == 0;
    });
}

void BattleMge::upetBattleobj()
{
    for (const auto& monster : CMonsterMgr::getSingleton()->monsters())
        monster->upHurStater();
}

void BattleMge::faceMonsters(CFighter& unit) const
{
    std::vector<Point> positions;
    for (const auto& monster : unitsOnMap(UnitType::Monster))
        positions.push_back(monster->getPosition());
    unit.autoSetDirection(positions);
}

MapobjFighter* BattleMge::getCollisionBoneMapobj(const Rect& box) const
{
    for (const auto& unit : unitsOnMap()) {
        // Only map objects and map items can stop a box here. Consumed ones are passed over, so a
        // box can reach what lies behind them.
        const bool isSolid = unit->getType() == UnitType::MapObject || unit->getType() == UnitType::MapItem;
        auto* object = isSolid ? dynamic_cast<MapobjFighter*>(unit.get()) : nullptr;
        if (object && !object->isConsumed() && object->touchBone(box))
            return object;
    }
    return nullptr;
}

CFighter* BattleMge::getpvp_attack_CollisionBoneobj(const Rect& box, const CFighter* shooter) const
{
    // The shooter is left out by address, or a shot could hit the unit it starts from. A null
    // shooter leaves nobody out.
    return findUnit(unitsOnMap(UnitType::OtherPlayer),
                    [&](const CFighter& unit) { return &unit != shooter && unit.getCurCollisionBone(box); });
}

CFighter* BattleMge::getMonsteCollisionBone(const Rect& box) const
{
    return CMonsterMgr::getSingleton()->getMonsteCollisionBone(box);
}

void BattleMge::removeCollisionBoneMapobj(MapobjFighter* object)
{
    BattleOccludedOBJMge::getSingleton()->delOccludedOBJInfo(object);
}

void BattleMge::getGoldattackobj(CFighter* unit)
{
    if (!unit)
        return;
    for (MapobjFighter* pickup : MapobjFighter::allOnMap(UnitType::Pickup)) {
        // A pickup exactly at its radius counts as reached. The loop ends with the first one
        // eaten, so one call collects at most one pickup.
        if (wholeDistance(unit->getPosition(), pickup->getPosition()) <= pickup->getGoldInfo().pickRadius)
            return pickup->EatupItemObj();
    }
}

bool BattleMge::getskillCurObj() const
{
    // A single shot on the map gives false; it takes a second one to give true.
    return unitsOnMap(UnitType::Shot).size() > 1;
}
