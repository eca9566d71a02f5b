/*
 * Places the usable items that the server grants and ages the ink on the map. A grant is only a
 * table row and a type; placing turns it into a map object, which is held by reference until it is
 * used or the list is cleared. Grants stay after placing, so that they can be placed again, unless
 * the item is placed once only.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Objects/MapobjFighter.h"
#include "Data/Hero.h"
#include "Engine/Script/Lua.h"
#include "Net/WSTransData.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>

using namespace engine;

void BattleMge::useMapitemSendData(WSTransData* message)
{
    removeAllUseMapitem();
    // The reads must keep the message's order: shot limit, number of entries, then row and type
    // for each.
    Hero::getSingleton()->setShotLimit(message->ReadInt());
    Hero::getSingleton()->setShotsUsed(0);
    message->forEachEntry(message->ReadInt(), [&] {
        __Mapuseiteminfo__& granted = m_grantedItems.emplace_back();
        message->read(granted.row, granted.itemTypeId);
    });
    CMapMgr::getSingleton()->removeLoadingCover();
    lua::callGlobal("copyGameOpenGame");
}

void BattleMge::crareUseMapitem()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    // The loop runs over a copy because removeUseMapinfo erases from the original, which would
    // invalidate its iterators.
    for (const __Mapuseiteminfo__& granted : std::vector(m_grantedItems)) {
        MapobjFighter* item = MapobjFighter::createUseMapItem(granted.row, granted.itemTypeId);
        if (!item)
            continue;
        m_placedItems.emplace_back(item);
        layer->addElement(item);
        if (item->itemData().isPlacedOnce())
            removeUseMapinfo(granted.row);
    }
    // Items placed by earlier calls are updated too. The copy keeps each one alive and the loop
    // valid if an update removes it.
    for (const auto& item : std::vector(m_placedItems))
        item->updateUseMapitem();
}

void BattleMge::removeUseMapinfo(int row)
{
    const auto found = std::ranges::find(m_grantedItems, row, &__Mapuseiteminfo__::row);
    if (found != m_grantedItems.end())
        m_grantedItems.erase(found);
}

void BattleMge::removeUseMapitem(CFighter* item, int row)
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->removeElement(item);
    // The list's reference goes last, so the item still exists while the layer lets go of it.
    std::erase_if(m_placedItems, [item](const auto& placed) { return placed.get() == item; });
    if (row > 0)
        removeUseMapinfo(row);
}

void BattleMge::removeAllUseMapitemOBJ()
{
    m_placedItems.clear();
}

void BattleMge::removeAllUseMapitem()
{
    removeAllUseMapitemOBJ();
    m_grantedItems.clear();
}

void BattleMge::setMapitemDraw(bool draw)
{
    for (MapobjFighter* object : MapobjFighter::allOnMap(UnitType::MapObject))
        object->setIsDraw(draw);
}

void BattleMge::addMoshuiobj(MapobjFighter* ink)
{
    if (ink)
        m_inks.emplace_back(ink);
}

void BattleMge::UpdateMoshuiobj()
{
    // The list is emptied first and refilled with the survivors. Ink whose count is 0 stays; at -1
    // it is closed and dropped.
    for (const auto& ink : std::exchange(m_inks, {})) {
        if (ink->updateMapPNum() < 0)
            ink->colseMoshui();
        else
            m_inks.push_back(ink);
    }
}

void BattleMge::colseAllMoshuiobj()
{
    m_inks.clear();
}

void BattleMge::onDamageMoveEnd(Node* node)
{
    if (node)
        node->removeFromParentAndCleanup();
}

void BattleMge::ondelParticleSystemImg(Node* node)
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->removeChild(node);
}
