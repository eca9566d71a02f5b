#pragma once

#include "Engine/Scene/Node.h"

#include <algorithm>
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

/// The first of those that has the tag, or null.
template <class Widget> Widget* withTag(engine::Node& root, int tag)
{
    const std::vector<Widget*> widgets = allOf<Widget>(root);
    const auto found = std::ranges::find(widgets, tag, &Widget::getTag);
    return found != widgets.end() ? *found : nullptr;
}
