#pragma once

#include "Armature/Lookface/Direction.h"
#include "KX/KXAnimation.h"

/// Finds the frame animations of battle units. They are autoreleased, or null when there is none.
class ZrLookfaceParser {
public:
    struct AnimationId {
        unsigned group = 0;
        unsigned index = 0;
        bool operator==(const AnimationId&) const = default;
    };

    static KXAnimation* getAnimationByIndex(unsigned group, unsigned index,
                                            EnumFrameAnchor anchor = EnumFrameAnchorFoot);
    static KXAnimation* getAnimationByLookfaceAndIndex(unsigned lookface, int direction, dirAction action = 1);
    static AnimationId battleAnimationId(unsigned lookface, int direction, dirAction action);
};
