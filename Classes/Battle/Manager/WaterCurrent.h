#pragma once

#include "Battle/BattleTypes.h"
#include "Data/Records.h"

#include <vector>

/// The water current of one turn.
struct WaterCurrent {
    int kind = CurrentKind::None;
    /// In percent.
    int strength = 0;

    /// The first direction in which a table entry is strong at all.
    static WaterCurrent of(const __FLOW_GROUPINFO__& entry);

    /// Stretches or shortens a shot's distance, or lifts or lowers its three control heights.
    void bend(Facing facing, float& distance, float& y2, float& y3, float& y4) const;
    /// The number of samples of a flight in this current.
    int adjustSamples(Facing facing, int samples) const;

    bool operator==(const WaterCurrent&) const = default;
};

/// Which currents a map has, and when.
struct CurrentPlan {
    enum Mode : int { ByRound = 1, Random = 2 };
    struct Appointment {
        int round = 0;
        int entryId = 0;
    };

    bool enabled = false;
    int mode = 0;
    std::array<Appointment, 2> appointments;
    std::vector<__FLOW_GROUPINFO__> entries;

    static CurrentPlan of(const __mapTemp__& instance);

    WaterCurrent draw(int round) const;
    /// No current when there is no such entry.
    WaterCurrent getflowinfo(int entryId) const;
    WaterCurrent getRandflowinfo() const;
};
