/*
 * Starts an action on its first advance, then steps it in the same call.
 */
#include "Battle/Fighter/Actions/CNBAction.h"

void CNBAction::advance(CFighter* unit, float elapsed)
{
    if (!m_target)
        startWithTarget(unit);
    step(elapsed);
}
