#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"

#include <vector>

class CFighter;

struct __OccludedOBJPos__ {
    /// The object's index in the map's layout.
    int id = 0;
    engine::Point position;
    int mark = 0;
    /// Only ever compared. An object takes its entry along when it leaves the map.
    const CFighter* object = nullptr;
};

/// The map objects that can hide a unit from a monster's aim.
class BattleOccludedOBJMge : public engine::Object, public engine::Singleton<BattleOccludedOBJMge> {
public:
    /// Replaces an entry with the same id; the new one goes to the end.
    void addOccludedOBJInfo(const __OccludedOBJPos__& entry);
    void delOccludedOBJInfo(const CFighter* object);
    void delALLOccludedOBJInfo() { m_entries.clear(); }

    /// Half the widest gap, in degrees, between consecutive occluders within `range` in front of the unit.
    float getOccludedOBJAngle(CFighter* unit, int range) const;
    bool isCollision(const engine::Point& point) const;

    const std::vector<__OccludedOBJPos__>& entries() const { return m_entries; }

private:
    std::vector<__OccludedOBJPos__> m_entries;
};
