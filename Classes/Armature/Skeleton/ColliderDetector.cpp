/*
 * Keeps collision polygons in step with a display: each body holds its untouched contour and,
 * beside it, the same vertices as last transformed.
 */
#include "Armature/Skeleton/ColliderDetector.h"

#include <algorithm>

using namespace engine;

bool ColliderBody::boundsMeet(const Rect& rect) const
{
    // The minimum and maximum of an empty range are undefined.
    if (m_vertices.empty())
        return false;
    const auto [left, right] = std::ranges::minmax(m_vertices, {}, &ContourVertex2::x);
    const auto [bottom, top] = std::ranges::minmax(m_vertices, {}, &ContourVertex2::y);
    return rect.intersects({left.x, bottom.y, right.x - left.x, top.y - bottom.y});
}

void ColliderBody::updateTransform(const Affine& transform)
{
    // Starts from the original contour each time, so transforms never pile up; the target was
    // sized to match on construction.
    std::ranges::transform(m_contour.vertices, m_vertices.begin(), [&](ContourVertex2 vertex) {
        const Point placed = transform.apply({vertex.x, vertex.y});
        return ContourVertex2{placed.x, placed.y};
    });
}

void ColliderDetector::addContourDataList(std::span<const ContourData> contours)
{
    for (const ContourData& contour : contours)
        m_bodies.emplace_back(contour);
}

void ColliderDetector::updateTransform(const Affine& transform)
{
    if (!m_active)
        return;
    for (ColliderBody& body : m_bodies)
        body.updateTransform(transform);
}
