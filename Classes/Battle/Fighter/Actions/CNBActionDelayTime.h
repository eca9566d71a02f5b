/*
 * Holds up whatever follows it for some seconds, leaving the inherited clock to decide when it is
 * done.
 */
#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"

class CNBActionDelayTime : public CNBActionInterval {
public:
    explicit CNBActionDelayTime(float seconds) : CNBActionInterval(Type::DelayTime, seconds) {}

    static engine::Ref<CNBActionDelayTime> create(float seconds)
    {
        return engine::makeRef<CNBActionDelayTime>(seconds);
    }
};
