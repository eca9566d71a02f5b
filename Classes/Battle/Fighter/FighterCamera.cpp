/*
 * Pans the map view to this fighter in small frame steps, and runs a slow-motion ramp back to
 * normal speed. A pan passes from method to method by timers: the start is stored, a pause
 * follows, steps run until arrival, and after a second pause m_afterPan is called. The ramp uses a
 * timer of its own.
 */
#include "Battle/Fighter/CFighter.h"

#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Engine/Scene/Director.h"
#include "World/CMapMgr.h"

#include <algorithm>

using namespace engine;

namespace {

/// The pause before and after a pan.
constexpr float kPanPause = 0.03f;
/// The most that a pan moves in one frame.
constexpr Point kPanSpeed{70, 10};
constexpr int kPanArrival = 6;

} // namespace

void CFighter::setMoveFighterPos(Point from)
{
    m_panPoint = from;
    scheduleOnce(&CFighter::onTimeMoveFighter, kPanPause);
}

void CFighter::onTimeMoveFighter()
{
    schedule(&CFighter::setMoveFighterPosUp);
}

void CFighter::setMoveFighterPosUp()
{
    if (wholeDistance(m_panPoint, getPosition()) < kPanArrival) {
        m_panPoint = getPosition();
        unschedule(&CFighter::setMoveFighterPosUp);
        scheduleOnce(&CFighter::onTimeMoveEnd, kPanPause);
    } else {
        const Point way = getPosition() - m_panPoint;
        // Each axis is capped separately: with (200, 4) left to go, this frame moves (70, 4).
        m_panPoint += {std::clamp(way.x, -kPanSpeed.x, kPanSpeed.x), std::clamp(way.y, -kPanSpeed.y, kPanSpeed.y)};
    }
    CMapMgr::getSingleton()->centerOn(m_panPoint);
}

void CFighter::onTimeMoveEnd()
{
    // Emptied before the call, so the callback can store a new m_afterPan.
    std::exchange(m_afterPan, {})(this);
}

void CFighter::openTimeScaleMap(float scale)
{
    m_timeScale = scale;
    Novicebattle::getSingleton()->jueji2ShowNode();
    schedule(&CFighter::TimeScaleMap, 0.06f);
}

void CFighter::TimeScaleMap()
{
    CMapMgr::getSingleton()->setTimeScale(m_timeScale);
    m_timeScale += 0.1f;
    if (m_timeScale < 0.2f)
        return;
    CMapMgr::getSingleton()->setBackImgColos(0, 0);
    BattleMge::getSingleton()->setMapitemDraw(true);
    director().scheduler().setTimeScale(1);
    unschedule(&CFighter::TimeScaleMap);
}
