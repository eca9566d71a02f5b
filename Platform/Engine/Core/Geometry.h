/*
 * Small value types for 2D positions, extents, rectangles, transforms and colors. A rectangle
 * stores its origin and size and derives its far edges from them. Transforms map points directly
 * and rectangles by way of their corners, and they chain in the order in which they are applied.
 * Most operations are constexpr and return a new value, leaving their operands unchanged.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// Lets the constructors below accept mixed integers and floating-point values, as in {0, 2.5f},
// without narrowing errors.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Implicit, so that functions can take or return a bare {x, y}.
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Exact comparison without tolerance: points that differ by rounding are unequal, and one
    // holding NaN does not equal itself.
    bool operator==(const Point&) const = default;

    float length() const;
};

/// The point at `t`, from 0 to 1, of a cubic Bezier curve.
constexpr Point bezier(Point start, Point control1, Point control2, Point end, float t)
{
    // The four weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 only the start
    // counts, at 1 only the end.
    const float s = 1 - t;
    return start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + end * (t * t * t);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;

    // Measured from the extent's own corner; Rect::center() adds the origin.
    constexpr Point center() const { return {width / 2, height / 2}; }
};

// Nothing normalizes a negative size: minX() then exceeds maxX(), and contains() finds no point
// inside.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    // Written as a negation so that a NaN size counts as empty, along with zero and negative ones.
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    bool operator==(const Rect&) const = default;

    /// Edges count as inside, here and in intersects().
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const
    {
        // Two ranges meet when each starts no later than the other ends. For x ranges 0..10 and
        // 10..20 this holds, although intersected() then has width 0 and is empty.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    Rect united(const Rect& other) const;
    /// Has size 0 where the two do not meet.
    Rect intersected(const Rect& other) const;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    // The defaults form the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    // Includes the translation, so it suits positions; a distance passed through it would be
    // shifted as well.
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped corners.
    Rect apply(const Rect& rect) const;
    /// This transform followed by `next`.
    constexpr Affine then(const Affine& next) const
    {
        // Order matters: scaling(2, 2).then(translation({5, 0})) sends x = 1 to 7, while the
        // reverse order sends it to 12.
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    /// A flattened transform has no inverse: the result then maps every point to NaN, which no rectangle contains.
    Affine inverted() const;
    bool operator==(const Affine&) const = default;
};

struct Color {
    // A default color is fully transparent black, whereas the constructor from three channels
    // makes an opaque one.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Takes int so that the results of channel arithmetic can be passed directly. The casts keep
    // the low eight bits and do not clamp: 256 becomes 0.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha))
    {
    }

    static constexpr Color white() { return {255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0}; }

    // Integer division rounds down: red 200 at alpha 128 becomes 100. Alpha itself is kept, so a
    // second call would darken the color again.
    constexpr Color premultiplied() const { return {r * a / 255, g * a / 255, b * a / 255, a}; }
    /// Channel by channel, 255 being 1.
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
    bool operator==(const Color&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians)
{
    return radians * (180 / kPi);
}

} // namespace engine
