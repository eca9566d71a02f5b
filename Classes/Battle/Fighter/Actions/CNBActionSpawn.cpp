/*
 * Starts the children together and steps them in turn, dropping those that are done, while
 * isDone() looks at what remains.
 */
#include "Battle/Fighter/Actions/CNBActionSpawn.h"

#include "Battle/Fighter/Actions/CNBActionPlayLayerAnimation.h"

#include <algorithm>

engine::Ref<CNBActionSpawn> CNBActionSpawn::create(Children children)
{
    const auto spawn = engine::makeRef<CNBActionSpawn>();
    spawn->initWithActions(children);
    return spawn;
}

void CNBActionSpawn::startWithTarget(CFighter* unit)
{
    CNBActionGroup::startWithTarget(unit);
    for (const auto& child : m_children)
        child->startWithTarget(unit);
}

void CNBActionSpawn::step(float elapsed)
{
    // Walks a copy, because erasing from m_children would upset the loop.
    for (const auto& child : std::vector(m_children)) {
        if (!getTarget())
            return;
        if (child->isDone()) {
            child->stop();
            child->setParent(nullptr);
            std::erase(m_children, child);
        } else {
            child->step(elapsed);
        }
    }
}

bool CNBActionSpawn::isDone()
{
    // An empty list counts as done. A looping animation beside another kind of action does not,
    // until step() has erased that other one.
    return std::ranges::all_of(m_children, [](const auto& child) {
        const auto* animation = dynamic_cast<const CNBActionPlayLayerAnimation*>(child.get());
        return animation && animation->isLooping();
    });
}
