/*
 * Tests a moving shot against whatever it may touch and deals the damage. The flight drives this
 * through setPosition: each new point may lay a bubble, then map objects are tested, then pickups
 * if the player fired, and last a single unit. A map object can end the sample or, through
 * removePr, the whole flight. m_hitIds lasts for the flight and keeps a unit from being struck
 * twice by the torpedo itself. Area damage is a separate path, skill_Hurtattackobj, which goes by
 * distance alone and ignores that list.
 */
#include "Battle/Shot/SkillFighter.h"

#include "Battle/Fighter/Actions/CNBActionMoveBy.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Battle/Shot/UnitHits.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float kMagnetSeconds = 0.1f;
constexpr Point kDrift{200, 400};
constexpr float kDriftSeconds = 2;
constexpr float kFinishTimeScale = 0.03f;

float splashShare(int halfDistance)
{
    // The limits are exclusive and must stay in ascending order, as the first match wins: 39 gives
    // 1.2, 40 gives 0.8, and 120 gives nothing.
    constexpr std::pair<int, float> kShareBelow[] = {{40, 1.2f}, {80, 0.8f}, {120, 0.4f}};
    for (const auto& [limit, share] : kShareBelow) {
        if (halfDistance < limit)
            return share;
    }
    return 0;
}

} // namespace

void SkillFighter::setPosition(const Point& point)
{
    // The flag flips with each call, so a bubble is laid at every second position, starting with
    // the second. A scatter shot never gets as far as the flip.
    if (!m_scatter && std::exchange(m_bubbleDue, !m_bubbleDue))
        paopaoMove(point);
    // Has to come before the tests below, because they read the shot's box and position.
    CFighter::setPosition(point);

    // The profit battle judges collisions itself, so none of the hit tests below run.
    if (Profitbattle::isRunning())
        return Profitbattle::getSingleton()->setCollisionPosition(point);
    if (BattleMge::getSingleton()->progress().isOver()) {
        // Left on the map, it would count as a shot in flight once the player is revived.
        setIsDraw(false);
        return leaveLayer();
    }

    const Ref<CFighter> attacker = shooter();
    // A shot without a shooter hits nothing, whether it is scripted or its shooter has gone.
    if (!attacker || !hitMapObjects(*attacker))
        return;
    if (attacker->isPlayer())
        getGoldattackobj();
    CFighter* unit = getByattackobj();
    // Asking also records the id, so later samples that still overlap this unit do it no more
    // harm.
    if (unit && !addbyattackobj(unit->getId()))
        strike(*unit, *attacker);
}

/// In the layer's space, also while the skeleton is still loading.
Rect SkillFighter::hitBox()
{
    Rect box = boundingBox();
    // Without a skeleton the box is flipped vertically: on a map 1000 high, a box from y 300 to
    // 340 becomes one from 660 to 700.
    if (!getArmature())
        box.origin.y = getMainScene()->getMapSize().height - box.maxY();
    return box;
}

/// False when that was all for this sample.
bool SkillFighter::hitMapObjects(const CFighter& attacker)
{
    MapobjFighter* object = BattleMge::getSingleton()->getCollisionBoneMapobj(hitBox());
    if (!object)
        return true;

    // Map items never stop a shot, and a monster's shot does not use them.
    if (object->getType() == UnitType::MapItem) {
        if (!attacker.isMonster())
            object->Use_MapUseItem(this);
        return true;
    }
    if (passesThroughObjects(itemEffect()))
        return true;
    // One round is spent for each sample that meets an object. With 2 rounds left, the second such
    // sample clears the effect, and from the next one on the object's kind decides. Returning
    // false leaves pickups and units untested for this sample.
    if (pierces(itemEffect())) {
        if (--state().rounds <= 0) {
            state().effect = ItemEffect::None;
            state().rounds = 0;
        }
        object->getBoneObj();
        return false;
    }

    if (!reactToKind(*object))
        return true;
    CMapMgr::getSingleton()->mapDT();
    removePr();
    return false;
}

/// True when the object stops the shot.
bool SkillFighter::reactToKind(MapobjFighter& object)
{
    // Solid kinds return true, which makes hitMapObjects end the flight. Switches, flow zones,
    // controllers and valves react but let the shot through, and so does any kind not listed.
    switch (object.objectInfo().kind) {
    case MapObjectKind::Breakable:
    case MapObjectKind::MultiPart:
        object.getBoneObj();
        return true;
    case MapObjectKind::Chest:
        if (object.isOpenChest())
            object.getBoneObj();
        else
            object.setChest_Action();
        return true;
    case MapObjectKind::Bomb:
        object.Bomb_action();
        return true;
    case MapObjectKind::PushBox:
    case MapObjectKind::FloatingBox:
        // m_arcSense is set by ex_action; shots started in another way push a box level, as it
        // stays Flat.
        object.movebox_action(shotPower(), getDirection(), m_arcSense);
        return true;
    // Moving platforms stop the shot without reacting to it.
    case MapObjectKind::VerticalShuttle:
    case MapObjectKind::RisingBlock:
    case MapObjectKind::HorizontalShuttle:
    case MapObjectKind::AnimatedShuttle:
        return true;
    case MapObjectKind::FlowSwitch:
        object.setflow_Action();
        return false;
    case MapObjectKind::FlowZone:
        // Charged for each sample inside the zone, so a longer way through it costs more.
        flowCollision(object.getFlowResistance(getPosition()));
        return false;
    case MapObjectKind::FlowController:
        object.setflowController_Action();
        return false;
    case MapObjectKind::Valve:
        object.watervaler_action();
        return false;
    default:
        return false;
    }
}

void SkillFighter::flowCollision(int resistance)
{
    // Once the budget is used up, further samples in the zone must not set up the drift again. A
    // budget of 100 against a resistance of 30 goes 70, 40, 10, 0, so the fourth sample sweeps the
    // shot away.
    if (m_currentBudget <= 0)
        return;
    m_currentBudget = std::max(m_currentBudget - resistance, 0);
    if (m_currentBudget == 0)
        setActionCallEnd(this, &SkillFighter::flowCollisionCall);
}

void SkillFighter::flowCollisionCall()
{
    // The flight is dropped for a drift that keeps its horizontal direction. removePr is queued
    // anew behind it, so that the swept shot still comes to an end.
    removeAllActions();
    const float driftX = getDirection() == Facing::Right ? kDrift.x : -kDrift.x;
    addAction(CNBActionMoveBy::create(kDriftSeconds, {driftX, kDrift.y}));
    queueCall(&SkillFighter::removePr);
}

void SkillFighter::getGoldattackobj()
{
    const bool magnetic = static_cast<ItemEffect>(m_skill.itemid) == ItemEffect::Magnet;
    for (MapobjFighter* pickup : MapobjFighter::allOnMap(UnitType::Pickup)) {
        // A magnetic shot pulls in each pickup nearer than data1 and does not eat it in that
        // sample, even within the pick radius. Eating returns at once, so one sample collects at
        // most one pickup.
        const int distance = wholeDistance(getPosition(), pickup->getPosition());
        if (magnetic && distance < m_skill.data1)
            pickup->InhalationItemObj(getPosition(), kMagnetSeconds);
        else if (distance <= pickup->getGoldInfo().pickRadius && pickup->getIsDraw())
            return pickup->EatupItemObj();
    }
}

CFighter* SkillFighter::getByattackobj() const
{
    constexpr int kFirstSceneryId = 100000000;
    constexpr int kLastSceneryId = 199999999;

    for (CFighter* unit : unitsOnMap()) {
        const int id = unit->getId();
        // The shooter is left out, so a shot can start inside its own unit's box.
        if (!unit->isCombatant() || !unit->isAlive() || id == 0 || id == m_shooterId)
            continue;
        if ((id < kFirstSceneryId || id > kLastSceneryId) && getCurCollisionBone(unit->boundingBox()))
            return unit;
    }
    return nullptr;
}

bool SkillFighter::addbyattackobj(int id)
{
    if (std::ranges::find(m_hitIds, id) != m_hitIds.end())
        return true;
    m_hitIds.push_back(id);
    return false;
}

void SkillFighter::strike(CFighter& unit, CFighter& attacker)
{
    if (unit.itemEffect() == ItemEffect::Shield)
        return showShieldText(unit);

    // A replay applies the damage reported for the match and computes none; a unit without a
    // report is left unhurt.
    if (PVPBattle::isReplaying()) {
        if (const int reported = PVPBattle::getSingleton()->get_pvp_ct_battle_hurt(unit.getId()); reported > 0)
            unit.pvp_Effect_Hurt(reported);
        return;
    }

    // Passing through deals 40 percent of the full value, so 200 becomes 80.
    const int damage = directHitDamage(getSkillHurt(&unit));
    // Sends the same number that is applied locally just below.
    if (PVPBattle::isOwnTurn())
        PVPBattle::getSingleton()->pvp_skillattackC_Hurt(unit.getId(), damage);
    unit.skill_Hurt(m_skill, damage, &attacker);
    if (isFinishingBlow(attacker, unit))
        showFinishingBlow(unit, kFinishTimeScale);
}

int SkillFighter::getSkillHurt(const CFighter* unit) const
{
    const CFighter* attacker = shooter();
    // Without a target, or once the shooter has left the map, the damage is 0.
    return unit && attacker ? computeDamage(damageTermsOf(*attacker, *unit)) : 0;
}

void SkillFighter::skill_Hurtattackobj()
{
    for (CFighter* unit : unitsOnMap()) {
        // Range and share both go by half the distance. A unit 150 away counts as 75 and takes 0.8
        // of the damage if attackRange is at least 75; from 240 on nothing is hurt, however large
        // the range. The shooter is not spared here.
        const int halfDistance = wholeDistance(getPosition(), unit->getPosition()) / 2;
        const float share = splashShare(halfDistance);
        if (unit->isCombatant() && unit->isAlive() && halfDistance <= m_skill.attackRange && share > 0)
            unit->blastEffect_Hurt(m_skill, static_cast<int>(getSkillHurt(unit) * share), shooter());
    }
}
