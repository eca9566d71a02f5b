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
    void remove(Node& node, Action& action);

    std::vector<Ref<Action>> m_actions;
};

} // namespace engine
