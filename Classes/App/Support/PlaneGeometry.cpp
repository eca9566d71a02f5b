/*
 * Turns directions into points and points into directions. The functions in degrees share
 * wholeDirection() and polar(), while IsInFan() rests on GetRadian(), which keeps the fractions of
 * its coordinates. Nothing is stored between calls.
 */
#include "App/Support/PlaneGeometry.h"

#include <cmath>
#include <numbers>

using namespace engine;
using std::numbers::pi;

namespace {

/// Radians, between the points' whole-number coordinates.
double wholeDirection(const Point& from, const Point& to)
{
    // Adding 0 turns -0 into 0, which atan2 would tell apart.
    return std::atan2(double{std::trunc(to.y)} - std::trunc(from.y) + 0.0,
                      double{std::trunc(to.x)} - std::trunc(from.x) + 0.0);
}

Point polar(const Point& origin, double radians, int distance)
{
    return origin + Point(distance * std::cos(radians), distance * std::sin(radians));
}

} // namespace

float getAngle(const Point& from, const Point& to)
{
    // The reversed direction lies above -180 and at most 180, so adding 180 gives the range above
    // 0: straight right is 180 + 180 = 360, and equal points give 180.
    return static_cast<float>(wholeDirection(to, from) * 180 / pi + 180);
}

Point getAnglePoint(int degrees, int distance, const Point& origin)
{
    return polar(origin, degrees * pi / 180, distance);
}

Point getAnglePoint2(const Point& target, int distance, const Point& origin)
{
    return polar(origin, wholeDirection(origin, target), distance);
}

float GetRadian(float x1, float y1, float x2, float y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double distance = std::hypot(dx, dy);
    // Equal points and NaN fail this test, which keeps the division below away from 0.
    if (!(distance > 0 && dx <= distance))
        return 0;
    const double fromUpright = std::asin(dx / distance);
    return static_cast<float>(dy > 0 ? pi / 2 - fromUpright : fromUpright + 3 * pi / 2);
}

bool IsInFan(const Point& axis, const Point& apex, int /*unused*/, int degrees, const Point& point)
{
    if (point == apex || axis == apex)
        return true;
    const double apart =
        std::abs(GetRadian(apex.x, apex.y, point.x, point.y) - GetRadian(apex.x, apex.y, axis.x, axis.y));
    const double halfWidth = degrees * pi / 360;
    // The second test handles directions on both sides of the x axis: with 60 degrees, 350 and 10
    // are 340 apart, which passes 360 - 30 = 330.
    return apart <= halfWidth || apart >= 2 * pi - halfWidth;
}

Point getPosOnTwoPosline(const Point& /*a*/, const Point& /*b*/, int /*distance*/)
{
    return {};
}
