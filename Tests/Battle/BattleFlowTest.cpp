/*
 * Plays whole battles step by step and checks how turns, rounds and endings follow one another.
 * The player shoots, the remaining monsters answer in order, and a new round hands the turn back.
 * Wins, defeats, a bought shot and a revival are followed through the script calls and server
 * messages they cause. The last tests leave a battle midway, play the sample dive, and run battle
 * steps from a script when no battle is on.
 */
#include "Data/Hero.h"
#include "Support/BattleTest.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BattleFlow : public BattleTest {
protected:
    /// Each different life that the monster shows until the test holds.
    std::vector<int> livesUntil(const Ref<CFighter>& unit, const std::function<bool()>& test)
    {
        // The life at the start is the first entry, so the list is never empty when back() is
        // called.
        std::vector<int> lives{unit->info().nCurrLife};
        runUntil([&] {
            // The life is noted before the test is asked, so the change that ends the battle is
            // still recorded.
            if (unit->info().nCurrLife != lives.back())
                lives.push_back(unit->info().nCurrLife);
            return test();
        });
        return lives;
    }

    static bool isOver() { return battle().progress().isOver(); }
};

TEST_F(BattleFlow, ADiveIsWonByTouchFromEntryToReward)
{
    // The answer is set up before the battle begins, so that the win finds it waiting.
    server().on(MessageId::WinDungeon,
                [&](const SentMessage&) { server().send(MessageId::WinDungeon, 1, 0, 50, 1, 3); });
    enter({.monsters = {{.life = 250}}});
    EXPECT_EQ(scriptCalls("copyGameOpenGame"), 2);
    EXPECT_EQ(scriptCalls("openBattleSkillWnd"), 1);
    EXPECT_EQ(scriptCalls("nbRole_openWnd"), 1);
    EXPECT_EQ(ui().getChildByTag(BattleTag::LoadingCover), nullptr);

    // Held by reference because the monster leaves the map when it dies, and its life is read
    // after that.
    const Ref<CFighter> target(&monster(0));
    fireAt(*target);
    // The direct hit takes 80, 250 - 80 = 170, and the blast's 200 would go below zero, so the
    // life stops at 0.
    EXPECT_THAT(livesUntil(target, isOver), ElementsAre(250, 170, 0));
    EXPECT_EQ(battle().progress().state, BattleState::Won);

    ASSERT_TRUE(await([&] { return scriptCalls("WinCopyAchievementnew") == 1; }));
    ASSERT_EQ(server().received(MessageId::WinDungeon).size(), 1u);
    EXPECT_THAT(server().last(MessageId::WinDungeon).ints, ElementsAre(0, 1000, 1));
    EXPECT_EQ(evalLua("BattleMge:getSingleton():getBattleitemRewardinfo().level"), "3");
    EXPECT_FALSE(getRunningMainScene()->isVisible());
    EXPECT_THAT(unitsOnMap(), IsEmpty());
    EXPECT_THAT(loggedErrors(), IsEmpty());
}

TEST_F(BattleFlow, ABlastKillEndsTheTurnOnce)
{
    enter({.monsters = {{.life = 250}, {.cell = {32, 4}}, {.cell = {32, 24}}}});
    fireAt(monster(0));
    // Lowered after the shot, so the 100 found later can only come from the new round's refill.
    player().info().nCurrMana = 40;
    runUntilPlayerTurn();

    // The sunk monster is skipped, and each of the other two shoots once. A turn ended twice, by
    // the hit and by the death, would show up here or in the round.
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId, kFirstMonsterId + 1, kFirstMonsterId + 2));
    EXPECT_EQ(battle().getmonsterSize(), 2);
    EXPECT_EQ(battle().progress().round, 2);
    EXPECT_EQ(player().info().nCurrMana, 100);
    EXPECT_LT(player().info().nCurrLife, 1000);
}

TEST_F(BattleFlow, AnIdleTurnPassesOnTheTwentyFirstTick)
{
    launch({.level = 2});
    runUntil(isPlayersTurn);
    const auto shown = [] {
        return dynamic_cast<KXLabel&>(*ui().getChildByTag(BattleTag::Countdown)->getChildByTag(1)).getText();
    };
    // Half a second puts each check midway between two ticks, where a small shift in time cannot
    // change the number shown.
    stepSeconds(0.5);
    // The numbers 20 to 0 are 21 values, so the turn is still the player's while 0 is shown and
    // passes one second later.
    for (int seconds = 20; seconds >= 0; --seconds) {
        ASSERT_TRUE(isPlayersTurn());
        EXPECT_EQ(shown(), std::to_string(seconds));
        stepSeconds(1);
    }
    EXPECT_EQ(battle().turn().actorId, kFirstMonsterId);
    runUntilPlayerTurn();
    // The mark of the missed turn must be gone, or the next turn would count as missed too.
    EXPECT_FALSE(battle().countdown().timedOut);
}

TEST_F(BattleFlow, ABoughtShotResumesABattleLostForLackOfThem)
{
    enter({.shotLimit = 1});
    miss();
    runUntil(isOver);
    // The window opens two seconds after the battle is lost: not yet at 1.95, but by 2.05.
    stepSeconds(1.95);
    EXPECT_EQ(scriptCalls("defeat_battle_yl_openWnd"), 0);
    stepSeconds(0.1);
    EXPECT_EQ(scriptCalls("defeat_battle_yl_openWnd"), 1);

    deliver(MessageId::BuyShot, 1);
    EXPECT_TRUE(isPlayersTurn());
    EXPECT_EQ(Hero::getSingleton()->getShotLimit(), 2);
    stepSeconds(0.5);
    fireAt(monster(0));
    runUntilScriptCall("defeat_battle_yl_openWnd");
    // The monster has taken one hit, 1000 - 280 = 720, and lives, so using up the bought shot
    // loses the battle again.
    EXPECT_EQ(monster(0).info().nCurrLife, 720);
}

TEST_F(BattleFlow, AKilledPlayerIsRevivedOnTheSameMap)
{
    enter({.monsters = {{.weight = 1500}}});
    fireAt(monster(0));
    runUntilScriptCall("defeat_battle_openWnd");
    EXPECT_EQ(battle().getcurPlay(), nullptr);

    deliver(MessageId::Revive, 1);
    EXPECT_TRUE(isPlayersTurn());
    EXPECT_EQ(player().info().nCurrLife, 1000);
    // The damage done before the defeat is still there, which shows that the battle went on and
    // was not set up afresh.
    EXPECT_EQ(monster(0).info().nCurrLife, 720);
}

TEST_F(BattleFlow, APlayerSunkByTheLastShotIsNotSoldAnother)
{
    // Two reasons for defeat meet, no shots and no life. The loss of life has to win, since nobody
    // would be left to fire a bought shot.
    enter({.shotLimit = 1});
    player().info().nCurrLife = 1;
    fire(20);
    runUntilScriptCall("defeat_battle_openWnd");
    EXPECT_EQ(scriptCalls("defeat_battle_yl_openWnd"), 0);
}

TEST_F(BattleFlow, AVictoryWithoutThePlayerIsADefeat)
{
    enter();
    player().leaveLayer();
    // The step is called directly, with the player already off the map, and the outcome is decided
    // anew from that.
    battle().BattlestepManagement(BattleStep::Victory);
    runUntilScriptCall("defeat_battle_openWnd");
    EXPECT_EQ(battle().progress().state, BattleState::Lost);
}

TEST_F(BattleFlow, MonstersThatAllPassStartOneNewRound)
{
    enter({.monsters = {{}, {.cell = {32, 4}}}});
    // Both monsters become sheep and sit out, so the round ends without a shot of theirs.
    battle().getAllyang(&player());
    battle().showAllyang(&player(), 7013);
    miss();
    runUntilPlayerTurn();

    // A second banner would start the turn again, which takes its countdown away.
    stepSeconds(3);
    EXPECT_NE(ui().getChildByTag(BattleTag::Countdown), nullptr);
    EXPECT_EQ(battle().progress().round, 2);
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId));
}

TEST_F(BattleFlow, LeavingWithAShotInFlightLeavesNothingForTheNextBattle)
{
    enter();
    miss();
    runUntilPlayerTurn();
    const ZRMainScene* layer = getRunningMainScene();

    fire(200);
    runUntil([] { return !unitsOnMap(UnitType::Shot).empty(); });
    // The slower time is left on when the battle is quit, so that the next one has to restore it.
    CMapMgr::getSingleton()->setTimeScale(0.5f);
    tap(ui().getChildByTag(BattleTag::ExitButton));
    KXNode* dialog = ui().getChildByTag(BattleTag::ExitDialog);
    ASSERT_NE(dialog, nullptr);
    step();
    saveScreenshot("battle-exit");
    // The shot is still in flight behind the dialog, which makes this the hardest moment to leave.
    ASSERT_THAT(unitsOnMap(UnitType::Shot), testing::SizeIs(1));
    tap(dialog->children().back()->getChildByTag(1222));
    EXPECT_EQ(scriptCalls("openGameScreen_Wnd"), 1);
    // Five seconds give callbacks still pending from the old battle time to come due and put
    // something back.
    stepSeconds(5);
    EXPECT_THAT(unitsOnMap(), IsEmpty());
    EXPECT_THAT(ui().children(), IsEmpty());

    enter({.monsters = {{.life = 250}}});
    // The same layer object serves both battles, so anything not cleared in the first would turn
    // up in the second.
    EXPECT_EQ(getRunningMainScene(), layer);
    EXPECT_EQ(battle().progress().round, 1);
    EXPECT_EQ(director().scheduler().timeScale(), 1);
    fireAt(monster(0));
    runUntil(isOver);
    EXPECT_EQ(battle().progress().state, BattleState::Won);
}

TEST_F(BattleFlow, TheFirstSampleDiveIsPlayable)
{
    enter({.monsters = {{.kind = 501, .cell = {32, 13}, .life = 400}, {.kind = 502, .cell = {40, 10}}},
           .level = 2,
           .shotLimit = 20,
           .killSkill = 30001,
           .dungeon = 101});
    saveScreenshot("battle-turn");
    pullBack(145);
    stepSeconds(0.5);
    saveScreenshot("battle-aim");
    release();
    // The direct hit brings 400 to exactly 320. Only the blast goes below that, so the picture
    // taken eight steps later shows the explosion.
    runUntil([] { return monster(0).info().nCurrLife < 320; });
    step(8);
    saveScreenshot("battle-blast");
    runUntil([&] { return shooters().size() == 2; });
    step(10);
    saveScreenshot("battle-monster-shot");
    runUntil([] { return battle().turn().betweenRounds; });
    stepSeconds(1);
    saveScreenshot("battle-round");
    runUntilPlayerTurn();
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId, kFirstMonsterId, kFirstMonsterId + 1));
    EXPECT_THAT(loggedText(), testing::Not(testing::HasSubstr("resource not found")));
}

TEST_F(BattleFlow, ScriptsMayRunAnyStepOutsideABattle)
{
    const auto runAllSteps = [&] {
        // Each step from -1 to 45 is run as both kinds of step. The state is set to playing every
        // time because an earlier step may have ended the battle, and later ones might then do
        // nothing.
        for (int step = -1; step <= 45; ++step) {
            battle().progress().state = BattleState::Playing;
            runLua("local b = BattleMge:getSingleton() b:BattlestepManagement(" + std::to_string(step) +
                   ") b:BattlelevelManagement(" + std::to_string(step) + ")");
            stepSeconds(0.2);
        }
        runLua("CMapMgr:getSingleton():releaseObj()");
    };
    runAllSteps();
    enter();
    runLua("BattleMge:getSingleton():onColseBattleScreenClicked()");
    runAllSteps();
    // The steps run once before any battle and once after one was left. That a battle can still be
    // entered at the end is the actual check.
    enter();
}

} // namespace
