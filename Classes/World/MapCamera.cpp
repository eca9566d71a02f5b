/*
 * Aims the camera at a map point and changes the map layer's scale, either through an action or
 * step by step on a timer. The camera point is kept in unscaled map units, so a change of scale
 * has to be followed by updateCenterPosition, which places the layer anew from the stored point.
 * scaleAndCenter and advanceZoom use the layer unchecked and leave that test to their callers.
 */
#include "World/CMapMgr.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "UI/Core/KXNode.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

#include <algorithm>

using namespace engine;

void CMapMgr::initMapCenterPosition(int x, int y)
{
    if (!m_layer)
        return;
    m_cameraPoint = {x, y};
    const Point scaled = m_cameraPoint * m_layer->getScale();
    m_layer->setMapCenter(static_cast<int>(scaled.x), static_cast<int>(scaled.y));

    // The background slides by as much as it is wider than the window while the camera crosses the map.
    Node* image = background();
    const float mapWidth = m_layer->getMapSize().width;
    if (!image || mapWidth <= 0)
        return;
    // An image 1400 wide in a window of 1000 overflows by 400; with the camera a quarter of the
    // way across the map it stands at x = -100.
    const float overflow = image->getScale() * image->getContentSize().width - director().winSize().width;
    if (overflow > 0)
        image->setPositionX(-overflow * std::clamp(m_cameraPoint.x / mapWidth, 0.0f, 1.0f));
}

void CMapMgr::centerOn(Point point)
{
    // The camera follows shots, and the server's numbers can send one anywhere.
    static constexpr float kFarthest = 1'000'000;
    // Converting a float beyond the range of int is undefined, so the clamp comes before the cast.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -kFarthest, kFarthest)); };
    initMapCenterPosition(whole(point.x), whole(point.y));
}

void CMapMgr::updateCenterPosition()
{
    centerOn(m_cameraPoint);
}

void CMapMgr::scaleAndCenter(float scale, float seconds)
{
    m_layer->runAction(act::sequence({act::scaleTo(seconds, scale), act::call([this] { updateCenterPosition(); })}));
}

void CMapMgr::mapScale(float scale, ScaleMode mode, float seconds)
{
    if (!m_layer || !m_layer->getMap())
        return;
    // The floor keeps the map at least as high as the window: 1280 high in a window of 640, it
    // goes no lower than 0.5. Pulse then uses the value as a factor on the present scale and
    // settles at the greatest scale, while the other branch takes it as the target.
    scale = std::max(scale, director().winSize().height / m_layer->getMapSize().height);
    if (mode == ScaleMode::Pulse)
        m_layer->runAction(act::sequence({act::scaleBy(0.05f, scale), act::scaleTo(0.05f, m_layer->getMaxScale())}));
    else if (scale != m_layer->getScale())
        scaleAndCenter(scale, seconds);
}

void CMapMgr::setMainScale(int percent, float seconds)
{
    if (!m_layer)
        return;
    const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    scaleAndCenter(std::lerp(m_layer->getMinScale(), m_layer->getMaxScale(), share), seconds);
}

void CMapMgr::setGameScreenScale(Zoom direction)
{
    if (!m_layer)
        return;
    m_shotZoom = direction == Zoom::In ? StepZoom{0, 0.05f, 0.15f} : zoomBack(0.05f);
    schedule(&CMapMgr::updateShotZoom, 0.01f);
}

void CMapMgr::setGameScreenScale2(Zoom direction)
{
    if (!m_layer)
        return;
    // Offsets count from the least scale, so zooming in starts there whatever the present scale
    // is.
    m_killSkillZoom = direction == Zoom::In ? StepZoom{0, 0.1f, 0.8f} : zoomBack(0.65f);
    schedule(&CMapMgr::updateKillSkillZoom, 0.02f);
}

CMapMgr::StepZoom CMapMgr::zoomBack(float step) const
{
    return {m_layer->getScale() - m_layer->getMinScale(), -step, 0};
}

void CMapMgr::updateShotZoom()
{
    if (!advanceZoom(m_shotZoom))
        unschedule(&CMapMgr::updateShotZoom);
}

void CMapMgr::updateKillSkillZoom()
{
    if (!advanceZoom(m_killSkillZoom))
        unschedule(&CMapMgr::updateKillSkillZoom);
}

bool CMapMgr::advanceZoom(StepZoom& zoom)
{
    zoom.offset += zoom.step;
    // The last step sets the limit itself, so an overshoot never shows. Zooming back from 0.8
    // above the least scale by 0.65 gives 0.15, then -0.5, which becomes 0.
    const bool arrived = zoom.step > 0 ? zoom.offset > zoom.limit : zoom.offset <= zoom.limit;
    m_layer->setScale(m_layer->getMinScale() + (arrived ? zoom.limit : zoom.offset));
    updateCenterPosition();
    return !arrived;
}

void CMapMgr::setMainTouchAction(bool allowed)
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->setIsTouchAction(allowed);
}

KXNode* CMapMgr::background() const
{
    return m_gameScene ? dynamic_cast<KXNode*>(m_gameScene->getChildByTag(kBackgroundTag)) : nullptr;
}

void CMapMgr::setBackImgColos(int grey, int alpha)
{
    KXNode* image = background();
    if (KXNode* overlay = image ? image->getChildByTag(kOverlayTag) : nullptr)
        overlay->setBackgroundColor({grey, grey, grey, alpha});
}

void CMapMgr::setTimeScale(float scale)
{
    if (m_layer)
        m_layer->setTimeScale(scale);
}

void CMapMgr::mapDT()
{
    if (m_layer)
        m_layer->mapDT();
}
