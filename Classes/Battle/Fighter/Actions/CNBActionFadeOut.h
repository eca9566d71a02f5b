#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"

/// Fades the unit's frame animations out.
class CNBActionFadeOut : public CNBActionInterval {
public:
    explicit CNBActionFadeOut(float seconds = 0) : CNBActionInterval(Type::FadeOut, seconds) {}

    void update(float fraction) override;
};
