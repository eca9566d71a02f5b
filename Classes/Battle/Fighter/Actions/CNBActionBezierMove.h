#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"
#include "Battle/Shot/ShotPath.h"
#include "Engine/Core/Callback.h"

#include <vector>

/// Moves the unit along a curve that is relative to where it starts, by one sample a frame whatever the duration. The
/// path is cut short before the first sample in the terrain.
class CNBActionBezierMove : public CNBActionInterval {
public:
    using SampleCallback = engine::Callback<CNBAction*>;

    CNBActionBezierMove(float seconds, const ShotCurve& curve, float sampleCount);

    static engine::Ref<CNBActionBezierMove> create(float seconds, const ShotCurve& curve, float sampleCount);

    /// The share of the curve that is flown, at most 1.
    void setPowerupNum(float power);
    /// Calls the member before each sample; with a fraction above 0, only up to that share of the flight.
    void selectframeCall(Object* target, SampleCallback::Member member, float fraction = -1);

    /// Of the whole curve.
    float sampleCount() const { return m_sampleCount; }
    int sampleIndex() const { return m_index; }

    void startWithTarget(CFighter* unit) override;
    void update(float fraction) override;
    bool isDone() override { return m_done; }

private:
    static engine::Point cameraPointFor(const CFighter& unit, engine::Point sample);
    void notify();

    ShotCurve m_curve;
    float m_sampleCount;
    float m_power = 1;
    std::vector<engine::Point> m_samples;
    int m_index = 0;
    bool m_done = false;

    SampleCallback m_onSample;
    float m_lastCallFraction = -1;
    int m_lastCallIndex = 0;
};
