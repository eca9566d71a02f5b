#pragma once

#include "Engine/Core/Callback.h"
#include "KX/KXEngine.h"
#include "KX/KXMainScene.h"
#include "KX/KXString.h"

#include <cstdint>
#include <optional>

namespace engine {
class ActionManager;
class Scheduler;
} // namespace engine

/// Which map the layer shows.
struct _mapinfo {
    int id = 0;
    int tmxNo = 0;
    KXString name;
    int value = 0;
};

/// The map layer: a tile map with its units, which turns touches into taps, drags, pans and pinches.
///
/// Map points count y down from the top of the map; a node for the point (x, y) stands at (x, map height - y).
class ZRMainScene : public KXMainScene {
public:
    static constexpr int kTag = 90000;

    using LaunchCallback = engine::Callback<>;
    /// These take world points.
    using PointCallback = engine::Callback<engine::Point>;
    using SlideCallback = engine::Callback<engine::Point, engine::Point>;

    ZRMainScene();
    ~ZRMainScene() override;

    const _mapinfo& getMapInfo() const { return m_mapInfo; }
    void setMapInfo(const _mapinfo& info) { m_mapInfo = info; }
    bool getIsLaunchMapFinish() const { return m_launchFinished; }
    void setIsLaunchMapFinish(bool finished) { m_launchFinished = finished; }
    void didFinishLaunching() override;
    void didLaunchingError() override;

    /// Between a map point and this layer's node space; it is its own inverse.
    engine::Point flipMapY(engine::Point point) const;

    // Camera

    float getMinScale() const { return m_maxScale * kMinScaleFactor; }
    float getMaxScale() const { return m_maxScale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    /// Takes a map point multiplied by the layer's scale.
    void setMapCenter(int x, int y);
    /// Moves the layer back so that it covers the window.
    void mapinitdt();
    /// Shakes the map.
    void mapDT();
    /// Slows or hurries the whole game.
    void setTimeScale(float scale);

    // Gestures

    /// Whether the player may pan and pinch.
    bool getIsTouchAction() const { return m_touchAction; }
    void setIsTouchAction(bool allowed) { m_touchAction = allowed; }
    /// While set, the touch neither pans nor zooms, and its end is reported; that also clears the flag.
    void setAimingTouch(bool aiming) { m_aimingTouch = aiming; }
    bool isAimingTouch() const { return m_aimingTouch; }

    void setSelectorOnFinishLaunching(Object* target, LaunchCallback::Member member) { m_onLaunch = {target, member}; }
    void setSelectorOnLaunchingError(Object* target, LaunchCallback::Member member)
    {
        m_onLaunchError = {target, member};
    }
    void setSelectorOnTouchAtMap(Object* target, PointCallback::Member member) { m_onTap = {target, member}; }
    void setDoubleclickTouchAtMap(Object* target, PointCallback::Member member) { m_onDoubleTap = {target, member}; }
    void setSlideTouchAtMap(Object* target, SlideCallback::Member member) { m_onSlide = {target, member}; }
    void setTouchMoveAtMap(Object* target, PointCallback::Member member) { m_onMove = {target, member}; }
    void setTouchEndMap(Object* target, PointCallback::Member member) { m_onRelease = {target, member}; }

    /// These two take a world point.
    void onTouchAtMap(const engine::Point& point) override;
    void onDoubleclickTouchAtMap(engine::Point point);
    /// These three take view points.
    void onTouchMoveAtMap(engine::Point point);
    void onTouchEndMap(engine::Point point);
    void onSlideTouchAtMap(engine::Point from, engine::Point to);
    /// Raises the tap of the touch that began last.
    void updateTouchPos();

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override;

    /// From now on the map is drawn at most once in that time.
    void setdelaytTime(int milliseconds);
    void draw() override;

private:
    static constexpr float kMinScaleFactor = 0.7f;

    /// The touch under way. Its points are view points.
    struct Gesture {
        engine::Point pressPoint;
        /// None when a widget took the beginning of the touch.
        std::optional<engine::Point> lastPoint;
        bool dragging = false;
        std::int64_t lastStillMs = 0;
        bool pinching = false;
        float pinchDistance = 0;
    };

    engine::Size scaledMapSize() const;
    void pinch(engine::Point first, engine::Point second);
    void moveFinger(engine::Point location);
    bool mayPan() const;
    void endAim(engine::Point location);

    _mapinfo m_mapInfo;
    bool m_launchFinished = false;
    bool m_touchAction = false;
    bool m_aimingTouch = false;
    float m_maxScale = 0;
    Gesture m_gesture;

    LaunchCallback m_onLaunch;
    LaunchCallback m_onLaunchError;
    PointCallback m_onTap;
    PointCallback m_onDoubleTap;
    PointCallback m_onMove;
    PointCallback m_onRelease;
    SlideCallback m_onSlide;

    int m_redrawDelayMs = 0;
    std::int64_t m_lastRedrawMs = 0;

    engine::Ref<engine::Scheduler> m_scheduler;
    engine::Ref<engine::ActionManager> m_actionManager;
};

/// The map layer of the running scene, or null. After a battle it is still there, hidden and empty.
ZRMainScene* getRunningMainScene();
