#pragma once

#include "Engine/Core/Geometry.h"

/// The pose of a bone, key frame or skin: where it stands relative to its parent, and its colour.
struct BaseData {
    float x = 0;
    float y = 0;
    int zOrder = 0;
    /// Radians. A plain rotation has skewX = -skewY.
    float skewX = 0;
    float skewY = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Whole turns added on the way to this pose.
    float tweenRotate = 0;

    /// The channels are wider than bytes because a difference of two poses may be negative.
    bool usesColor = false;
    int alpha = 255;
    int red = 255;
    int green = 255;
    int blue = 255;

    /// Becomes what must be added to `from` to reach `to`. With `limit`, skews take the shorter way round.
    /// A difference that has carried colour once keeps doing so, which brings a tinted bone back to white.
    void subtract(const BaseData& from, const BaseData& to, bool limit);

    void setColor(engine::Color color);
    engine::Color getColor() const { return {red, green, blue, alpha}; }
};
