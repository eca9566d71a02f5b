/*
 * Maps a linear position to an eased one. tweenTo() answers the special types itself and sends the
 * rest to applyFamily(), which derives the family and its variant from the place of the type in
 * the enumeration. Each family is written only as its slow start; the other variants are computed
 * from it. Nothing is stored between calls.
 */
#include "Armature/Playback/TweenFunction.h"

#include <array>
#include <cmath>

using engine::kPi;

namespace {

/// A family's curve that starts slowly. The curve that ends slowly is its mirror image, and in-out joins the two.
using EaseIn = float (*)(float t, float period);

// applyFamily() casts a remainder to this type, so the order has to match that of the variants
// within TweenType.
enum class Ease { In, Out, InOut };
constexpr int kEasesPerFamily = 3;

constexpr float kDefaultPeriod = 0.3f;
constexpr float kDefaultInOutPeriod = 0.45f;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float sine(float t, float)
{
    return 1 - std::cos(t * kPi / 2);
}

template <int Exponent> float power(float t, float)
{
    float result = 1;
    for (int i = 0; i < Exponent; ++i)
        result *= t;
    return result;
}

float exponential(float t, float)
{
    // At 0 this is 2^-10, about 0.001, and not 0, which is why tweenTo() treats that end
    // separately.
    return std::exp2(10 * (t - 1));
}

float circular(float t, float)
{
    // Beyond 1 the root would be taken of a negative number: t = 1.1 leaves -0.21.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}

float elastic(float t, float period)
{
    return exponential(t, period) * std::cos((t - 1) * 2 * kPi / period);
}

float back(float t, float overshoot)
{
    // Negative at first, which is the backing movement: with kOvershoot, t = 0.5 gives about
    // -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float bounce(float t, float)
{
    constexpr float kSpan = 2.75f;
    struct Hop {
        float end, middle, depth;
    };
    constexpr std::array<Hop, 4> kHops{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}}};

    // Time runs backwards, so t = 1 is the top of the highest hop. t = 0.5 gives 1.375, which
    // falls in the second hop: 0.25 - 0.125 * 0.125 = 0.234375.
    const float time = (1 - t) * kSpan;
    const Hop* hop = kHops.data();
    // The last hop also takes any time past its end, so the search cannot leave the table.
    while (hop != &kHops.back() && time >= hop->end)
        ++hop;
    return hop->depth - (time - hop->middle) * (time - hop->middle);
}

constexpr std::array<EaseIn, 10> kFamilies{sine,        power<2>, power<3>, power<4>, power<5>,
                                           exponential, circular, elastic,  back,     bounce};

float bezier(float t, std::span<const float> points)
{
    constexpr std::size_t kCoordinates = 8;
    if (points.size() < kCoordinates)
        return t;
    const float u = 1 - t;
    // Uses only the y values of the points, with t directly as the curve's parameter. A list that
    // is too short leaves t as it is.
    return u * u * u * points[1] + 3 * t * u * u * points[3] + 3 * t * t * u * points[5] + t * t * t * points[7];
}

/// The period of an elastic curve or the overshoot of a backing one; the other families take no shape.
float shapeOf(EaseIn family, Ease ease, std::span<const float> params)
{
    if (family == back)
        return ease == Ease::InOut ? kInOutOvershoot : kOvershoot;
    if (params.empty())
        return kDefaultPeriod;
    // A period of 0 stands for the default and is never passed on, since elastic() divides by it.
    if (params[0] != 0)
        return params[0];
    return ease == Ease::InOut ? kDefaultInOutPeriod : kDefaultPeriod;
}

float applyFamily(float t, TweenType type, std::span<const float> params)
{
    // The type 4 places after SineIn has family 4 / 3 = 1, power<2>, and variant 4 % 3 = 1, Out.
    // The order of kFamilies must therefore follow TweenType.
    const int number = static_cast<int>(type) - static_cast<int>(TweenType::SineIn);
    const EaseIn family = kFamilies[number / kEasesPerFamily];
    const auto ease = static_cast<Ease>(number % kEasesPerFamily);
    const float shape = shapeOf(family, ease, params);

    if (ease == Ease::In)
        return family(t, shape);
    if (ease == Ease::Out)
        return 1 - family(1 - t, shape);
    // Each half is the curve at double speed and half height. With power<2>, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return t < 0.5f ? family(2 * t, shape) / 2 : 1 - family(2 - 2 * t, shape) / 2;
}

} // namespace

float TweenFunction::tweenTo(float t, TweenType type, std::span<const float> params)
{
    // The curves that only approach their ends are pinned to them.
    switch (type) {
    case TweenType::Custom:
        return bezier(t, params);
    case TweenType::Linear:
        return t;
    case TweenType::ExponentialIn:
        return t == 0 ? t : applyFamily(t, type, params) - 0.001f;
    case TweenType::ExponentialOut:
    case TweenType::ElasticIn:
    case TweenType::ElasticOut:
    case TweenType::ElasticInOut:
        return t == 0 || t == 1 ? t : applyFamily(t, type, params);
    default:
        const bool known = type >= TweenType::SineIn && type <= TweenType::BounceInOut;
        // A type outside the families becomes SineInOut, which keeps the index into kFamilies
        // within range.
        return applyFamily(t, known ? type : TweenType::SineInOut, params);
    }
}
