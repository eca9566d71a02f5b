#pragma once

#include "Engine/Scene/Node.h"

#include <vector>

/// Every node of that class in a tree, its root included, parents first.
template <class Widget> std::vector<Widget*> allOf(engine::Node& root)
{
    std::vector<Widget*> found;
    if (auto* widget = dynamic_cast<Widget*>(&root))
        found.push_back(widget);
    for (engine::Node* child : root.children()) {
        const std::vector<Widget*> below = allOf<Widget>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
