/*
 * Places the map layer in the window and turns raw touches into the callbacks registered by the
 * map manager. touchesBegan starts a fresh m_gesture, moves update it, and the end or cancellation
 * of the touch resets it. One finger reports its moves and may pan, two may pinch, and
 * m_aimingTouch holds back both until endAim reports the release. The layer's actions run on its
 * own action manager, driven by a scheduler below the director's.
 */
#include "World/ZRMainScene.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Director.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kDragThreshold = 40;
constexpr int kSlideMs = 999;
/// The map pans only this close to its least or its greatest scale.
constexpr float kPanScaleTolerance = 0.1f;

Point wholePoint(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

/// Along one axis, where the layer stands when `at` is in the middle of the window, as far as the map reaches.
float centeredOffset(float at, float mapLength, float windowLength)
{
    // With a window of 1000 and a map of 3000, a point at 400 gives 0, one at 1200 gives -700, and
    // one at 2800 gives -2000, where the far edge meets the window's.
    const float half = windowLength / 2;
    if (at < half)
        return 0;
    return at + half >= mapLength ? windowLength - mapLength : half - at;
}

// For the same lengths an offset of 20 becomes 0 and -2500 becomes -2000. A map shorter than the
// window ends up at their difference: 800 in 1000 gives 200.
float coveringOffset(float offset, float mapLength, float windowLength)
{
    return std::max(std::min(offset, 0.0f), windowLength - mapLength);
}

} // namespace

ZRMainScene* getRunningMainScene()
{
    Scene* scene = director().runningScene();
    return scene ? dynamic_cast<ZRMainScene*>(scene->getChildByTag(ZRMainScene::kTag)) : nullptr;
}

ZRMainScene::ZRMainScene() : m_scheduler(makeRef<Scheduler>()), m_actionManager(makeRef<ActionManager>())
{
    director().scheduler().add(m_scheduler, &Scheduler::update);
    m_scheduler->add(m_actionManager, &ActionManager::update);
    setActionManager(m_actionManager);
}

ZRMainScene::~ZRMainScene()
{
    // Members are destroyed before the base class, so the base lets go of the action manager while
    // this object still holds it.
    setActionManager(nullptr);
}

void ZRMainScene::didFinishLaunching()
{
    m_onLaunch();
    KXMainScene::didFinishLaunching();
}

void ZRMainScene::didLaunchingError()
{
    // The base class goes first because the callback may empty and hide this layer.
    KXMainScene::didLaunchingError();
    m_onLaunchError();
}

Point ZRMainScene::flipMapY(Point point) const
{
    return {point.x, getMapSize().height - point.y};
}

Size ZRMainScene::scaledMapSize() const
{
    return getMapSize() * getScale();
}

void ZRMainScene::setMapCenter(int x, int y)
{
    const Size map = scaledMapSize();
    const Size window = director().winSize();
    // Map points count down from the top and node positions up from the bottom, so y is turned
    // over within the scaled height: 300 on a map 2000 high becomes 1700.
    setPosition(centeredOffset(static_cast<float>(x), map.width, window.width),
                centeredOffset(map.height - static_cast<float>(y), map.height, window.height));
}

void ZRMainScene::mapinitdt()
{
    const Size map = scaledMapSize();
    const Size window = director().winSize();
    setPosition(coveringOffset(getPositionX(), map.width, window.width),
                coveringOffset(getPositionY(), map.height, window.height));
}

void ZRMainScene::mapDT()
{
    struct Jolt {
        float seconds;
        float offset;
    };
    constexpr Jolt kJolts[] = {{0.04f, 5}, {0.04f, -5}, {0.03f, 3}, {0.03f, -3}, {0.03f, 0}};
    constexpr int kRepeats = 3;

    mapinitdt();
    // Also ends a zoom under way, which would otherwise go on during the shake.
    stopAllActions();
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < kRepeats; ++i) {
        // The position is read while the list is built, before anything moves, so the jolts all
        // start from one resting place and do not add up. The three rounds take 0.51 seconds.
        for (const Jolt& jolt : kJolts)
            steps.push_back(act::moveTo(jolt.seconds, getPosition() + Point(0, jolt.offset)));
    }
    steps.push_back(act::call([this] { mapinitdt(); }));
    runAction(act::sequence(steps));
}

void ZRMainScene::setTimeScale(float scale)
{
    director().scheduler().setTimeScale(scale);
}

void ZRMainScene::onTouchAtMap(const Point& point)
{
    m_onTap(wholePoint(point));
}

void ZRMainScene::onDoubleclickTouchAtMap(Point point)
{
    m_onDoubleTap(wholePoint(point));
}

void ZRMainScene::onTouchMoveAtMap(Point point)
{
    m_onMove(wholePoint(director().flipY(point)));
}

void ZRMainScene::onTouchEndMap(Point point)
{
    m_onRelease(wholePoint(director().flipY(point)));
}

void ZRMainScene::onSlideTouchAtMap(Point from, Point to)
{
    m_onSlide(director().flipY(from), director().flipY(to));
}

void ZRMainScene::updateTouchPos()
{
    onTouchAtMap(director().flipY(m_gesture.pressPoint));
}

void ZRMainScene::touchesBegan(TouchSet& touches)
{
    m_gesture = {};
    if (touches.empty())
        return;
    const Point location = touches.any()->viewLocation;
    setCurTouchPoint(location);
    m_gesture.pressPoint = location;
    m_gesture.lastPoint = location;
    // The tap is raised on the press, not on the release, and only for a single finger.
    if (touches.size() == 1)
        updateTouchPos();
}

void ZRMainScene::touchesMoved(TouchSet& touches)
{
    if (touches.size() == 1)
        moveFinger(touches[0].viewLocation);
    else if (touches.size() > 1 && m_touchAction && !m_aimingTouch)
        pinch(touches[0].location, touches[1].location);
}

void ZRMainScene::pinch(Point first, Point second)
{
    m_gesture.pinching = true;
    const float distance = (first - second).length();
    // Zero stands for no distance yet, so the first move of a pinch only records one. After that
    // the scale follows the ratio: from 200 to 220 apart, 0.8 becomes 0.88.
    const float previous = std::exchange(m_gesture.pinchDistance, distance);
    if (previous == 0)
        return;
    const float scale = std::clamp(getScale() * distance / previous, getMinScale(), getMaxScale());
    runAction(
        act::sequence({act::scaleTo(0.03f, scale), act::call([] { CMapMgr::getSingleton()->upCenterPosition(); })}));
}

void ZRMainScene::moveFinger(Point location)
{
    const Point travelled = location - m_gesture.pressPoint;
    if (std::abs(travelled.x) > kDragThreshold || std::abs(travelled.y) > kDragThreshold)
        m_gesture.dragging = true;
    // The time stands still once the finger has gone past the threshold, even if it comes back.
    // touchesEnded measures the length of a slide from it.
    if (!m_gesture.dragging)
        m_gesture.lastStillMs = gameClock::milliseconds();
    setCurTouchPoint(location);
    onTouchMoveAtMap(location);

    if (!mayPan())
        return;
    // mayPan has made sure that lastPoint holds a value.
    const Point moved = location - *std::exchange(m_gesture.lastPoint, location);
    // View points count y downwards and the layer's position upwards, hence the minus.
    setPosition(getPosition() + Point(moved.x, -moved.y));
    mapinitdt();
}

bool ZRMainScene::mayPan() const
{
    // With a greatest scale of 1 and a least of 0.7, a scale of 0.75 or 0.95 pans and 0.85 does
    // not.
    const bool atLimit = std::abs(getScale() - getMaxScale()) <= kPanScaleTolerance ||
                         std::abs(getScale() - getMinScale()) <= kPanScaleTolerance;
    return m_gesture.lastPoint && m_touchAction && !m_aimingTouch && !m_gesture.pinching && atLimit;
}

void ZRMainScene::touchesEnded(TouchSet& touches)
{
    // A widget may have eaten the release, but an aim has to end all the same.
    if (touches.empty())
        return touchesCancelled(touches);

    // The gesture is reset before any callback runs; the slide test below works on the copy.
    const Gesture gesture = std::exchange(m_gesture, {});
    const Point location = touches.any()->viewLocation;
    // A click on an element ends the handling, so no slide follows it. During an aim the element
    // is passed over, and the release goes to the aim.
    if (KXSceneElement* element = elementAt(screenPointToMapPoint(location)); element && !m_aimingTouch)
        return element->click();

    endAim(location);
    if (gesture.dragging && gameClock::milliseconds() - gesture.lastStillMs <= kSlideMs)
        onSlideTouchAtMap(gesture.pressPoint, location);
}

void ZRMainScene::touchesCancelled(TouchSet&)
{
    m_gesture = {};
    endAim(getCurTouchPoint());
}

void ZRMainScene::endAim(Point location)
{
    // The flag is cleared before the report, so one aim is reported once even if the callback
    // leads back here.
    if (std::exchange(m_aimingTouch, false))
        onTouchEndMap(location);
}

// The wait starts now, so the next drawing is a full delay away; 0 lets every call draw.
void ZRMainScene::setdelaytTime(int milliseconds)
{
    m_redrawDelayMs = milliseconds;
    m_lastRedrawMs = gameClock::milliseconds();
}

void ZRMainScene::draw()
{
    const std::int64_t now = gameClock::milliseconds();
    if (now - m_lastRedrawMs < m_redrawDelayMs)
        return;
    m_lastRedrawMs = now;
    KXMainScene::draw();
}
