/*
 * Reuses the straight move, with its terrain and object checks, for an offset that is the same
 * wherever the unit starts.
 */
#pragma once

#include "Battle/Fighter/Actions/CNBActionMoveTo.h"

/// A straight move by an offset.
class CNBActionMoveBy : public CNBActionMoveTo {
public:
    CNBActionMoveBy() : CNBActionMoveTo(Type::MoveBy) {}

    static engine::Ref<CNBActionMoveBy> create(float seconds, engine::Point offset);

private:
    engine::Point wayTo(engine::Point offset, engine::Point) const override { return offset; }
};
