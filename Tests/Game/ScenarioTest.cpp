/*
 * Starts real client processes on named scenarios and waits for each to end cleanly. Most tests
 * need no more than that; the duel keeps two clients running at once, and the lost server is
 * directed step by step through the client's output and the cues sent back.
 */
#include "Game/GameTest.h"

#include <csignal>

namespace {

/// The whole game, played by touches. Most expectations are in the scenarios themselves.
class Scenario : public GameTest {
protected:
    void play(const std::string& scenario, const std::string& size = "1280x720")
    {
        expectCleanEnd(launch(scenario, "Alpha", size));
    }
};

TEST_F(Scenario, AFirstRunUpdatesTeachesAndReachesTheHall)
{
    play("first_run");
    EXPECT_TRUE(exists(dataFolder() / "common/lua/tips.lua"));
    EXPECT_FALSE(exists(dataFolder() / "common.zip"));
}

TEST_F(Scenario, ASecondRunLogsInWinsADiveLosesAnotherAndIsRevived)
{
    // The order matters: the second scenario logs in as the captain whom the first one enlisted.
    play("enlist");
    play("second_run");
}

TEST_F(Scenario, TheHarbourSellsPacksAndRefits)
{
    play("harbour", "2048x1536");
}

TEST_F(Scenario, ATreasureRunEndsInItsReward)
{
    play("treasure_run", "960x540");
}

TEST_F(Scenario, TwoClientsChatAndAgreeOnEveryLifeOfADuel)
{
    // Both clients must be running before either is waited for, as neither can finish a duel
    // without the other.
    Process& alpha = launch("duel", "Alpha");
    Process& bravo = launch("duel", "Bravo");
    expectCleanEnd(alpha);
    expectCleanEnd(bravo);
}

TEST_F(Scenario, ALostServerIsReportedAndANewOneLetsThePlayerIn)
{
    Process& client = launch("lost_server");
    for (const std::string place : {"the hall", "a battle"}) {
        ASSERT_TRUE(client.awaitOutput("ready in " + place));
        // SIGKILL leaves the server no chance to take leave of its clients. Waiting for its end
        // comes before the restart, so that the old process no longer holds the port.
        server().signal(SIGKILL);
        server().wait();
        EXPECT_TRUE(client.awaitOutput("refused after " + place));
        startServer();
        cue("restarted after " + place);
    }
    expectCleanEnd(client);
}

TEST_F(Scenario, ABattleOutlastsTheBackgroundAndALostContext)
{
    play("interruptions");
}

TEST_F(Scenario, QuittingEndsTheProcessCleanly)
{
    play("quit");
}

} // namespace
