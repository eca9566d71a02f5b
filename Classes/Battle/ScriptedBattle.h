#pragma once

#include "Battle/BattleTypes.h"
#include "Data/Records.h"

class CFighter;
class SkillFighter;

/// What the first-run battle and the profit battle share: a fixed map, a stand-in for the player's submarine, and
/// torpedoes without a shooter, which hurt nothing and only report where they land.
namespace scripted {

inline constexpr int kPlayerId = 1000001;
/// On the player's back node, hidden at first.
inline constexpr int kAuraTag = 1201;
inline constexpr const char* kTorpedoLook = "torpedo_005";
inline constexpr int kTorpedoSortKey = 1000;
inline constexpr int kExplosionAnimation = 204201;
inline constexpr float kExplosionScale = 3.5f;
inline constexpr const char* kMusic = "blackmusic.mp3";

/// Empties the UI root and starts to load the map. False when there is no such map.
bool launchMap(unsigned tmxNo, int background);

/// The player's record without its look, name, place and life.
__battleFighterInfo__ playerRecord();
/// Puts the unit on the map layer as the battle manager's player; null without a layer.
CFighter* addPlayer(const __battleFighterInfo__& record);

/// Where a unit's torpedoes start.
engine::Point muzzleOf(const CFighter& unit);
/// Puts a torpedo on the map layer, for the caller to start its flight. False without a layer.
bool placeTorpedo(SkillFighter& torpedo, engine::Point at, Facing facing, int trailAnimation);

} // namespace scripted
