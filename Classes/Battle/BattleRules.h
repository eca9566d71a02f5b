#pragma once

/// A random whole number from 0 to `limit` - 1; 0 for a limit below 1.
int randomBelow(int limit);

/// Cut to a whole number; 0 without a maximum.
int lifePercent(int life, int maxLife);

/// The pose that a boss with that much life shows in place of one of BossPose's last phase.
int bossPose(int lastPhasePose, int lifePercent);

/// The armature movement of a Pose, or of a BossPose; null when there is none.
const char* poseName(int pose, bool boss);

/// The Pose of a submarine that is pulled back that far.
int chargePose(float pull);

/// How a battle went, as far as its stars go.
struct BattleScore {
    int lifePercent = 0;
    int rounds = 0;
    int pickupsPlaced = 0;
    int pickupsCollected = 0;
};

/// 1 to 3.
int starsFor(const BattleScore& score);
