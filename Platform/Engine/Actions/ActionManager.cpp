/*
 * Keeps one list of running actions and steps them at each update. Removing only empties an entry,
 * so indices hold while actions start and stop others mid-loop; the sweep at the end drops the
 * empty ones.
 */
#include "Engine/Actions/ActionManager.h"

#include "Engine/Actions/Action.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::add(Node& node, Action& action)
{
    m_entries.push_back({&node, &action});
}

void ActionManager::remove(const Action& action)
{
    const auto entry = std::ranges::find(m_entries, &action, [](const Entry& e) { return e.action.get(); });
    if (entry != m_entries.end())
        entry->action.reset();
}

void ActionManager::update(float elapsed)
{
    // The count is fixed beforehand, so actions added meanwhile first step next time.
    for (std::size_t index = 0, count = m_entries.size(); index < count; ++index) {
        const Ref<Action> action = m_entries[index].action;
        if (!action || !m_entries[index].node->isRunning())
            continue;

        // Keeps the node alive should its own action remove it.
        const Ref<Node> node = m_entries[index].node;
        action->step(elapsed);
        if (m_entries[index].action && action->isDone())
            node->stopAction(action);
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.action; });
}

} // namespace engine
