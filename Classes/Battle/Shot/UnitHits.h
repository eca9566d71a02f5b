#pragma once

#include "Battle/Shot/Damage.h"

class CFighter;

// What shots and blasts have in common when they reach a unit.

DamageTerms damageTermsOf(const CFighter& shooter, const CFighter& target);

/// Tells the player that a shield has taken the hit.
void showShieldText(CFighter& target);

/// Whether the hit just dealt was the player's, and has killed the last monster.
bool isFinishingBlow(const CFighter& shooter, const CFighter& target);
/// Whites the map out around the target and slows the game down to `timeScale` for a moment.
void showFinishingBlow(CFighter& target, float timeScale);

/// The last trace of a shot is gone. With a `variant` other than 0 the shooter has more to fire; otherwise its attack
/// is over. The shooter may have left the map.
void endAttackOf(int shooterId, int skillId, int variant);
