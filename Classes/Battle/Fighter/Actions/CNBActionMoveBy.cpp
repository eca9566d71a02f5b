/*
 * Builds a move whose stored point is an offset.
 */
#include "Battle/Fighter/Actions/CNBActionMoveBy.h"

engine::Ref<CNBActionMoveBy> CNBActionMoveBy::create(float seconds, engine::Point offset)
{
    const auto move = engine::makeRef<CNBActionMoveBy>();
    move->initWithDuration(seconds, offset);
    return move;
}
