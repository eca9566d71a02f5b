/*
 * Takes the unit's alpha from 255 down to 0 with the fraction.
 */
#include "Battle/Fighter/Actions/CNBActionFadeOut.h"

#include "Battle/Fighter/CFighter.h"

void CNBActionFadeOut::update(float fraction)
{
    if (getTarget())
        getTarget()->setColor({255, 255, 255, static_cast<int>((1 - fraction) * 255)});
}
