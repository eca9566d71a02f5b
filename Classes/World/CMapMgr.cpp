#include "World/CMapMgr.h"

#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "KX/KXMessageCenter.h"
#include "Net/CommandId.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

using namespace engine;

CMapMgr::CMapMgr()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::NpcInfo, this, &CMapMgr::processNpcInfo);
}

CMapMgr::~CMapMgr()
{
    if (KXMessageCenter* center = KXMessageCenter::existingSingleton())
        center->unregistCommandForTarget(this);
    if (m_layer) {
        m_layer->removeAllElements();
        m_layer->removeAllChildrenWithCleanup();
        m_layer->removeFromParentAndCleanup();
    }
}

bool CMapMgr::init()
{
    createGameScene();
    return true;
}

void CMapMgr::createGameScene()
{
    if (!m_gameScene)
        m_gameScene = GameScene::create();
}

KXNode* CMapMgr::getUIRoot() const
{
    return m_gameScene ? m_gameScene->getUINode() : nullptr;
}

ZRMainScene* CMapMgr::getMainScene() const
{
    return getRunningMainScene();
}

bool CMapMgr::isPveBattle() const
{
    return m_flags.battle && !PVPBattle::isMatchRunning();
}

int CMapMgr::mapId() const
{
    return m_layer ? m_layer->getMapInfo().id : 0;
}

bool CMapMgr::getMapSi() const
{
    return mapId() == LessonMap::Second || mapId() == LessonMap::Third;
}

Point CMapMgr::upPosToMapObjPos(Point point) const
{
    return m_layer ? m_layer->flipMapY(m_layer->convertToNodeSpace(point)) : point;
}

Point CMapMgr::getPosToMapObjPos(Point point) const
{
    return m_layer ? m_layer->flipMapY(point) : point;
}

bool CMapMgr::isMapSizePos(int cellX, int cellY) const
{
    const KXTileMap* map = m_layer ? m_layer->getMap() : nullptr;
    return !map || cellX < 0 || cellY < 0 || cellX >= map->getColumns() || cellY >= map->getRows();
}

void CMapMgr::luaOnTouchAtMap(unsigned x, unsigned y, const char*)
{
    OnTouchAtmap({x, y});
}

void CMapMgr::OnTouchAtmap(Point point)
{
    m_tapPoint = point;
    if (m_flags.battle)
        BattleMge::getSingleton()->clickToPoint(point);
}

void CMapMgr::onDoubleclickTouchAtMap(Point point)
{
    if (m_flags.battle)
        BattleMge::getSingleton()->doubleclickToPoint(point);
}

void CMapMgr::onTouchMoveAtMap(Point point)
{
    if (m_flags.battle)
        BattleMge::getSingleton()->TouchMoveAtMapToPoint(point);
}

void CMapMgr::onTouchEndMap(Point point)
{
    if (m_flags.battle)
        BattleMge::getSingleton()->TouchEndMapToPoint(point);
}

void CMapMgr::onSlideTouchAtMap(Point from, Point to)
{
    if (m_flags.battle)
        BattleMge::getSingleton()->slideToPoint(from, to);
}
