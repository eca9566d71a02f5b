/*
 * Works out the difference between two poses, which can then be added in part or in full to the
 * first one.
 */
#include "Armature/Data/BaseData.h"

namespace {

constexpr float kTurn = 2 * engine::kPi;

float shorterWay(float angle)
{
    // One turn is enough for two skews that each lie within -π..π, as they differ by at most 2π. A
    // difference of 270 degrees becomes -90.
    if (angle > engine::kPi)
        return angle - kTurn;
    return angle < -engine::kPi ? angle + kTurn : angle;
}

} // namespace

void BaseData::subtract(const BaseData& from, const BaseData& to, bool limit)
{
    x = to.x - from.x;
    y = to.y - from.y;
    scaleX = to.scaleX - from.scaleX;
    scaleY = to.scaleY - from.scaleY;
    skewX = to.skewX - from.skewX;
    skewY = to.skewY - from.skewY;
    if (limit) {
        skewX = shorterWay(skewX);
        skewY = shorterWay(skewY);
    }
    // Added after the shortening, which would otherwise cut whole turns away. The opposite signs
    // keep a plain rotation plain: one turn adds 2π to skewX and takes 2π from skewY.
    skewX += to.tweenRotate * kTurn;
    skewY -= to.tweenRotate * kTurn;

    usesColor = usesColor || from.usesColor || to.usesColor;
    // Without colour the channels must be 0 and not their default of 255, so that adding the
    // difference changes nothing.
    alpha = usesColor ? to.alpha - from.alpha : 0;
    red = usesColor ? to.red - from.red : 0;
    green = usesColor ? to.green - from.green : 0;
    blue = usesColor ? to.blue - from.blue : 0;
}

void BaseData::setColor(engine::Color color)
{
    red = color.r;
    green = color.g;
    blue = color.b;
    alpha = color.a;
}
