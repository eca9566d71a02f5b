/*
 * Changes how flow zones act and where they sit. Switches, controllers and valves play an
 * animation first and take effect in its end callback, where a switch or valve finds its target by
 * type id. A zone adds up the boxes attached to it to get its resistance, and takes its height
 * from the carriers in its column. A pushed box queues its move and then a recheck of its zone, so
 * the recheck works on the new place.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

constexpr float kPushSeconds = 0.1f;
/// How far to either side a flow zone looks for something to rest on.
constexpr float kSeatReach = 50;

constexpr int kBoxMarkerAnimation = 202901;
constexpr int kBoxMarkerTag = 127;

// A consumed box stops carrying even while it is still on the layer, and a monster carries only
// while alive.
bool carriesFlowZones(const CFighter& unit)
{
    if (unit.isMonster())
        return unit.isAlive();
    const auto* object = dynamic_cast<const MapobjFighter*>(&unit);
    return object && object->getType() == UnitType::MapObject && !object->isConsumed() &&
           object->objectInfo().kind == MapObjectKind::FloatingBox;
}

} // namespace

// Gives the first match in map order, or null. Consumed objects never match, because allOnMap
// leaves them out.
MapobjFighter* MapobjFighter::getMapobj_objectsobj(int typeId)
{
    for (MapobjFighter* object : allOnMap(UnitType::MapObject)) {
        if (object->m_objectInfo.typeId == typeId)
            return object;
    }
    return nullptr;
}

// Switches, controllers and valves

void MapobjFighter::setflow_Action()
{
    if (m_objectInfo.param1 > 0)
        playThen(m_objectInfo.actionAnimation, &MapobjFighter::closflowplayEnd);
}

void MapobjFighter::closflowplayEnd()
{
    // The target is looked up only now, so one that left during the animation is simply not found,
    // and the switch still announces itself and goes.
    if (MapobjFighter* target = getMapobj_objectsobj(m_objectInfo.param1)) {
        stopAction();
        target->leaveLayer();
    }
    announceAndLeave("str6086");
}

void MapobjFighter::setflowController_Action()
{
    if (m_objectInfo.param1 <= 0)
        return;
    // Cleared before the animation starts, so that a second hit while it plays stops at the check
    // above.
    m_objectInfo.param1 = 0;
    playThen(m_objectInfo.actionAnimation, &MapobjFighter::closplayEnd);
}

void MapobjFighter::closplayEnd()
{
    BattleMge::getSingleton()->remove_FolwData();
    announceAndLeave("str6085");
}

void MapobjFighter::watervaler_action()
{
    if (!m_valveReady)
        return;
    // Further hits are ignored until closwatervalerEnd sets this again, which it does only if the
    // driven object is found.
    m_valveReady = false;
    playThen(m_armatureName + "_03", &MapobjFighter::closwatervalerEnd);
}

void MapobjFighter::closwatervalerEnd()
{
    MapobjFighter* driven = getMapobj_objectsobj(m_objectInfo.param1);
    if (!driven)
        return;
    m_valveReady = true;

    int& position = m_objectInfo.param2;
    if (position != 0 && position != 1)
        return;
    // Turns 0 into 1 and 1 into 0. As position refers to the record, the new state is kept there:
    // from 0 both objects play their "_02" movement, from 1 their "_01".
    position = 1 - position;
    for (MapobjFighter* object : {this, driven})
        object->flow_playWithNameaction(position == 1 ? "_02" : "_01");
}

// Flow zones

int MapobjFighter::getFlowResistance(const Point& point) const
{
    int resistance = m_objectInfo.param2;
    // Map y grows downwards, so only boxes above the point count. With a param2 of 10 and two such
    // boxes of param4 6, the sum is -2 and the result 0.
    for (const MapobjFighter* box : m_attachedBoxes) {
        const bool stillThere = box->isStarted() && !box->m_consumed;
        if (stillThere && box->getPosition().y < point.y)
            resistance -= box->m_objectInfo.param4;
    }
    return std::max(resistance, 0);
}

void MapobjFighter::UpdateFlowPos()
{
    std::optional<float> seatY;
    for (const CFighter* unit : unitsOnMap()) {
        const Point seat = unit->getPosition();
        // Carriers at y 300 and y 180 seat the zone at 180. One exactly kSeatReach away does not
        // count.
        if (carriesFlowZones(*unit) && std::abs(seat.x - getPosition().x) < kSeatReach)
            seatY = std::min(seat.y, seatY.value_or(seat.y));
    }
    if (seatY)
        setPosition(Point(getPosition().x, *seatY));
    else
        getFlowInitPos();
}

void MapobjFighter::setFlowPos(MapobjFighter& zone)
{
    // The old zone goes home before the new one's home is recorded. If both are the same zone, its
    // true home is recorded again and not the raised seat.
    if (m_partner)
        m_partner->getFlowInitPos();
    m_partner = &zone;
    zone.setFlowInitPos();
    // A box at y 400 with a param2 of 60 puts the zone at y 340; its x does not change.
    zone.setPosition(Point(zone.getPosition().x, getPosition().y - static_cast<float>(m_objectInfo.param2)));
}

void MapobjFighter::updateFlowCollisionMapobj()
{
    for (MapobjFighter* other : allOnMap(UnitType::MapObject)) {
        const __MapObjInfo__& record = other->m_objectInfo;
        if (record.kind == MapObjectKind::FloatingBox && record.param3 == m_objectInfo.param3 &&
            other->getPosition().y > getPosition().y)
            other->m_partner.reset();
    }
}

void MapobjFighter::setBoxobj(MapobjFighter* box)
{
    // Taking the box out first keeps it in the list at most once; a second entry would make
    // getFlowResistance subtract its param4 twice.
    delBoxobj(box);
    m_attachedBoxes.emplace_back(box);
}

void MapobjFighter::delBoxobj(MapobjFighter* box)
{
    std::erase_if(m_attachedBoxes, [&](const auto& attached) { return attached.get() == box; });
}

// Boxes

void MapobjFighter::movebox_action(float power, Facing facing, ArcSense arc)
{
    queueMoveBy(kPushSeconds, boxPush(power, facing == Facing::Left, arc));
    if (m_objectInfo.kind == MapObjectKind::FloatingBox)
        queueCall(&MapobjFighter::reseatFlowZones);
    else
        queueCall(&MapobjFighter::movebox_actionUpdate);
}

void MapobjFighter::reseatFlowZones()
{
    BattleMge::getSingleton()->upMapobjFlow(this);
}

bool MapobjFighter::isFlowCollisionMapobj(int typeId)
{
    const MapobjFighter* zone = getMapobj_objectsobj(typeId);
    return zone && zone->getCurCollisionBone(boundingBox());
}

void MapobjFighter::movebox_actionUpdate()
{
    removeChildByTag(kBoxMarkerTag);
    MapobjFighter* zone = m_objectInfo.param3 != 0 ? getMapobj_objectsobj(m_objectInfo.param3) : nullptr;
    if (!zone)
        return;
    if (!isFlowCollisionMapobj(m_objectInfo.param3)) {
        zone->delBoxobj(this);
        // This makes the parting final: later pushes find no zone and only clear the marker.
        m_objectInfo.param3 = 0;
        m_partner.reset();
        return;
    }
    zone->setBoxobj(this);
    floatText("str6089", 15);
    hud::addFrameAnimation(getUINode(), {kBoxMarkerAnimation}, {.at = {0, 15}, .tag = kBoxMarkerTag, .scale = 1.4f});
}
