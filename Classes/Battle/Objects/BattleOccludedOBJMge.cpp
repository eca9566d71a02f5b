/*
 * Keeps the list of occluders, with one entry for each id, and answers two questions from it: how
 * wide a gap they leave before a unit, and whether a point is close to one. Insertion order
 * matters, because the gaps are taken between neighbours in the list.
 */
#include "Battle/Objects/BattleOccludedOBJMge.h"

#include "App/Support/PlaneGeometry.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/MapUnits.h"

#include <algorithm>
#include <cmath>
#include <optional>

using engine::Point;

void BattleOccludedOBJMge::addOccludedOBJInfo(const __OccludedOBJPos__& entry)
{
    std::erase_if(m_entries, [&](const auto& other) { return other.id == entry.id; });
    m_entries.push_back(entry);
}

void BattleOccludedOBJMge::delOccludedOBJInfo(const CFighter* object)
{
    std::erase_if(m_entries, [&](const auto& entry) { return entry.object == object; });
}

float BattleOccludedOBJMge::getOccludedOBJAngle(CFighter* unit, int range) const
{
    if (!unit)
        return 0;
    const Point origin = unit->getPosition();
    const Facing facing = unit->getDirection();

    float widest = 0;
    std::optional<float> previous;
    for (const __OccludedOBJPos__& entry : m_entries) {
        const bool behind = (facing == Facing::Left && entry.position.x > origin.x) ||
                            (facing == Facing::Right && entry.position.x < origin.x);
        if (behind || wholeDistance(entry.position, origin) > range)
            continue;
        const float angle = getAngle(entry.position, origin);
        // The first occluder in range is compared with itself and adds 0, so one alone gives 0.
        // Angles of 10, 90 and 30 in list order have gaps of 80 and 60, and the result is 40.
        widest = std::max(widest, std::abs(angle - previous.value_or(angle)) / 2);
        previous = angle;
    }
    return widest;
}

bool BattleOccludedOBJMge::isCollision(const Point& point) const
{
    constexpr int kRadius = 30;
    return std::ranges::any_of(m_entries,
                               [&](const auto& entry) { return wholeDistance(entry.position, point) < kRadius; });
}
