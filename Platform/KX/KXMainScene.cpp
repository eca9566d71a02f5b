/*
 * Shows a tile map with elements on it and turns touches into clicks on them. launchMap() only
 * notes the path; finishLaunch() loads the map later and reports through one of two virtual
 * members. Elements are started when added and cleaned up when removed or when the scene ends. A
 * touch goes from world to view to map coordinates before elementAt() looks for its target.
 */
#include "KX/KXMainScene.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"

#include <cmath>

namespace KXEngine {

using namespace engine;

namespace {

/// The cell along one axis; -1 for anything that lies outside every map.
int cellAt(float coordinate, float cellSize)
{
    const float cell = coordinate / cellSize;
    // The test comes before the cast, which would turn -0.3 into cell 0. It also fails for NaN, as
    // from 0 / 0 when there is no map and so no cell size.
    return cell >= 0 && cell < INT16_MAX ? static_cast<int>(cell) : -1;
}

} // namespace

KXMainScene::KXMainScene()
{
    Layer::setTouchEnabled(true);
}

KXMainScene::~KXMainScene()
{
    // Elements are cleaned up while m_self still leads here; only then is it cleared for whoever
    // holds it longer.
    for (KXSceneElement* element : m_elements.getVector())
        element->cleanup();
    *m_self = nullptr;
}

void KXMainScene::launchMap(const KXString& path)
{
    m_mapFile = path;
    // Not through schedule(), which would wait for the layer to be in the running scene.
    director().scheduler().addOnce(this, &KXMainScene::finishLaunch);
}

void KXMainScene::finishLaunch()
{
    setMap(KXTileMap::load(m_mapFile.str()));
    if (m_map)
        didFinishLaunching();
    else
        didLaunchingError();
}

void KXMainScene::didFinishLaunching()
{
    m_onLaunched.call();
}

void KXMainScene::didLaunchingError()
{
    logError("cannot launch the map %s", m_mapFile.getData());
}

void KXMainScene::setMap(KXTileMap* map)
{
    m_map = map;
    if (map)
        setContentSize(map->getSize());
}

bool KXMainScene::isPassMaskPos(const Point& mapPoint) const
{
    // Without a map every point is blocked, whereas isObjectMaskPos() finds no object anywhere.
    return !m_map ||
           m_map->isBlocked(cellAt(mapPoint.x, getCellSize().width), cellAt(mapPoint.y, getCellSize().height));
}

bool KXMainScene::isObjectMaskPos(const Point& mapPoint) const
{
    return m_map && m_map->hasObject(cellAt(mapPoint.x, getCellSize().width), cellAt(mapPoint.y, getCellSize().height));
}

Point KXMainScene::screenPointToMapPoint(const Point& viewPoint) const
{
    const Point local = convertToNodeSpace(director().flipY(viewPoint));
    // On a map 640 high, a point at 600 in the layer is 40 below the map's top.
    return {local.x, getMapSize().height - local.y};
}

void KXMainScene::addElement(KXSceneElement* element)
{
    if (!element || isContainElement(element))
        return;
    m_elements.add(element);
    // The scene is set before startup(), so the element can already use it there.
    element->setMainScene(this);
    element->startup();
}

void KXMainScene::addElement(KXSceneElement* element, int sortKey)
{
    if (!element || isContainElement(element))
        return;
    element->setSortKey(sortKey);
    // Names the class to bypass virtual dispatch: a subclass's override of the one-argument form
    // is not called from here.
    KXMainScene::addElement(element);
}

void KXMainScene::removeElement(KXSceneElement* element)
{
    if (!isContainElement(element))
        return;
    element->retain();
    element->autorelease(); // elements remove themselves from inside their own members
    m_elements.remove(element);
    // The element has left the array by now, so a removeElement() from inside cleanup() returns at
    // once.
    element->cleanup();
}

void KXMainScene::removeAllElements()
{
    for (KXSceneElement* element : m_elements.getVector())
        removeElement(element);
}

KXSceneElement* KXMainScene::elementAt(const Point& mapPoint) const
{
    for (KXSceneElement* element : m_elements.getVector()) {
        if (!element->getFrameRect().isEmpty() && element->getFrameRect().contains(mapPoint))
            return element;
    }
    return nullptr;
}

void KXMainScene::touchesBegan(TouchSet& touches)
{
    if (const Touch* touch = touches.any()) {
        setCurTouchPoint(touch->viewLocation);
        onTouchAtMap(touch->location);
    }
}

void KXMainScene::onTouchAtMap(const Point& worldPoint)
{
    // flipY() turns the world point into the view point that screenPointToMapPoint() expects,
    // which flips it back itself.
    if (KXSceneElement* element = elementAt(screenPointToMapPoint(director().flipY(worldPoint))))
        element->click();
}

void KXMainScene::draw()
{
    if (m_map) {
        // A scene without a map does not get here and leaves the flag set for the next one that
        // has a map.
        if (std::exchange(s_need_to_reflash_map_texture, false))
            m_map->reloadTextures();
        m_map->draw(m_slowBackground);
    }
    if (m_onlyDrawMap)
        return;
    m_elements.forEach([](KXSceneElement* element) {
        if (element->getVisibled())
            element->draw();
    });
}

} // namespace KXEngine
