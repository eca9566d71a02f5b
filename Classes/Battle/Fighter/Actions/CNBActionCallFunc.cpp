/*
 * Calls a member function from within isDone(), which the queue asks before each step. Without a
 * frame the call comes on the first question, even before the start; with one, it waits until the
 * action runs and the armature gets there.
 */
#include "Battle/Fighter/Actions/CNBActionCallFunc.h"

#include "Battle/Fighter/CFighter.h"

engine::Ref<CNBActionCallFunc> CNBActionCallFunc::create(Object* target, Call::Member member, int frame)
{
    const auto call = engine::makeRef<CNBActionCallFunc>();
    call->initWithTarget(target, member, frame);
    return call;
}

void CNBActionCallFunc::initWithTarget(Object* target, Call::Member member, int frame)
{
    m_call = {target, member};
    m_frame = frame;
}

void CNBActionCallFunc::startWithTarget(CFighter* unit)
{
    CNBActionInterval::startWithTarget(unit);
    // A frame past the end would never be reached: 30 in a 12-frame movement becomes 11.
    if (m_frame > 0)
        m_frame = std::min(m_frame, unit->getRoleFramesCount() - 1);
}

bool CNBActionCallFunc::isDone()
{
    if (m_frame > 0 && (!getTarget() || getTarget()->getCurrentFrameIndex() < m_frame))
        return false;
    // Forgotten first: the callee may run the queue again, which asks this action once more.
    std::exchange(m_call, {})();
    return true;
}
