#pragma once

#include "Armature/Data/AnimationData.h"

#include <span>

namespace TweenFunction {

/// Eases `t`, which runs from 0 to 1. The elastic curves take their period from `params`, the custom one its four
/// control points as x, y pairs.
float tweenTo(float t, TweenType type, std::span<const float> params = {});

} // namespace TweenFunction
