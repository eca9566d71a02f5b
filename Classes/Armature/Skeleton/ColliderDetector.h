#pragma once

#include "Armature/Data/ArmatureData.h"

#include <span>

/// One collision polygon of a display.
class ColliderBody {
public:
    explicit ColliderBody(const ContourData& contour) : m_contour(contour), m_vertices(contour.vertices.size()) {}

    const ContourData& getContourData() const { return m_contour; }
    /// In the space of the armature's parent, as of the armature's last update.
    std::span<const ContourVertex2> getCalculatedVertexList() const { return m_vertices; }
    /// Whether the upright rectangle around those vertices meets `rect`.
    bool boundsMeet(const engine::Rect& rect) const;

    void updateTransform(const engine::Affine& transform);

private:
    ContourData m_contour;
    std::vector<ContourVertex2> m_vertices;
};

/// The collision polygons of one display. They follow it only while active, which is while it is shown.
class ColliderDetector {
public:
    void addContourDataList(std::span<const ContourData> contours);
    std::span<const ColliderBody> getColliderBodyList() const { return m_bodies; }

    void setActive(bool active) { m_active = active; }
    void updateTransform(const engine::Affine& transform);

private:
    std::vector<ColliderBody> m_bodies;
    bool m_active = false;
};
