/*
 * Turns attack, luck, defence and item factors into the whole-number damage of one hit. A damage
 * per unit of weight comes first, then the weight, and then the blast, frozen and shooter factors
 * in that order. Each of these steps cuts to a whole number before the next, so changing their
 * order can change the result.
 */
#include "Battle/Shot/Damage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kImperviousDefence = 2000;
constexpr int kFactorUnit = 10000;
constexpr double kDirectHitShare = 0.4;

int toDamage(double value)
{
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(value, 0, std::numeric_limits<int>::max()));
}

float asFactor(int tenThousandths)
{
    return static_cast<float>(tenThousandths / double{kFactorUnit});
}

// The precision of every step is part of the rule: 2.1 times 100 is 209 in single precision.
float damagePerWeight(const DamageTerms& terms)
{
    if (terms.defence >= kImperviousDefence)
        return 0;
    // Attack 650, luck 0 and defence 1000 give 2 - 0.8 = 1.2, halved by the last line to about
    // 0.6. Luck 500 would cancel the armour term but not that halving.
    const auto attack = static_cast<float>(terms.attack / 650.0 + 1.0);
    const float misfortune = 1.0f - static_cast<float>(terms.luck / 500.0);
    const auto armour = static_cast<float>(terms.defence / 1000.0 * 0.8);
    const float absorbed = misfortune * armour;
    const float net = attack - absorbed;
    return static_cast<float>(net * (1.0 - terms.defence / double{kImperviousDefence}));
}

} // namespace

int computeDamage(const DamageTerms& terms)
{
    int damage = toDamage(damagePerWeight(terms) * static_cast<float>(terms.weight));
    // Widened to 64 bits because 300000 times a factor of 10000 no longer fits an int.
    if (terms.blastFactor > 0)
        damage = toDamage(static_cast<double>(std::int64_t{damage} * terms.blastFactor / kFactorUnit));
    if (terms.frozenBonus > 0) {
        const float bonus = static_cast<float>(damage) * asFactor(terms.frozenBonus);
        damage = toDamage(static_cast<float>(damage) + bonus);
    }
    if (terms.shooterFactor > 0)
        damage = toDamage(static_cast<float>(damage) * asFactor(terms.shooterFactor));
    return damage;
}

int directHitDamage(int damage)
{
    // The fraction is dropped: 99 gives 39.
    return static_cast<int>(damage * kDirectHitShare);
}
