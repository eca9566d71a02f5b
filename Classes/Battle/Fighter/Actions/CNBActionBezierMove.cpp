/*
 * Flies a unit along a curve sampled in advance. The start shifts the curve to the unit and
 * collects points until the power share or the terrain ends them; each update then reports to the
 * callback and places the unit on the next point. Power and callback have to be set before the
 * start, because the number of samples and the last call are worked out there.
 */
#include "Battle/Fighter/Actions/CNBActionBezierMove.h"

#include "Battle/Fighter/CFighter.h"
#include "KX/KXMainScene.h"

#include <algorithm>
#include <cmath>

using namespace engine;

CNBActionBezierMove::CNBActionBezierMove(float seconds, const ShotCurve& curve, float sampleCount)
    : CNBActionInterval(Type::BezierMove, seconds), m_curve(curve), m_sampleCount(sampleCount)
{
}

Ref<CNBActionBezierMove> CNBActionBezierMove::create(float seconds, const ShotCurve& curve, float sampleCount)
{
    return makeRef<CNBActionBezierMove>(seconds, curve, sampleCount);
}

void CNBActionBezierMove::setPowerupNum(float power)
{
    // Capped at exactly 1, which the start compares against to add the end of the curve.
    m_power = std::min(power, 1.0f);
}

void CNBActionBezierMove::selectframeCall(Object* target, SampleCallback::Member member, float fraction)
{
    m_onSample = {target, member};
    m_lastCallFraction = fraction;
}

void CNBActionBezierMove::startWithTarget(CFighter* unit)
{
    CNBActionInterval::startWithTarget(unit);
    const Point start(std::trunc(unit->getPosition().x), std::trunc(unit->getPosition().y));
    // Shifts the stored curve itself, so one action object is good for one start only.
    for (Point& point : m_curve)
        point += start;

    // Power shortens the flight, not the spacing: 0.5 of 100 samples gives 50 points, at 0 to 0.49
    // of the curve.
    const int count = static_cast<int>(m_power * m_sampleCount);
    m_lastCallIndex = static_cast<int>(m_lastCallFraction * static_cast<float>(count));

    const KXMainScene* map = unit->getMainScene();
    for (int i = 0; i < count; ++i) {
        const Point sample = bezierPoint(m_curve, static_cast<float>(i) / m_sampleCount);
        // Returning here also leaves out the end point below, which lies beyond the obstacle.
        if (map && map->isPassMaskPos(sample))
            return;
        m_samples.push_back(sample);
    }
    if (m_power == 1)
        m_samples.push_back(m_curve.back());
}

void CNBActionBezierMove::update(float)
{
    if (m_index < std::ssize(m_samples)) {
        notify();
        // The callback may have stopped this action, so the target is read only after it.
        if (CFighter* unit = getTarget()) {
            const Point sample = m_samples[m_index++];
            unit->placeWithCamera(sample, cameraPointFor(*unit, sample));
        }
    }
    m_done = m_index >= std::ssize(m_samples);
}

Point CNBActionBezierMove::cameraPointFor(const CFighter& unit, Point sample)
{
    // Zoomed out, the camera keeps to the floor of the map and follows the flight only across, so that the view does
    // not bob with every rise and fall of a shot.
    const KXMainScene* map = unit.getMainScene();
    return map && map->getScale() < 1 ? Point(sample.x, map->getMapSize().height) : sample;
}

void CNBActionBezierMove::notify()
{
    // The call at this index is the last, as it takes the callback out of the member. With
    // fraction 0.5 of 100 samples, that is index 50.
    const bool isLast = m_lastCallFraction > 0 && m_index >= m_lastCallIndex;
    (isLast ? std::exchange(m_onSample, {}) : m_onSample)(this);
}
