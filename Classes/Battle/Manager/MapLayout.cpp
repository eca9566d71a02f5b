/*
 * Places the objects and pickups of a battle map according to two layout tables. A layout row
 * gives cells and model ids; the model id then leads to a second table that fills in the rest of
 * the same record. createMapPlayobj reads a whole layout into records first and then turns them
 * into nodes on the main scene, leaving out those whose cell is off the map.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Objects/BattleOccludedOBJMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Data/TableParser.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>

namespace {

constexpr int kFirstPickupId = 60000000;

// A layout row is the map id, a count and that many groups of columns.
constexpr int kFirstGroupColumn = 2;
constexpr int kObjectColumns = 5;
constexpr int kPickupColumns = 3;

/// No more than the row really holds.
int groupCount(const TableRow& row, int declared, int columnsPerGroup)
{
    // A row of 14 columns has room for (14 - 2) / 5 = 2 objects, so a declared count of 3 is cut
    // to 2. The division also drops a group that is only partly there.
    return std::min(declared, (row.size() - kFirstGroupColumn) / columnsPerGroup);
}

bool isOnMap(int cellX, int cellY)
{
    // isMapSizePos is taken to be true for a cell outside the map, hence the negation.
    return !CMapMgr::getSingleton()->isMapSizePos(cellX, cellY);
}

void placeObject(ZRMainScene& layer, const __MapObjInfo__& record, int index)
{
    if (record.id == 0 || !isOnMap(record.cellX, record.cellY))
        return;
    MapobjFighter* object = MapobjFighter::createMapobj(record);
    if (!object)
        return;
    // A mark of 0 is the one that registers the object as an occluder. The index is its place in
    // the layout and counts skipped records too, so it isn't the number of objects placed so far.
    if (record.occluderMark == 0)
        BattleOccludedOBJMge::getSingleton()->addOccludedOBJInfo({index, object->getPosition(), 0, object});
    layer.addElement(object);
    object->setSortKeyOnMove(record.sortKey);
}

void placePickup(ZRMainScene& layer, const __MapGoldObjInfo__& record)
{
    if (MapobjFighter* pickup = isOnMap(record.cellX, record.cellY) ? MapobjFighter::createItemobj(record) : nullptr) {
        pickup->setType(UnitType::Pickup);
        layer.addElement(pickup);
    }
}

} // namespace

void BattleMge::getAllMapObjInfo(int mapId, __MapItemObjInfo__& layout)
{
    TableParser* tables = TableParser::getSingleton();
    tables->initmapobjtypedata();
    const TableRow row = tables->row(mapId, TableId::MapObjectLayout);
    if (!row)
        return;
    row.read(0, layout.mapId, layout.count);
    for (int i = 0; i < groupCount(row, layout.count, kObjectColumns); ++i) {
        // The reference holds only until the next emplace_back, so the record is filled completely
        // within this pass.
        __MapObjInfo__& object = layout.objects.emplace_back();
        int modelId = 0;
        row.read(kFirstGroupColumn + i * kObjectColumns, modelId, object.cellX, object.cellY, object.sortKey,
                 object.typeId);
        getMapObjInfo(modelId, object);
        // Has to follow the read above, which supplies the type id used as the key here.
        getMapobjTypeData(object.typeId, object);
    }
}

void BattleMge::getMapItemTemplate(int mapId, __MapItemTemplate__& layout)
{
    const TableRow row = TableParser::getSingleton()->row(mapId, TableId::MapGoldLayout);
    if (!row)
        return;
    row.read(0, layout.mapId, layout.count);
    for (int i = 0; i < groupCount(row, layout.count, kPickupColumns); ++i) {
        __MapGoldObjInfo__& pickup = layout.pickups.emplace_back();
        int modelId = 0;
        row.read(kFirstGroupColumn + i * kPickupColumns, modelId, pickup.cellX, pickup.cellY);
        getMapItemInfo(modelId, pickup);
        // Ids follow the order of the layout: the first pickup gets 60000000 and the third
        // 60000002. They are unique within one map, but the next map starts again from the same
        // number.
        pickup.instanceId = kFirstPickupId + i;
    }
}

void BattleMge::createMapPlayobj(int mapId)
{
    __MapItemObjInfo__ objects;
    getAllMapObjInfo(mapId, objects);
    // Emptied before the scene is checked, so the last battle's reward is gone even if nothing can
    // be placed.
    m_result.reward = {};
    m_result.reward.mapid = mapId;

    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    for (int index = 0; const __MapObjInfo__& record : objects.objects)
        placeObject(*layer, record, index++);

    __MapItemTemplate__ pickups;
    getMapItemTemplate(mapId, pickups);
    m_result.pickupsPlaced = static_cast<int>(pickups.pickups.size());
    for (const __MapGoldObjInfo__& record : pickups.pickups)
        placePickup(*layer, record);
}
