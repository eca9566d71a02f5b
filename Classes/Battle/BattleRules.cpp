/*
 * Turns plain numbers into battle results: life into a percentage and a boss's phase, a pose into
 * an armature movement name, a pull into a charge pose, and a score into stars. Apart from the
 * random generator behind randomBelow(), nothing here keeps state, so equal input gives equal
 * output.
 */
#include "Battle/BattleRules.h"

#include "Battle/BattleTypes.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int kPosesPerPhase = 9;

/// From pose 1.
constexpr std::array RoleActionNames{
    "stand01", "stand02",  "stand03",  "stand04",  "move01",   "move02",   "launch01",  "laugh01",   "laugh02",
    "laugh03", "danger01", "hit01",    "win01",    "lose01",   "buff01",   "buff02",    "buff03",    "buff04",
    "dead01",  "dead02",   "debuff01", "debuff02", "debuff03", "debuff04", "storage01", "storage02", "storage03",
};

/// From pose 0: one row for each phase of life, then the death.
constexpr std::array BossActionNames{
    "stand01", "stand02", "buff02", "buff01", "storage01", "launch01", "launch02", "hit01", "hit02", //
    "stand03", "stand04", "buff03", "buff04", "storage02", "launch03", "launch04", "hit03", "hit04", //
    "stand05", "stand06", "buff05", "buff06", "storage03", "launch05", "launch06", "hit05", "hit06", //
    "dead01",
};

template <class Names> const char* nameAt(const Names& names, long index)
{
    return index >= 0 && index < std::ssize(names) ? names[index] : nullptr;
}

} // namespace

int randomBelow(int limit)
{
    return limit > 0 ? static_cast<int>(lrand48() % limit) : 0;
}

int lifePercent(int life, int maxLife)
{
    // Multiplies in 64 bits, so that a large life cannot overflow.
    return maxLife > 0 ? static_cast<int>(100LL * life / maxLife) : 0;
}

int bossPose(int lastPhasePose, int lifePercent)
{
    // Each phase back is nine poses. Pose 19 becomes 1 (stand02) at 80 percent life, 10 (stand04)
    // at 40, and stays 19 (stand06) at 30 or less.
    const int phasesToGo = lifePercent > 50 ? 2 : lifePercent > 30 ? 1 : 0;
    return lastPhasePose - phasesToGo * kPosesPerPhase;
}

const char* poseName(int pose, bool boss)
{
    // Ordinary poses count from 1, so pose 7 reads index 6, launch01, and pose 0 gives null.
    return boss ? nameAt(BossActionNames, pose) : nameAt(RoleActionNames, pose - 1L);
}

int chargePose(float pull)
{
    return pull < 40 ? Pose::ChargeLow : pull < 120 ? Pose::ChargeMedium : Pose::ChargeHigh;
}

int starsFor(const BattleScore& score)
{
    if (score.rounds > 4)
        return 1;
    // A battle without pickups counts as fully collected. With 19 of 20 the result is 95, which is
    // not above 95 and so misses the third star.
    const int pickupPercent = score.pickupsPlaced > 0 ? score.pickupsCollected * 100 / score.pickupsPlaced : 100;
    if (pickupPercent > 95 && score.lifePercent >= 95 && score.rounds <= 2)
        return 3;
    return pickupPercent > 50 && score.lifePercent >= 60 ? 2 : 1;
}
