/*
 * Runs an action's clock and passes the elapsed share to update().
 */
#include "Battle/Fighter/Actions/CNBActionInterval.h"

#include "Battle/Fighter/CFighter.h"

void CNBActionInterval::initWithDuration(float seconds)
{
    m_duration = seconds;
    m_elapsed = 0;
}

void CNBActionInterval::step(float elapsed)
{
    m_elapsed += elapsed;
    // A duration of 0 takes the second branch, so nothing is divided by it.
    update((m_elapsed < m_duration ? m_elapsed / m_duration : 1) * getSpeed());
}

void CNBActionInterval::doStepZero()
{
    // Held, since a step may drop the unit or the action.
    const engine::Ref<CFighter> unit(getTarget());
    for (engine::Ref<CNBActionInterval> action(this); action; action = action->m_parent)
        action->step(0);
    if (unit)
        unit->actionScheduler(0);
}
