/*
 * Runs one armature pose or named movement as an action. startWithTarget() notes the remembered
 * pose and starts the new one, isDone() waits for the clock or for up(), and stop() undoes what
 * the start set up.
 */
#include "Battle/Fighter/Actions/CNBActionPlayerArmature.h"

#include "Battle/Fighter/CFighter.h"

using namespace engine;

CNBActionPlayerArmature::CNBActionPlayerArmature(bool timed, float seconds)
    : CNBActionInterval(Type::PlayerArmature, seconds), m_timed(timed)
{
}

Ref<CNBActionPlayerArmature> CNBActionPlayerArmature::create(int pose, bool timed, float seconds)
{
    const auto action = makeRef<CNBActionPlayerArmature>(timed, seconds);
    action->m_pose = pose;
    return action;
}

Ref<CNBActionPlayerArmature> CNBActionPlayerArmature::createWithName(std::string name, bool timed, float seconds)
{
    const auto action = makeRef<CNBActionPlayerArmature>(timed, seconds);
    action->m_name = std::move(name);
    return action;
}

void CNBActionPlayerArmature::startWithTarget(CFighter* unit)
{
    CNBActionInterval::startWithTarget(unit);
    if (!m_timed)
        unit->setSelectorActionOnDisplayEnd(this, &CNBActionPlayerArmature::up);

    // Read before playing, since an unremembered pose resets the unit's remembered pose to None.
    m_poseBefore = unit->rememberedPose();
    if (m_name.empty())
        unit->setPlayArmatureAction(m_pose, false);
    else
        unit->playWithName(m_name.c_str());
}

void CNBActionPlayerArmature::stop()
{
    if (CFighter* unit = getTarget()) {
        if (!m_timed)
            unit->setSelectorActionOnDisplayEnd(nullptr, nullptr);
        // Playing with `remember` false has left None as the remembered pose, so the old one, say
        // Stand, is not skipped as already playing.
        if (m_name.empty())
            unit->setPlayArmatureAction(m_poseBefore);
    }
    CNBActionInterval::stop();
}

bool CNBActionPlayerArmature::isDone()
{
    return m_timed ? CNBActionInterval::isDone() : m_finished;
}
