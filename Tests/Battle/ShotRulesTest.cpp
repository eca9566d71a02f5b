/*
 * Checks the pure arithmetic behind shots, without a battle: damage from attack and defence, the
 * points of the aiming preview, and how far a box is pushed. The tables give inputs next to exact
 * results, because rounding and limits are what matters.
 */
#include "Battle/Shot/Damage.h"
#include "Battle/Shot/ShotPath.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Point;

TEST(Damage, FollowsTheFormula)
{
    const struct {
        const char* what;
        DamageTerms terms;
        int damage;
        int directHit;
    } cases[] = {
        {"no defence", {.attack = 650, .weight = 10}, 20, 8},
        {"defence", {.attack = 650, .defence = 1000, .weight = 10}, 6, 2},
        {"single precision", {.attack = 1300, .luck = 250, .defence = 500, .weight = 100}, 209, 83},
        {"almost impervious", {.attack = 500, .luck = 100, .defence = 1999, .weight = 100}, 0, 0},
        {"impervious", {.attack = 90000, .defence = 2000, .weight = 100}, 0, 0},
        {"a weak hit never heals", {.defence = 1500, .weight = 100}, 0, 0},
        {"blast factor truncates", {.weight = 7, .blastFactor = 15000}, 10, 4},
        {"factors apply in turn",
         {.weight = 7, .blastFactor = 15000, .frozenBonus = 2500, .shooterFactor = 20000},
         24,
         9},
        {"saturates", {.attack = INT_MAX, .weight = INT_MAX, .blastFactor = INT_MAX}, INT_MAX, 858993458},
    };
    for (const auto& [what, terms, damage, directHit] : cases) {
        // Factors are in ten-thousandths and cut to whole numbers one by one: 7 becomes 10, then
        // 12, then 24, where a single cut at the end would give 26.
        EXPECT_EQ(computeDamage(terms), damage) << what;
        // A direct hit is two fifths of the damage, rounded down: 209 gives 83.
        EXPECT_EQ(directHitDamage(damage), directHit) << what;
    }
}

TEST(ShotPath, ThePreviewAdvancesEvenlyAndStopsOneStepShort)
{
    const ShotCurve curve{{{0, 0}, {-100, 80}, {-110, 80}, {-400, 0}}};
    // Heights follow the curve at t = 0, 1/4, 1/2 and 3/4, but x goes in equal steps of 100
    // instead of following it.
    EXPECT_EQ(previewPoints(curve, 4), (std::vector<Point>{{0, 0}, {-100, 45}, {-200, 60}, {-300, 45}}));
    EXPECT_TRUE(previewPoints(curve, 0).empty());
}

TEST(ShotPath, ABoxIsPushedAlongTheArc)
{
    const auto arc = [](float bulge, float end) { return arcSenseOf({{{}, {}, {0, bulge}, {0, end}}}); };
    // Full power pushes 260 sideways and half as much up or down, by the bulge's sign.
    EXPECT_EQ(boxPush(1, true, arc(-50, 0)), Point(-260, -130));
    EXPECT_EQ(boxPush(0.5f, false, arc(50, 0)), Point(130, 65));
    // The end lies beyond the bulge, so the arc counts as flat.
    EXPECT_EQ(boxPush(0.5f, false, arc(50, 90)), Point(130, 0));
    EXPECT_EQ(boxPush(0.005f, false, arc(50, 0)), Point(1, 0));
}
