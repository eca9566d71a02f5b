/*
 * Drives the player's aim by touches and checks what becomes of the shot. A touch on the submarine
 * starts a pull, moving it sets facing and power, and letting go fires or takes a short pull back.
 * Other tests reach the same shot by the editor's values, the current and auto attack, or spend
 * the turn on moving. Most of them begin with enter, since the touches only count during the
 * player's turn.
 */
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Shot/SkillFighter.h"
#include "Support/BattleTest.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Aiming : public BattleTest {
protected:
    /// Where the player's next shot ends, from where the player is.
    Point landing()
    {
        const Point from = player().getPosition();
        // The shot must be seen on the map first. Waiting at once for a map without shots would
        // end before this one had appeared. The start point is read earlier still, as the player
        // may be moved by then.
        runUntil([] { return !unitsOnMap(UnitType::Shot).empty(); });
        runUntil([] { return unitsOnMap(UnitType::Shot).empty(); });
        return battle().impactPoint() - from;
    }
};

TEST_F(Aiming, AShortPullIsTakenBackAndTheCountdownGoesOn)
{
    enter({.level = 2});
    // A pull of 19 is too short to fire and one of 21 is enough, so the limit lies between them.
    pullBack(19);
    const int seconds = battle().countdown().seconds;
    stepSeconds(3);
    // The countdown stands still during the pull. After the release, 2.5 seconds take only two
    // whole ticks off it.
    EXPECT_EQ(battle().countdown().seconds, seconds);
    release();
    stepSeconds(2.5);
    EXPECT_TRUE(isPlayersTurn());
    EXPECT_EQ(battle().countdown().seconds, seconds - 2);

    fire(21);
    EXPECT_FALSE(isPlayersTurn());
}

TEST_F(Aiming, ThePullSetsFacingAndPowerWithoutMovingTheMap)
{
    enter();
    const Point grip = onScreen(player().getPosition());
    const Point mapAt = getRunningMainScene()->getPosition();
    touch(TouchPhase::Began, grip);
    struct Case {
        float offset;
        Facing facing;
        float power;
    };
    // Pulling left faces the submarine right, as with a sling. Power equals the distance up to
    // 200, where the pull of 400 is capped.
    for (const Case& expected : {Case{-100, Facing::Right, 100}, {-60, Facing::Right, 60}, {400, Facing::Left, 200}}) {
        touch(TouchPhase::Moved, grip + Point(expected.offset, 0));
        EXPECT_EQ(player().getDirection(), expected.facing);
        EXPECT_EQ(battle().aim().power, expected.power);
        EXPECT_EQ(getRunningMainScene()->getPosition(), mapAt);
    }
}

TEST_F(Aiming, AFlickFiresWithAboutHalfThePower)
{
    enter();
    drag(onScreen(player().getPosition()), onScreen(player().getPosition()) - Point(200, 0), 1);
    EXPECT_THAT(player().shotPower(), testing::AllOf(testing::Ge(0.45f), testing::Lt(0.5f)));
}

TEST_F(Aiming, TouchesBesideTheSubmarineOrOutOfTurnStartNoPull)
{
    enter();
    const Point beside = onScreen(player().getPosition() + Point(300, 0));
    touch(TouchPhase::Began, beside);
    EXPECT_FALSE(battle().aim().pulling);
    touch(TouchPhase::Ended, beside);

    miss();
    // The three moments are just after the player's shot, during the monsters' attack, and between
    // two rounds. A pull of 100 would be long enough in the player's turn.
    for (const auto& phase :
         std::vector<std::function<bool()>>{[] { return true; }, [] { return !battle().getcurIsHeroplayAttack(); },
                                            [] { return battle().turn().betweenRounds; }}) {
        runUntil(phase);
        pullBack(100);
        EXPECT_FALSE(battle().aim().pulling);
        release();
    }
}

TEST_F(Aiming, AReleaseOverAControlStillFires)
{
    enter();
    pullBack(100);
    const Node* exit = ui().getChildByTag(BattleTag::ExitButton);
    touch(TouchPhase::Ended, exit->convertToWorldSpace(exit->getContentSize().center()));
    EXPECT_TRUE(battle().aim().fired);
}

TEST_F(Aiming, TheEditorAndTheCurrentShapeTheFlight)
{
    enter({.monsters = {{.kind = Dummy, .cell = {60, 28}}}});
    BattleUIMge::getSingleton()->updateBzData(0, 0, 100);
    fire(200);
    EXPECT_EQ(landing(), Point(900, -100));

    runUntilPlayerTurn();
    battle().setPvP_folwData(CurrentKind::Leftward, 50);
    fire(200);
    // The same shot under a leftward current of 50 gets half as far, 450 instead of 900, and drops
    // by the same 100.
    EXPECT_EQ(landing(), Point(450, -100));
}

TEST_F(Aiming, AutoAttackFiresAtTheMapsFirstTarget)
{
    // The dummy is listed first, yet the second monster is the one hit: the target goes by the map
    // and not by the order of the list.
    enter({.monsters = {{.kind = Dummy, .cell = {20, 25}}, {}}});
    battle().aim().autoAttack = true;
    battle().playAutoattackStat();
    EXPECT_EQ(player().shotPower(), 0.64f);
    runUntilPlayerTurn();
    EXPECT_EQ(monster(1).info().nCurrLife, 720);
}

TEST_F(Aiming, MovingSpendsEnergyAndTheLastOfItEndsTheTurn)
{
    enter();
    battle().turn().moveMode = true;
    const Point start = player().getPosition();
    tap(onScreen(start + Point(100, 0)));
    stepSeconds(1);
    const float moved = player().getPosition().x - start.x;
    EXPECT_NEAR(moved, 84, 4.1);
    // Four units of way cost one of energy, so a move of 84 leaves about 100 - 21 = 79.
    EXPECT_NEAR(player().info().nCurrMana, 100 - moved / 4, 0.5);
    EXPECT_TRUE(isPlayersTurn());

    const Point stop = player().getPosition();
    // One unit of energy is too little to set off, so the player stays put and the turn goes to
    // the first monster.
    player().info().nCurrMana = 1;
    tap(onScreen(start));
    step();
    EXPECT_EQ(player().getPosition(), stop);
    EXPECT_EQ(battle().turn().actorId, kFirstMonsterId);
}

} // namespace
