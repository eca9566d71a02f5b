/*
 * Works out the geometry and timing of shots: points on the curve, the way it bulges, the shove it
 * gives a box and the duration of a straight flight. Each function depends on its arguments alone.
 */
#include "Battle/Shot/ShotPath.h"

#include <utility>

using engine::Point;

Point bezierPoint(const ShotCurve& curve, float t)
{
    return bezier(curve[0], curve[1], curve[2], curve[3], t);
}

std::vector<Point> previewPoints(const ShotCurve& curve, unsigned count)
{
    std::vector<Point> points;
    points.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Only y is read from the curve. From x 0 to 400 with a count of 4, the dots stand at 0,
        // 100, 200 and 300; a count of 0 gives none.
        const float x = curve[0].x + (curve[3].x - curve[0].x) * i / count;
        points.emplace_back(x, bezierPoint(curve, static_cast<float>(i) / count).y);
    }
    return points;
}

ArcSense arcSenseOf(const ShotCurve& curve)
{
    // The third control point decides: y 80 with an end at 20 sags, -80 with an end at -20 arches,
    // and 30 with an end at 50 counts as flat.
    const float bulge = curve[2].y;
    const float end = curve[3].y;
    if (bulge > 0 && bulge > end)
        return ArcSense::Sagging;
    if (bulge < 0 && bulge < end)
        return ArcSense::Arching;
    return ArcSense::Flat;
}

Point boxPush(float power, bool towardsLeft, ArcSense arc)
{
    constexpr int kFullPush = 260;
    const auto distance = static_cast<int>(power * kFullPush);
    // Half power pushes 130 sideways, and 65 down or up if the shot is curved.
    const int sink = arc == ArcSense::Sagging ? distance / 2 : arc == ArcSense::Arching ? -(distance / 2) : 0;
    return {towardsLeft ? -distance : distance, sink};
}

float straightShotSeconds(float distance)
{
    constexpr std::pair<float, float> kSecondsBelow[] = {{100, 0.04f}, {200, 0.1f}, {300, 0.2f}, {400, 0.3f}};
    for (const auto& [limit, seconds] : kSecondsBelow) {
        if (distance < limit)
            return seconds;
    }
    return 0.5f;
}
