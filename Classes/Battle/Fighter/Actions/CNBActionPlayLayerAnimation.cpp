/*
 * Lends a unit's display to a set of layered animations. The start records what the unit shows and
 * which handlers it has, then installs its own layers; stop() puts the record back. In between,
 * isDone() watches for frame changes, and the display's end handler marks a non-looping action as
 * done and moves the queue on.
 */
#include "Battle/Fighter/Actions/CNBActionPlayLayerAnimation.h"

#include "Battle/Fighter/CFighter.h"

using namespace engine;

namespace {

/// The three of the eight directions that point leftward.
bool isMirrored(Facing facing)
{
    const int direction = static_cast<int>(facing);
    return direction == 2 || direction == 4 || direction == 6;
}

} // namespace

Ref<CNBActionPlayLayerAnimation> CNBActionPlayLayerAnimation::create(LayerAnimations layers, bool loop, float fps)
{
    const auto action = makeRef<CNBActionPlayLayerAnimation>();
    action->initWithAnimations(std::move(layers), loop, fps);
    return action;
}

void CNBActionPlayLayerAnimation::initWithAnimations(LayerAnimations layers, bool loop, float fps)
{
    m_layers = std::move(layers);
    m_loop = loop;
    m_fps = fps;
}

void CNBActionPlayLayerAnimation::selectframeCall(Object* target, FrameCallback::Member member)
{
    m_onFrame = {target, member};
    // Frame 0 counts as already seen, so the first call comes with the first change away from it.
    m_lastFrame = 0;
}

void CNBActionPlayLayerAnimation::startWithTarget(CFighter* unit)
{
    CNBActionInterval::startWithTarget(unit);
    // Has to be taken before the group is cleared and the handlers are replaced, or stop() would
    // have nothing to restore.
    m_before = {unit->displayLayers(),           unit->getDisplayUseAnimationGroup(), unit->getDisplayFps(),
                unit->getTargetOnDisplayBegin(), unit->getSelectorOnDisplayBegin(),   unit->getTargetOnDisplayEnd(),
                unit->getSelectorOnDisplayEnd()};

    unit->clearAnimationGroup();
    unit->setDisplayUseAnimationGroup(true);
    unit->setDisplayFps(m_fps);
    if (!m_loop) {
        unit->setSelectorOnDisplayBegin(nullptr, nullptr);
        // The unit now points at this action, so stop() must run before the action goes away. A
        // looping one leaves the unit's handlers in place.
        unit->setSelectorOnDisplayEnd(this, &CNBActionPlayLayerAnimation::onPlayAnimationCompleted);
    }
    for (const auto& layer : m_layers)
        unit->setAnimationForDisplay(layer->getLayerId(), layer->getGroupId(), layer->getAnimationId(),
                                     EnumFrameAnchorCenter);
    unit->setTransMirror(isMirrored(unit->getDirection()));
    unit->setColor(Color::white());

    // Without a layer the display's clock stands still, and would never report the end.
    m_done = unit->displayLayers().empty();
}

void CNBActionPlayLayerAnimation::stop()
{
    // The target is cleared at the end, so a second stop() does not restore again over whatever
    // the unit shows by then.
    if (CFighter* unit = getTarget()) {
        // Removes this action's layers first, so that only the recorded ones remain. Those go back
        // anchored at the foot, whereas the action's own were centred.
        unit->clearAnimationGroup();
        unit->setDisplayUseAnimationGroup(m_before.usesGroup);
        unit->setDisplayFps(m_before.fps);
        unit->setSelectorOnDisplayBegin(m_before.beginTarget, m_before.onBegin);
        unit->setSelectorOnDisplayEnd(m_before.endTarget, m_before.onEnd);
        for (const KXRole::DisplayLayer& layer : m_before.layers)
            unit->setAnimationForDisplay(layer.id, layer.group, layer.index, EnumFrameAnchorFoot);
    }
    m_done = true;
    CNBActionInterval::stop();
}

bool CNBActionPlayLayerAnimation::isDone()
{
    // Polled here because the queue asks before each step. Several frames passed between two
    // questions give one call.
    if (m_onFrame && getTarget()) {
        const int frame = getTarget()->getCurrentFrameIndex();
        // The new frame is stored before the call, so a callback that leads back here does not
        // fire again for the same frame.
        if (std::exchange(m_lastFrame, frame) != frame)
            m_onFrame();
    }
    // Read after the callback, which may have stopped the action and thereby set it to done.
    return m_done && !m_loop;
}

void CNBActionPlayLayerAnimation::onPlayAnimationCompleted()
{
    m_done = true;
    // Lets the next action begin in this same frame, rather than leaving the finished animation on
    // show until the next one.
    doStepZero();
}
