#pragma once

#include "Battle/Fighter/Actions/CNBActionGroup.h"

/// Runs its children side by side, until only looping animations are left.
class CNBActionSpawn : public CNBActionGroup {
public:
    CNBActionSpawn() : CNBActionGroup(Type::Spawn) {}

    static engine::Ref<CNBActionSpawn> create(Children children = {});

    void startWithTarget(CFighter* unit) override;
    void step(float elapsed) override;
    bool isDone() override;
};
