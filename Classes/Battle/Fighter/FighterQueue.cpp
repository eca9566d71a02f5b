/*
 * Runs a unit's actions one after another: the queue functions append them, and actionScheduler
 * advances the front one each frame until it is done. StartAction and stopAction schedule and
 * unschedule that work, and m_queueFrozen also halts a loop that is already running. The order of
 * the calls is therefore the order of play.
 */
#include "Battle/Fighter/CFighter.h"

#include "Battle/Fighter/Actions/CNBActionCallFunc.h"
#include "Battle/Fighter/Actions/CNBActionDelayTime.h"
#include "Battle/Fighter/Actions/CNBActionMoveTo.h"
#include "Battle/Fighter/Actions/CNBActionPlayerArmature.h"

#include <algorithm>

using namespace engine;

void CFighter::addAction(CNBAction* action)
{
    if (action)
        m_actions.emplace_back(action);
}

void CFighter::addAction(CNBAction* action, int tag)
{
    if (action)
        action->setTag(tag);
    addAction(action);
}

void CFighter::queueDelay(float seconds)
{
    addAction(CNBActionDelayTime::create(seconds));
}

void CFighter::queueMove(float seconds, Point point)
{
    addAction(CNBActionMoveTo::create(seconds, point));
}

void CFighter::queuePose(int pose)
{
    addAction(CNBActionPlayerArmature::create(pose));
}

void CFighter::queueCall(ActionCallback::Member member)
{
    addAction(CNBActionCallFunc::create(this, member));
}

CNBAction* CFighter::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(m_actions, tag, [](const auto& action) { return action->getTag(); });
    return found != m_actions.end() ? found->get() : nullptr;
}

void CFighter::removeAllActions()
{
    // The queue is emptied before the first stop, so whatever a stop adds goes into the new queue
    // and cannot upset this loop.
    for (const auto& action : std::exchange(m_actions, {}))
        action->stop();
}

void CFighter::StartAction()
{
    m_queueFrozen = false;
    schedule(&CFighter::actionScheduler);
}

void CFighter::stopAction()
{
    m_queueFrozen = true;
    unschedule(&CFighter::actionScheduler);
}

void CFighter::actionScheduler(float elapsed)
{
    // Actions call out, and the callee may empty or freeze the queue, run it again or take this unit off the map.
    const Ref<CFighter> keepAlive(this);
    while (!m_queueFrozen && !m_actions.empty()) {
        const Ref<CNBAction> action = m_actions.front();
        const bool done = action->isDone();
        // isDone may have changed the queue, so start over with whatever is in front now.
        if (m_actions.empty() || m_actions.front() != action)
            continue;
        if (!done) {
            action->advance(this, elapsed);
            // Cleared before the call, so it runs once and can set its own successor.
            std::exchange(m_afterStep, {})();
            return;
        }
        m_actions.pop_front();
        action->stop();
        // The frame's time is not handed on: the next action begins with 0 seconds.
        elapsed = 0;
    }
}
