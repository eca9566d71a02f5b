#pragma once

/// Everything that decides how much one hit hurts. Factors are in ten-thousandths; 0 leaves a factor out.
struct DamageTerms {
    int attack = 0;
    int luck = 0;
    int defence = 0;
    int weight = 0;
    /// Only blasts have one.
    int blastFactor = 0;
    /// What a frozen target takes on top.
    int frozenBonus = 0;
    /// From the shooter's multiplier items.
    int shooterFactor = 0;
};

/// Never negative.
int computeDamage(const DamageTerms& terms);

/// The share of the damage that the torpedo itself deals when it passes through a unit.
int directHitDamage(int damage);
