/*
 * Holds the position in the child list by which the sequence is judged done; with no children, 0
 * >= 0 ends it at once.
 */
#pragma once

#include "Battle/Fighter/Actions/CNBActionGroup.h"

/// Runs its children one after the other.
class CNBActionSequence : public CNBActionGroup {
public:
    CNBActionSequence() : CNBActionGroup(Type::Sequence) {}

    static engine::Ref<CNBActionSequence> create(Children children = {});

    void step(float elapsed) override;
    bool isDone() override { return m_index >= m_children.size(); }

private:
    std::size_t m_index = 0;
};
