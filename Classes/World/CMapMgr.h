#pragma once

#include "Data/Records.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Script/LuaHandler.h"

namespace KXEngine {
class KXDataTransStream;
class KXNode;
} // namespace KXEngine
class GameScene;
class ZRMainScene;

/// Owns the game scene and the map layer: enters and leaves battle maps, moves the camera and hands the layer's
/// gestures to the battle.
class CMapMgr : public engine::Object, public engine::Singleton<CMapMgr> {
public:
    /// What kind of map is up.
    struct Flags {
        /// Gestures go to the battle. Set in every kind of battle; see isPveBattle().
        bool battle = false;
        /// An instance battle has been set up.
        bool battleOpen = false;
        /// A fleet or room battle.
        bool roomPvp = false;
        bool oneOnOne = false;
        /// The shot preview shows the whole path.
        bool fullPreview = false;
    };

    CMapMgr();
    ~CMapMgr() override;

    /// Makes the game scene, once.
    bool init();
    void createGameScene();

    /// Null before init().
    GameScene* getGameScene() const { return m_gameScene; }
    /// The game scene's UI root, on which all battle controls live; null before init().
    KXNode* getUIRoot() const;
    /// The running scene's map layer.
    ZRMainScene* getMainScene() const;

    Flags& flags() { return m_flags; }
    bool getopenBattle() const { return m_flags.battleOpen; }
    /// A battle map is up, and no other person takes turns on it.
    bool isPveBattle() const;
    const KXString& mapName() const { return m_template.name; }
    /// Of the instance entered last.
    const __mapTemp__& mapTemplate() const { return m_template; }
    /// Of the map launched last; 0 before the first.
    int mapId() const;
    /// Whether the second or the third lesson's map is up.
    bool getMapSi() const;

    // Entering and leaving

    /// Starts to load a tile map; launchMapFinish() follows on a later frame. False when nothing was started.
    bool lualaunchMap(unsigned mapId, unsigned tmxNo, const char* name, unsigned value, int background = 0);
    /// Enters an instance by its index in the item processor's list.
    void getMapScreen(int index);
    void gotoMapScreen(int index) { getMapScreen(index); }
    void getPvPMapScreen();
    void getPvP_1v1_MapScreen();

    void launchMapFinish();
    void initMapInfo();
    void initPvPMapInfo();
    void pvp_1v1indfMap();
    /// The scripts call this once their own opening is over.
    void statecopyMap();
    /// Tears the battle down and empties the UI root. The layer is kept, hidden.
    void releaseObj();
    void removeLoadingCover();

    void luaSetSelectorOnLaunchMapFinish(int handler) { m_luaOnLaunchFinish.reset(handler); }
    /// The handler is kept, but touches go to the battle alone.
    void luaSetSelectorOnTouchAtMap(int handler) { m_luaOnTouch.reset(handler); }
    void processNpcInfo(KXDataTransStream*) {}

    // Camera

    /// Centres the window on a map point, as far as the map reaches.
    void initMapCenterPosition(int x, int y);
    void centerOn(engine::Point point);
    engine::Point cameraPoint() const { return m_cameraPoint; }
    /// Both centre on the last point again, after a change of scale.
    void updateCenterPosition();
    void upCenterPosition() { updateCenterPosition(); }

    enum class ScaleMode { Pulse = 0, Settle = 1 };
    void mapScale(float scale, ScaleMode mode, float seconds);
    /// 0 percent is the layer's least scale and 100 its greatest.
    void setMainScale(int percent, float seconds);
    enum class Zoom { In = 1, Out = 2 };
    /// The slight zoom that goes with a shot.
    void setGameScreenScale(Zoom direction);
    /// The deep zoom that goes with a kill skill.
    void setGameScreenScale2(Zoom direction);

    void setMainTouchAction(bool allowed);
    /// Colours the overlay that lies on the background image.
    void setBackImgColos(int grey, int alpha);
    void setTimeScale(float scale);
    /// Shakes the map.
    void mapDT();

    // Coordinates

    /// From a world point to a map point.
    engine::Point upPosToMapObjPos(engine::Point point) const;
    /// From a map point to the layer's node space.
    engine::Point getPosToMapObjPos(engine::Point point) const;
    /// Whether a cell lies outside the map.
    bool isMapSizePos(int cellX, int cellY) const;

    // Gestures, in world points

    void luaOnTouchAtMap(unsigned x, unsigned y, const char* text);
    void OnTouchAtmap(engine::Point point);
    void onDoubleclickTouchAtMap(engine::Point point);
    void onTouchMoveAtMap(engine::Point point);
    void onTouchEndMap(engine::Point point);
    void onSlideTouchAtMap(engine::Point from, engine::Point to);
    engine::Point tapPoint() const { return m_tapPoint; }

private:
    /// On the game scene, and on that image.
    static constexpr int kBackgroundTag = 30000000;
    static constexpr int kOverlayTag = 1;

    /// A zoom away from the least scale, or back to it, in even steps.
    struct StepZoom {
        float offset = 0;
        /// Negative on the way back.
        float step = 0;
        float limit = 0;
    };

    void prepareLayer();
    void createLayer();
    void showBackground(int number);
    bool enterMap(const __mapTemp__& instance, const __mapDatainfo__& map);
    void enterPvpMap();
    void startBattleMode();
    void layOutMap();
    void finishPvpSetUp(bool succeeded);
    void returnToHall();
    void clearLayer();

    KXNode* background() const;
    void scaleAndCenter(float scale, float seconds);
    StepZoom zoomBack(float step) const;
    /// False once the zoom has arrived.
    bool advanceZoom(StepZoom& zoom);
    void updateShotZoom();
    void updateKillSkillZoom();

    engine::Ref<GameScene> m_gameScene;
    engine::Ref<ZRMainScene> m_layer;
    engine::LuaHandler m_luaOnLaunchFinish;
    engine::LuaHandler m_luaOnTouch;
    Flags m_flags;
    __mapTemp__ m_template;
    engine::Point m_cameraPoint;
    engine::Point m_tapPoint;
    StepZoom m_shotZoom;
    StepZoom m_killSkillZoom;
};
