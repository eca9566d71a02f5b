/*
 * The rectangle and transform operations that need the math library. Rectangle results are
 * computed as four edges and then turned into origin and size by one helper.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Crossed edges give size 0: intersecting x 0..10 with 20..30 yields left 20, right 10 and so
// width 0. NaN stays NaN, because std::max returns its first argument when the comparison fails.
Rect between(float left, float bottom, float right, float top)
{
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

} // namespace

float Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const
{
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

Rect Rect::intersected(const Rect& other) const
{
    return between(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                   std::min(maxY(), other.maxY()));
}

Rect Affine::apply(const Rect& rect) const
{
    // All four corners are needed, since under rotation or skew any of them can be the outermost.
    const Point p = apply(rect.origin);
    const Point q = apply(Point(rect.maxX(), rect.minY()));
    const Point r = apply(Point(rect.minX(), rect.maxY()));
    const Point s = apply(Point(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return between(left, bottom, right, top);
}

Affine Affine::inverted() const
{
    const float determinant = a * d - b * c;
    // For scaling(2, 4) the determinant is 8 and k is 1/8, which gives a = 0.5 and d = 0.25.
    const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
