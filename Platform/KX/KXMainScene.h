#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXSceneElement.h"
#include "KX/KXSortArray.h"
#include "KX/KXString.h"
#include "KX/KXTileMap.h"

namespace KXEngine {

/// Set after the GL context was re-created; the next map to be drawn reloads its textures and clears it.
inline bool s_need_to_reflash_map_texture = false;

/// The layer that shows a tile map, then its elements by ascending sort key, then its children. Touch is enabled.
///
/// Map coordinates count from the map's top left, y down: the map point (x, y) is (x, map height - y) in the layer.
class KXMainScene : public engine::Layer {
public:
    KXMainScene();
    ~KXMainScene() override;

    // The map

    /// Loads a TMX file on a later frame, and then calls one of the two members below: the caller can cover the screen
    /// after this call and uncover it when told. A second call before that replaces the first. Elements stay.
    void launchMap(const KXString& path);
    /// The base calls the Lua handler, without arguments.
    virtual void didFinishLaunching();
    /// The base logs it. There is no map afterwards.
    virtual void didLaunchingError();
    void luaSetSelectorOnLaunchMapFinish(int handler) { m_onLaunched.reset(handler); }

    const KXString& getMapFile() const { return m_mapFile; }
    KXTileMap* getMap() const { return m_map; }
    void setMap(KXTileMap* map);
    /// In points; both are 0 without a map. A cell is a tile.
    engine::Size getMapSize() const { return m_map ? m_map->getSize() : engine::Size(); }
    engine::Size getCellSize() const { return m_map ? m_map->getTileSize() : engine::Size(); }

    /// True where nothing can pass, which includes everywhere outside the map.
    bool isPassMaskCell(int column, int row) const { return !m_map || m_map->isBlocked(column, row); }
    bool isPassMaskPos(const engine::Point& mapPoint) const;
    bool isObjectMaskPos(const engine::Point& mapPoint) const;
    /// From view coordinates, y down, as in Touch::viewLocation.
    engine::Point screenPointToMapPoint(const engine::Point& viewPoint) const;

    // Elements

    /// Keeps the element, becomes its main scene and starts it. Ignores null and an element that is here already.
    virtual void addElement(KXSceneElement* element);
    /// The same, with a sort key that holds until the element next moves.
    virtual void addElement(KXSceneElement* element, int sortKey);
    /// Cleans the element up; it lives until the end of the frame. Ignores one that is not here.
    void removeElement(KXSceneElement* element);
    void removeAllElements();
    bool isContainElement(const KXSceneElement* element) const { return m_elements.contains(element); }
    /// Never null.
    const KXSortArray<KXSceneElement>* arrayOfElement() const { return &m_elements; }
    /// The first element whose frame, which must not be empty, contains the map point.
    KXSceneElement* elementAt(const engine::Point& mapPoint) const;

    // Touch and drawing

    /// In view coordinates.
    const engine::Point& getCurTouchPoint() const { return m_touchPoint; }
    void setCurTouchPoint(const engine::Point& viewPoint) { m_touchPoint = viewPoint; }
    /// Notes the touch point and raises onTouchAtMap().
    void touchesBegan(engine::TouchSet& touches) override;
    /// A tap, in world coordinates. The base clicks the element under it.
    virtual void onTouchAtMap(const engine::Point& worldPoint);

    /// Whether the elements are left out.
    bool getOnlyDrawMap() const { return m_onlyDrawMap; }
    void setOnlyDrawMap(bool only) { m_onlyDrawMap = only; }
    /// See KXTileMap::draw().
    bool getSlowBackgroud() const { return m_slowBackground; }
    void setSlowBackgroud(bool slow) { m_slowBackground = slow; }

    void draw() override;

private:
    friend class KXSceneElement;

    void finishLaunch();

    /// How elements know their scene, so that those which have left it learn of its end too.
    const std::shared_ptr<KXMainScene*> m_self = std::make_shared<KXMainScene*>(this);
    KXString m_mapFile;
    engine::Ref<KXTileMap> m_map;
    KXSortArray<KXSceneElement> m_elements;
    engine::LuaHandler m_onLaunched;
    engine::Point m_touchPoint;
    bool m_onlyDrawMap = false;
    bool m_slowBackground = false;
};

} // namespace KXEngine
