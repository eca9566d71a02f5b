/*
 * Keeps the water current that bends shots, and passes updates on to flow zones and rising blocks.
 * A turn's current is drawn from the plan by round number, or set outright in PvP, and stays in
 * m_current, where the path calculations read it until it is replaced or reset.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Objects/MapobjFighter.h"

void BattleMge::UpdatefolwData()
{
    m_current = m_currentPlan.draw(m_progress.round);
    // The draw above replaces the old current even with the plan disabled; only the display
    // depends on the flag.
    if (m_currentPlan.enabled)
        BattleUIMge::getSingleton()->showFlowNode(m_current.kind);
}

void BattleMge::setFlowAttackData(Facing facing, float& distance, float& y2, float& y3, float& y4) const
{
    m_current.bend(facing, distance, y2, y3, y4);
}

void BattleMge::UpdatefolwMove(Facing facing, int& samples) const
{
    samples = m_current.adjustSamples(facing, samples);
}

void BattleMge::setPvP_folwData(int kind, int strength)
{
    m_current = {kind, strength};
    BattleUIMge::getSingleton()->showFlowNode(kind);
}

void BattleMge::remove_FolwData()
{
    m_currentPlan.enabled = false;
    m_current = {};
    BattleUIMge::getSingleton()->setFolwImg(CurrentKind::None);
}

void BattleMge::upMapobjFlow(const CFighter* except)
{
    for (MapobjFighter* object : MapobjFighter::allOnMap(UnitType::MapObject)) {
        if (object != except && object->objectInfo().kind == MapObjectKind::FlowZone)
            object->UpdateFlowPos();
    }
}

void BattleMge::updateMoveBoxobj()
{
    for (MapobjFighter* object : MapobjFighter::allOnMap(UnitType::MapObject)) {
        if (object->objectInfo().kind == MapObjectKind::RisingBlock)
            object->movebox_Update4();
    }
}
