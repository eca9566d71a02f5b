#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the actions of nodes, in the order in which they were started. Schedule update() to drive it.
class ActionManager : public Object {
public:
    ActionManager();
    ~ActionManager() override;

    void update(float elapsed);

private:
    friend class Node;

    void add(Node& node, Action& action);
    void remove(const Action& action);

    struct Entry {
        Node* node;
        /// Null once stopped, until the list is next swept.
        Ref<Action> action;
    };

    std::vector<Entry> m_entries;
};

} // namespace engine
