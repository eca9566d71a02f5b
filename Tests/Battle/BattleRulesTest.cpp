/*
 * Pins the pure battle rules to tables of inputs and results: the stars earned, the names of
 * poses, and how a water current alters a shot's path and sample count. No battle is started. The
 * last test follows a map's settings into a plan of currents and then changes that plan in place,
 * so its steps depend on their order.
 */
#include "Battle/BattleRules.h"
#include "Battle/Manager/WaterCurrent.h"

#include <gmock/gmock.h>

namespace {

TEST(BattleRules, StarsDependOnLifeRoundsAndPickups)
{
    // The rows sit on both sides of a threshold. In round 2, 95% life gives three stars and 94%
    // gives two. With pickups placed, 5 of 10 gives one star, 6 of 10 gives two, and only the full
    // 20 of 20 gives three.
    const std::pair<BattleScore, int> cases[] = {
        {{95, 2, 0, 0}, 3},   {{94, 2, 0, 0}, 2},   {{100, 3, 0, 0}, 2},   {{59, 1, 0, 0}, 1},    {{100, 5, 0, 0}, 1},
        {{100, 1, 10, 5}, 1}, {{100, 1, 10, 6}, 2}, {{100, 1, 20, 19}, 2}, {{100, 1, 20, 20}, 3},
    };
    for (const auto& [score, stars] : cases) {
        EXPECT_EQ(starsFor(score), stars) << score.lifePercent << "% in round " << score.rounds << " with "
                                          << score.pickupsCollected << " of " << score.pickupsPlaced;
    }
}

TEST(BattleRules, PosesAreNamedByRankAndPhase)
{
    EXPECT_STREQ(poseName(Pose::Stand, false), "stand01");
    EXPECT_STREQ(poseName(Pose::ChargeHigh, false), "storage03");
    EXPECT_STREQ(poseName(BossPose::Dead, true), "dead01");
    EXPECT_EQ(poseName(0, false), nullptr);
    EXPECT_EQ(poseName(28, true), nullptr);

    // A boss's hit pose worsens with lost life: hit01 at 51%, hit03 from 50% to 31%, hit05 at 30%.
    for (const auto& [percent, name] : {std::pair{51, "hit01"}, {50, "hit03"}, {31, "hit03"}, {30, "hit05"}})
        EXPECT_STREQ(poseName(bossPose(BossPose::Hit, percent), true), name);
    // A maximum of zero must give 0 rather than a division by zero.
    EXPECT_EQ(lifePercent(5, 0), 0);
}

TEST(WaterCurrents, BendAShot)
{
    struct Case {
        int kind;
        Facing facing;
        std::array<float, 4> path;
        int samples;
    };
    // At strength 50 a current along the shot adds half of its 1000 reach and cuts 45 samples to
    // 27. Against the shot it takes half away and raises them to 63. Vertical currents leave reach
    // and samples alone and shift the other three values by 24, 80 and 160, with the sign giving
    // the direction.
    const Case cases[] = {
        {CurrentKind::None, Facing::Right, {1000, 0, 0, 0}, 45},
        {CurrentKind::Rightward, Facing::Right, {1500, 0, 0, 0}, 27},
        {CurrentKind::Rightward, Facing::Left, {500, 0, 0, 0}, 63},
        {CurrentKind::Leftward, Facing::Right, {500, 0, 0, 0}, 63},
        {CurrentKind::Upward, Facing::Left, {1000, 24, 80, 160}, 45},
        {CurrentKind::Downward, Facing::Right, {1000, -24, -80, -160}, 45},
    };
    for (const Case& expected : cases) {
        const WaterCurrent current{expected.kind, 50};
        std::array<float, 4> path{1000, 0, 0, 0};
        current.bend(expected.facing, path[0], path[1], path[2], path[3]);
        EXPECT_EQ(path, expected.path) << expected.kind;
        EXPECT_EQ(current.adjustSamples(expected.facing, 45), expected.samples) << expected.kind;
    }
}

TEST(WaterCurrents, ComeInTheirRoundsOrByChance)
{
    __mapTemp__ map;
    map.flowSettings = {
        .groupId = 1, .mode = CurrentPlan::ByRound, .roundA = 2, .currentA = 11, .roundB = 4, .currentB = 12};
    // Entry 11 holds two nonzero strengths, 15 and 30, and round 2 must draw the 15.
    map.flows = {{11, 1, {0, 15, 30, 0}}, {12, 1, {0, 0, 0, 10}}};
    CurrentPlan plan = CurrentPlan::of(map);
    EXPECT_EQ(plan.draw(1), WaterCurrent());
    EXPECT_EQ(plan.draw(2), (WaterCurrent{CurrentKind::Downward, 15}));
    EXPECT_EQ(plan.draw(4), (WaterCurrent{CurrentKind::Leftward, 10}));

    plan.mode = CurrentPlan::Random;
    EXPECT_NE(plan.draw(1), WaterCurrent());
    plan.entries.clear();
    EXPECT_EQ(plan.draw(1), WaterCurrent());
}

} // namespace
