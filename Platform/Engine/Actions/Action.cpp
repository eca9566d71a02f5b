/*
 * Turns elapsed time into fractions and shares them out among the parts of composite actions. step
 * adds up the time and calls update with a fraction; a sequence or spawn turns that back into
 * seconds and updates its parts directly, without their own step. A part's update may run code
 * that stops or restarts the composite around it, which is why the loops keep looking at the
 * targets.
 */
#include "Engine/Actions/Action.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Far below a frame, and above what rounding adds up to in a long action.
constexpr double kTolerance = 1e-4;

float fractionOf(double time, float duration)
{
    // At a duration of 0 the first test already holds at time 0, so nothing is divided by it.
    return time + kTolerance >= duration ? 1 : static_cast<float>(std::max(time, 0.0) / duration);
}

/// At its last update a composite finishes all its parts, whatever rounding left over.
double timeAt(float fraction, float duration)
{
    return fraction >= 1 ? std::numeric_limits<double>::infinity() : static_cast<double>(fraction) * duration;
}

} // namespace

void FiniteTimeAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

void FiniteTimeAction::step(float elapsed)
{
    m_elapsed += elapsed;
    const float fraction = fractionOf(m_elapsed, m_duration);
    // Set before update, which may restart the action and so clear the flag for its new run.
    m_done = fraction >= 1;
    update(fraction);
}

CompositeAction::CompositeAction(const std::vector<FiniteTimeAction*>& parts)
{
    std::ranges::remove_copy(parts, std::back_inserter(m_parts), nullptr);
}

void CompositeAction::stop()
{
    IntervalAction::stop();
    for (const auto& part : m_parts)
        part->stop();
}

SequenceAction::SequenceAction(const std::vector<FiniteTimeAction*>& parts) : CompositeAction(parts)
{
    for (const auto& part : m_parts)
        setDuration(getDuration() + part->getDuration());
}

void SequenceAction::startWithTarget(Node* target)
{
    CompositeAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
    m_currentStartTime = 0;
    ++m_runs;
}

void SequenceAction::update(float fraction)
{
    const double time = timeAt(fraction, getDuration());
    // A part may stop the sequence, which clears the target, or start it again, which the target
    // alone would not show; the run count does.
    const auto interrupted = [this, run = m_runs] { return !target() || run != m_runs; };

    while (m_current < m_parts.size() && !interrupted()) {
        FiniteTimeAction& part = *m_parts[m_current];
        if (!std::exchange(m_currentStarted, true))
            part.startWithTarget(target());
        if (interrupted())
            return;

        // With parts of 1 and 2 seconds, a fraction of 0.5 is 1.5 seconds: the first part gets 1
        // and is stopped, the second is started and gets 0.25.
        const float partFraction = fractionOf(time - m_currentStartTime, part.getDuration());
        part.update(partFraction);
        if (partFraction < 1 || interrupted())
            return;

        part.stop();
        m_currentStartTime += part.getDuration();
        m_currentStarted = false;
        ++m_current;
    }
}

SpawnAction::SpawnAction(const std::vector<FiniteTimeAction*>& parts) : CompositeAction(parts)
{
    for (const auto& part : m_parts)
        setDuration(std::max(getDuration(), part->getDuration()));
}

void SpawnAction::startWithTarget(Node* target)
{
    CompositeAction::startWithTarget(target);
    m_partsStarted = false;
}

void SpawnAction::update(float fraction)
{
    const bool starting = !std::exchange(m_partsStarted, true);
    for (const auto& part : m_parts) {
        // If an earlier part stopped the spawn, the rest are not started.
        if (starting && target())
            part->startWithTarget(target());
        // Finished parts have been stopped and have no target.
        if (!part->target())
            continue;

        const float partFraction = fractionOf(timeAt(fraction, getDuration()), part->getDuration());
        part->update(partFraction);
        if (partFraction >= 1)
            part->stop();
    }
}

} // namespace engine
