/*
 * Plays a deed until one-time allocations are made, takes a census, repeats the deed and expects
 * the same census and no logged errors.
 */
#include "Support/SoakTest.h"

namespace {

class Repeating : public SoakTest {
protected:
    void expectNoGrowth(void (SoakTest::*deed)(), int warmUps, int repeats)
    {
        const auto repeat = [&](int times) {
            for (; times > 0; --times)
                (this->*deed)();
            return census();
        };
        const Census warm = repeat(warmUps);
        EXPECT_EQ(repeat(repeats), warm);
        EXPECT_THAT(loggedErrors(), testing::IsEmpty());
    }
};

TEST_F(Repeating, BattlesLeaveNothingBehind)
{
    expectNoGrowth(&SoakTest::playBattle, 1, 3);
}

TEST_F(Repeating, WindowsLeaveNothingBehind)
{
    expectNoGrowth(&SoakTest::openAndCloseWindow, 1, 10);
}

TEST_F(Repeating, ChatKeepsOnlyItsLatestLines)
{
    // The first 70 lines are there to fill the history, so that later ones replace old ones.
    expectNoGrowth(&SoakTest::receiveChatLine, 70, 70);
}

} // namespace
