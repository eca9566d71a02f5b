#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"

#include <initializer_list>
#include <vector>

/// An action made of others.
class CNBActionGroup : public CNBActionInterval {
public:
    using Children = std::initializer_list<engine::Ref<CNBActionInterval>>;

    ~CNBActionGroup() override;

    /// The list ends at its first null.
    void initWithActions(Children children);
    void addAction(CNBActionInterval* child);

    void stop() override;

protected:
    using CNBActionInterval::CNBActionInterval;

    std::vector<engine::Ref<CNBActionInterval>> m_children;
};
