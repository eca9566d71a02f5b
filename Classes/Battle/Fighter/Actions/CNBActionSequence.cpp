/*
 * Steps the current child until it is done, then stops it and goes on to the next within the same
 * step.
 */
#include "Battle/Fighter/Actions/CNBActionSequence.h"

engine::Ref<CNBActionSequence> CNBActionSequence::create(Children children)
{
    const auto sequence = engine::makeRef<CNBActionSequence>();
    sequence->initWithActions(children);
    return sequence;
}

void CNBActionSequence::step(float elapsed)
{
    while (getTarget() && !isDone()) {
        const std::size_t index = m_index;
        const engine::Ref<CNBActionInterval> child = m_children[index];
        if (!child->isDone()) {
            child->advance(getTarget(), elapsed);
            return;
        }
        child->stop();
        // A nested step during stop() may already have moved the index on; the maximum keeps it
        // from going back.
        m_index = std::max(m_index, index + 1);
    }
}
