/*
 * Plays sample dives from the first shot to the last by shooting each time the turn comes back to
 * the player, and checks that both the straight shooter and the one with a fixed pull win.
 */
#include "SampleDive.h"

namespace {

/// Never bends a shot.
class PlainDive : public SampleDive {
protected:
    void playOn(const std::function<void()>& shoot)
    {
        // A failed expectation ends the loop too, since a battle that never finishes would
        // otherwise be shot at for ever.
        while (!isOver() && !HasFailure()) {
            shoot();
            runUntil([] { return isOver() || isPlayersTurn(); });
        }
    }
};

class EverySampleDive : public PlainDive, public testing::WithParamInterface<int> {};

TEST_P(EverySampleDive, IsWonWithStraightShots)
{
    enter(setupOf(GetParam()));
    playOn([&] { fireAt(*battle().getByattackobj(-1)); });
    EXPECT_EQ(battle().progress().state, BattleState::Won);
    EXPECT_THAT(loggedText(), testing::Not(testing::HasSubstr("resource not found")));
}

INSTANTIATE_TEST_SUITE_P(Pack, EverySampleDive, testing::Values(101, 102, 103));

TEST_F(PlainDive, TheFirstIsWonEvenByOneWhoAlwaysOvershoots)
{
    enter(setupOf(101));
    playOn([&] { fire(200); });
    EXPECT_EQ(battle().progress().state, BattleState::Won);
}

} // namespace
