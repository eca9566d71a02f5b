/*
 * Checks the life of a shot, from its flight over the hit and the blast to the end of the turn,
 * and the rules of turns around it. Tests fire or let a monster fire, catch the shot while it is
 * in the air, and compare positions, life and the order of shooters afterwards. The rule behind
 * most cases is that each shot passes the turn on exactly once, even if its look, its blast or its
 * shooter is missing.
 */
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/ItemProcessor.h"
#include "Support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Shots : public BattleTest {
protected:
    // Returns a counted reference, so the shot can still be read after it has left the map.
    Ref<CFighter> awaitShot()
    {
        runUntil([] { return !unitsOnMap(UnitType::Shot).empty(); });
        return unitsOnMap(UnitType::Shot).front();
    }
};

TEST_F(Shots, FlyOneSampleAFrameAndHurtOnceDirectlyAndOnceByTheirBlast)
{
    enter({.monsters = {{.cell = {40, 13}}},
           .numbers = {.atk = 650, .life = 1000, .power = 10, .xDist = 900, .yDist = 170}});
    player().info().bombSkill.nAtk = 0;
    fire(200);
    const Ref<CFighter> shot = awaitShot();

    // Starts with the player's position, so that every new place of the shot adds one entry and
    // the first entry is no part of the flight.
    std::vector<Point> path{player().getPosition()};
    std::vector<int> lives{1000};
    int frames = 0;
    runUntil([&] {
        if (shot->getPosition() != path.back())
            path.push_back(shot->getPosition());
        // Counts the frames from the shot's first place until it reaches the end at 1284. With 46
        // places and 45 frames before the last, none is skipped or held for a second frame.
        frames += path.size() > 1 && path.back().x < 1284;
        if (monster(0).info().nCurrLife != lives.back())
            lives.push_back(monster(0).info().nCurrLife);
        return battle().progress().round == 2;
    });
    EXPECT_EQ(path.size() - 1, 46u);
    EXPECT_EQ(frames, 45);
    EXPECT_EQ(path.back(), Point(1284, 416));
    // The direct hit takes 8 and the blast 20, each once.
    EXPECT_THAT(lives, ElementsAre(1000, 992, 972));
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId, kFirstMonsterId));

    runUntilPlayerTurn();
    EXPECT_THAT(unitsOnMap(UnitType::Effect), IsEmpty());
    EXPECT_EQ(director().scheduler().timeScale(), 1);
}

TEST_F(Shots, EndTheTurnWhateverBecomesOfTheirBlast)
{
    // Every entry spoils one thing in the shooter's data. The lambdas capture nothing and can
    // therefore be stored as plain function pointers.
    const std::pair<const char*, void (*)(__battleFighterInfo__&)> cases[] = {
        {"no skeleton", [](auto& unit) { unit.bombSkill.hurtEffect = "missing"; }},
        {"no such movement", [](auto& unit) { unit.bombSkill.hurtEffect_index = "missing"; }},
        {"no look", [](auto& unit) { unit.bombSkill.hurtEffect_type = 0; }},
        {"missing frames", [](auto& unit) { unit.bombSkill.hurtEffect_type = 2; }},
        {"frames",
         [](auto& unit) {
             unit.bombSkill.hurtEffect_type = 2;
             unit.bombSkill.hurtEffect_index = "203401";
         }},
        {"not made", [](auto& unit) { unit.bomblook = ""; }},
        {"shorter than a sample",
         [](auto& unit) {
             unit.attackDistance = 19;
             unit.bombSkill.nAtk = 1;
         }},
    };
    enter({.monsters = {{.kind = Dummy, .cell = {60, 3}}}});
    // A copy, put back before each case, so that one spoiled value does not carry over into the
    // next.
    const __battleFighterInfo__ usual = player().info();
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        player().info() = usual;
        spoil(player().info());
        const int round = battle().progress().round;
        fire(200);
        runUntilPlayerTurn();
        EXPECT_EQ(battle().progress().round, round + 1);
        EXPECT_THAT(unitsOnMap(UnitType::Effect), IsEmpty());
    }
}

TEST_F(Shots, WhoseShooterIsGoneStillPassTheTurnOn)
{
    // The dummy is out of the way and does not attack, but it leaves a monster in the battle when
    // the first one goes.
    enter({.monsters = {{}, {.kind = Dummy, .cell = {60, 3}}}});
    miss();
    // The second shooter is the monster, so it is removed after it has fired and before its shot
    // has landed.
    runUntil([&] { return shooters().size() == 2; });
    battle().remove_Battleobj(&monster(0));
    monster(0).leaveLayer();
    runUntilPlayerTurn();
    EXPECT_EQ(player().info().nCurrLife, 1000);
    EXPECT_EQ(battle().progress().round, 2);
}

TEST_F(Shots, InFlightWhenTheBattleEndsDoNotOutlastIt)
{
    enter();
    fireAt(monster(0));
    awaitShot();
    battle().BattlestepManagement(BattleStep::Defeat);
    stepSeconds(1);
    EXPECT_THAT(unitsOnMap(UnitType::Shot), IsEmpty());
    // The shot was aimed at the monster and would have hurt it, had it been allowed to land.
    EXPECT_EQ(monster(0).info().nCurrLife, 1000);
}

TEST_F(Shots, ATransferMovesTheShooterInsteadOfExploding)
{
    constexpr int kWarpShot = 10011;
    enter({.monsters = {{.kind = Dummy, .cell = {60, 3}}}});
    battle().useItemSkill(ItemProcessor::getSkillItem(kWarpShot), &player());
    fire(200);
    runUntilPlayerTurn();
    // The player now stands where a shot at full pull ends, and has taken no damage from it.
    EXPECT_EQ(player().getPosition(), Point(1284, 416));
    EXPECT_EQ(player().info().nCurrLife, 1000);
}

TEST_F(Shots, ScatterInStraightLinesAndPassTheTurnOnce)
{
    enter({.monsters = {{.range = 300}, {.kind = Dummy, .cell = {60, 3}}}});
    auto& attacks = monster(0).ai().attacks;
    attacks[0].mode = __m_monster_attack_AI__::Scatter;
    attacks.push_back(attacks[0]);
    attacks[0].scatterAngle = -90;
    attacks[1].scatterAngle = 90;
    // Shots start 60 pixels in front of the monster, and ranges are measured from there.
    const Point muzzle = monster(0).getPosition() - Point(60, 0);

    battle().endCurBallte(&player());
    awaitShot();
    const UnitList shots = unitsOnMap(UnitType::Shot);
    ASSERT_EQ(shots.size(), 2u);
    stepSeconds(0.6);
    saveScreenshot("hud-scatter");
    EXPECT_THAT(unitsOnMap(UnitType::Effect), IsEmpty()) << "no trail";

    runUntilPlayerTurn();
    EXPECT_NEAR(shots[0]->getPosition().x, muzzle.x + 300, 1) << "away from the player, as far as its range";
    EXPECT_NEAR(shots[1]->getPosition().x, player().getPosition().x, 1) << "at the player, and no further";
    // One direct hit of 4 and one blast of 10; the shot flying away adds nothing.
    EXPECT_EQ(player().info().nCurrLife, 1000 - 4 - 10);
    EXPECT_EQ(battle().progress().round, 2);
}

using Turns = BattleTest;

TEST_F(Turns, AKillWithTheLastShotWins)
{
    addRows("Mapgoldeninfo", "900|1|3101|20|13");
    server();
    // The single shot takes 80 and 200, which is enough for a life of 250. The win has to count
    // before the limit of one shot does.
    enter({.monsters = {{.life = 250}}, .shotLimit = 1});
    fireAt(monster(0));
    runUntil([] { return battle().progress().isOver(); });
    stepSeconds(1.1);
    EXPECT_THAT(server().last(MessageId::WinDungeon).ints, ElementsAre(1, 1000, 1));
}

TEST_F(Turns, ALateEndNeverTakesSomeoneElsesTurn)
{
    enter({.monsters = {{}, {.cell = {30, 6}}}});
    miss();
    runUntil([] { return battle().turn().actorId == kFirstMonsterId; });
    // The player's turn is already over, so this must not end that of the monster.
    battle().endCurBallte(&player());
    runUntil([] { return battle().progress().round == 2; });
    battle().endCurBallte(&player());
    // Neither unit has the turn at this point, and the call with null further down names no unit
    // at all. The new round must still open with the player.
    battle().endCurBallte(&monster(1));
    runUntilPlayerTurn();
    battle().endCurBallte(nullptr);
    stepSeconds(3);

    EXPECT_TRUE(isPlayersTurn());
    EXPECT_EQ(battle().progress().round, 2);
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId, kFirstMonsterId, kFirstMonsterId + 1));
}

TEST_F(Turns, TheCountdownWarnsFromFiveToZero)
{
    enter({.level = 2});
    runUntil([] { return battle().countdown().timedOut; });
    // One warning each for 5, 4, 3, 2, 1 and 0.
    EXPECT_EQ(std::ranges::count(playedSounds(), "countdown_01.mp3"), 6);
    EXPECT_EQ(ui().getChildByTag(BattleTag::Countdown), nullptr);
}

TEST_F(Turns, TheSinkingMonsterOfTheFirstLevelArrivesOnItsSixtyFifthTick)
{
    enter();
    const float top = monster(0).getPosition().y;
    battle().BattlelevelManagement(GuidedStep::MonsterSinks);
    runUntilScriptCall("AchievementnewLevel1_Wnd");
    stepSeconds(1);
    // The monster sinks 3 pixels a tick, 195 in all. The extra second before this shows that it
    // has stopped.
    EXPECT_EQ(monster(0).getPosition().y - top, 65 * 3);
}

} // namespace
