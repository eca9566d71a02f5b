/*
 * Builds map objects from layout records and runs those that break, open, explode or move.
 * Breaking takes two steps: touchBone remembers the part that was met, and getBoneObj then removes
 * that part or the whole object. Chests and bombs bring a further object onto the layer, while
 * shuttles keep going because each leg queues the other. The record copied into m_objectInfo
 * doubles as live state, so its params change during play.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "Armature/Skeleton/Bone.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/ItemProcessor.h"
#include "World/ZRMainScene.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kChestItemLift = 100;

bool isShuttle(int kind)
{
    return kind == MapObjectKind::VerticalShuttle || kind == MapObjectKind::HorizontalShuttle ||
           kind == MapObjectKind::AnimatedShuttle;
}

// Gives the corner with no half cell added: cell (2, 3) with cells of 40 by 30 is at (80, 90).
Point cellCorner(const KXMainScene& layer, int cellX, int cellY)
{
    const Size cell = layer.getCellSize();
    return {cellX * cell.width, cellY * cell.height};
}

/// Layouts count every travel in cell heights, also one sideways.
float travel(const KXMainScene& layer, int cells)
{
    // Three cells of height 32.5 give 97, not 97.5; a negative count is also cut towards zero.
    return std::trunc(cells * layer.getCellSize().height);
}

} // namespace

MapobjFighter* MapobjFighter::createMapobj(const __MapObjInfo__& record)
{
    return createWith(&MapobjFighter::initMapobj, record);
}

bool MapobjFighter::initMapobj(const __MapObjInfo__& record)
{
    if (record.armatureFile.isEmpty() || !initOnMap(UnitType::MapObject))
        return false;
    m_objectInfo = record;
    setId(record.id);
    showSkeleton(record.armatureFile, record.baseAnimation);
    setPosition(cellCorner(*getMainScene(), record.cellX, record.cellY));
    // Has to follow setPosition, since it copies the present position. A shuttle's way back is
    // measured from this home.
    setFlowInitPos();
    initZoomPos();

    if (record.kind == MapObjectKind::FloatingBox)
        reseatFlowZones();
    if (isShuttle(record.kind)) {
        queueDelay(toSeconds(record.param4));
        queueCall(&MapobjFighter::movebox_actionUpdate3);
    }
    return true;
}

MapobjFighter* MapobjFighter::createMapItem(const __MapItem_Data__& record)
{
    return createWith(&MapobjFighter::initMapItem, record);
}

bool MapobjFighter::initMapItem(const __MapItem_Data__& record)
{
    // An id that is not among the records makes the factory return null. Only the model of the
    // chosen record is used; m_objectInfo keeps its defaults.
    const auto chosen = std::ranges::find(record.objects, record.chosenId, &__MapObjInfo__::id);
    if (chosen == record.objects.end() || !initOnMap(UnitType::MapObject))
        return false;
    setId(record.id);
    showSkeleton(chosen->armatureFile, chosen->baseAnimation);
    setArmatureRoleScale(kPickupScale);
    setCurScale(kPickupScale);
    setPosition(cellCorner(*getMainScene(), record.cellX, record.cellY));
    pinSortKey(kPickupSortKey);
    return true;
}

// Breaking

bool MapobjFighter::touchBone(const Rect& box)
{
    // A miss leaves the bone of an earlier touch in place, and a consumed object cannot be
    // touched.
    Bone* bone = m_consumed ? nullptr : getCurCollisionBone(box);
    if (bone)
        m_hitBone = bone;
    return bone != nullptr;
}

bool MapobjFighter::getboneOk()
{
    return JudgingBoneOf(kLooseBone) && m_objectInfo.actionAnimation.find("object_") >= 0;
}

bool MapobjFighter::getBoneObj()
{
    if (!getMainScene() || m_consumed)
        return false;
    if (m_objectInfo.kind == MapObjectKind::MultiPart) {
        // A bone without a parent is left on, so the root of the skeleton stays. The object itself
        // is not consumed and can lose further parts.
        if (m_hitBone && m_hitBone->getParentBone())
            m_hitBone->removeFromParent(true);
        // Forgotten after each hit, so that the next removal needs a new touchBone.
        m_hitBone.reset();
        return true;
    }
    if (!getboneOk())
        return false;
    RemoveBone();
    return true;
}

void MapobjFighter::RemoveBone()
{
    // Marked before it is removed, so that allOnMap passes over it from here on.
    m_consumed = true;
    removeMapBoneObj(this);
}

void MapobjFighter::removeMapBoneObj(MapobjFighter* object)
{
    if (!object)
        return;
    BattleMge::getSingleton()->removeCollisionBoneMapobj(object);
    object->leaveLayer();
}

void MapobjFighter::Destruction_objectsobj()
{
    const Rect box = boundingBox();
    // allOnMap returns a separate list of references, so objects can leave the layer during the
    // loop. touchBone has to come before getBoneObj.
    for (MapobjFighter* object : allOnMap(UnitType::MapObject)) {
        if (object != this && object->m_objectInfo.kind != MapObjectKind::MultiPart && object->touchBone(box))
            object->getBoneObj();
    }
    for (MapobjFighter* item : allOnMap(UnitType::MapItem)) {
        if (item != this && item->touchBone(box))
            item->leaveLayer();
    }
}

// Chests and bombs

void MapobjFighter::setChest_Action()
{
    if (m_objectInfo.kind == MapObjectKind::Chest && m_objectInfo.param1 > 0 && m_objectInfo.param3 == 0)
        playThen(m_objectInfo.actionAnimation, &MapobjFighter::openBoxEnd);
}

void MapobjFighter::openBoxEnd()
{
    floatText("str6087");
    // The chest counts as opened even when no item could be made.
    if (MapobjFighter* item = createUseMapItem(m_objectInfo.param1, m_objectInfo.param2)) {
        item->setPosition(getPosition() - Point(0, kChestItemLift));
        getMainScene()->addElement(item);
    }
    m_objectInfo.param1 = 0;
    m_objectInfo.param2 = 0;
    // Makes isOpenChest true and closes the check in setChest_Action, so a chest gives its item
    // once it has fully opened and no more after that.
    m_objectInfo.param3 = 1;
    flow_playWithNameaction("_01");
}

void MapobjFighter::Bomb_action()
{
    if (m_objectInfo.param1 <= 0)
        return;
    __BombSkillInfo__ skill;
    ItemProcessor::getBombSkilldata(m_objectInfo.param1, skill);
    if (MapobjFighter* blast = createSkillobj(skill, true)) {
        blast->setPosition(getPosition());
        // The damage travels in the blast's own record. It and the mine state are handed over
        // before setBomb_action starts the blast.
        blast->m_objectInfo.param2 = m_objectInfo.param2;
        passMineStateTo(*blast);
        blast->setBomb_action();
        getMainScene()->addElement(blast);
    }
    // Runs whether or not a blast was made; the bomb goes only if getboneOk accepts it.
    getBoneObj();
}

// Moving blocks

void MapobjFighter::movebox_actionUpdate3()
{
    const float distance = travel(*getMainScene(), m_objectInfo.param1);
    const bool sideways = m_objectInfo.kind == MapObjectKind::HorizontalShuttle;
    if (m_objectInfo.kind == MapObjectKind::AnimatedShuttle)
        playWithName(m_objectInfo.baseAnimation.getData());
    // A param1 of 2 with cells 32 high moves the block 64 units, downwards or to the right; a
    // negative one goes the other way.
    queueMoveBy(toSeconds(m_objectInfo.param2), sideways ? Point(distance, 0) : Point(0, distance));
    queueCall(&MapobjFighter::movebox_Update3);
}

void MapobjFighter::movebox_Update3()
{
    // Measured from home instead of reversing the way out, so errors along the line of travel do
    // not add up. From y 164 with home at 100, the way back is -64.
    const Point way = m_homePos - getPosition();
    const bool sideways = m_objectInfo.kind == MapObjectKind::HorizontalShuttle;
    if (m_objectInfo.kind == MapObjectKind::AnimatedShuttle)
        flow_playWithNameaction("_03");
    queueMoveBy(toSeconds(m_objectInfo.param3), sideways ? Point(way.x, 0) : Point(0, way.y));
    queueCall(&MapobjFighter::movebox_actionUpdate3);
}

void MapobjFighter::movebox_Update4()
{
    if (!getMainScene())
        return;
    const float distance = travel(*getMainScene(), m_objectInfo.param1);
    queueMoveBy(toSeconds(m_objectInfo.param2), {0, -distance});
    // The move is only queued here, so the distance is taken off by hand. At y 90 with a distance
    // of 96 the result is -6, and the block leaves after this move; at y 200 it is 104 and the
    // block stays.
    if (getPosition().y - distance < 1)
        queueCall(&MapobjFighter::movebox_Update5);
}
