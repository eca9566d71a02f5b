/*
 * Checks how monsters are built from the server's list and the tables, and how they spend their
 * turns: firing waves, moving, using items, or passing. A test enters a battle, changes a
 * monster's AI data in place, hands over the player's turn and runs on until it comes back. The
 * outcome is read from the list of shooters, the units' life and positions, and the round number.
 * Whatever a monster does, its turn must end, or the wait for the player never would.
 */
#include "Support/BattleTest.h"
#include "World/CMonsterMgr.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Monsters : public BattleTest {
protected:
    // Ends the player's turn without a shot, so the shooters recorded afterwards are monsters.
    void passTurn() { battle().endCurBallte(&player()); }
    void playRound()
    {
        passTurn();
        runUntilPlayerTurn();
    }
};

TEST_F(Monsters, AreReadFromTheServersListAndTheirTables)
{
    addRows("s_monster_lookface", "950|Eel|950|1|monster_002|60|-5|torpedo_006|0|7101|501");
    // The 95 is the group of attacks this AI uses. In the attack rows the group is the second
    // column, so 951 belongs to it, while 952 has 95 only in its third column and must be left
    // out.
    addRows("s_ai", "950|1|0|0|95|0|2|3|10001|5000|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|7102|26|27|28|29|30");
    addRows("s_ai_attack", "951|95|7101|0|0|5|1|7|8|9|0|11|12|13\n952|96|95|0|0|0|0|0|0|0|0|0|0|0");
    logIn({});

    // The second entry is cut short, and the count promises far more.
    deliver(MessageId::Monsters, 1000000, std::vector{5, 950, 3, 4, 50, 60, 7, 800, 0, 900, 11, 100, 0, 41, 42, 43, 0},
            6, 950, 3);
    EXPECT_EQ(scriptCalls("EntercopyCallBack"), 1);
    ASSERT_EQ(CMonsterMgr::getSingleton()->monsters().size(), 1u);

    // The monster is found by the first number of its entry, 5, while 950 leads to its table rows.
    CFighter& eel = *CMonsterMgr::getSingleton()->getByattackobj(5);
    EXPECT_EQ(eel.info().szName, "Eel");
    EXPECT_EQ(eel.info().nCurrLife, 800);
    EXPECT_EQ(eel.info().battleTorpedoinfo.powerWeight, 11);
    EXPECT_EQ(eel.info().bombSkill.idRole, 7101);
    EXPECT_EQ(eel.getDirection(), Facing::Left);

    const __monster_AI__& ai = eel.ai();
    EXPECT_THAT(
        (std::array{ai.lineSkillId, ai.lineChance, ai.lineLifePercent, ai.waves, ai.wavePauseMs, ai.approachStep}),
        ElementsAre(7102, 26, 27, 28, 29, 30));
    EXPECT_THAT(ai.itemIds, ElementsAre(41, 42, 43));
    EXPECT_THAT(ai.itemUses.front(), testing::FieldsAre(2, 3, 10001, 5000));
    ASSERT_EQ(ai.attacks.size(), 1u);
    EXPECT_THAT(ai.attacks[0], testing::FieldsAre(951, 95, 7101, 5, 1, 7, ElementsAre(8, 9), ElementsAre(11, 12, 13)));
}

TEST_F(Monsters, ABossLaunchesByItsPhaseAndFiresEachWaveOnce)
{
    enter({.monsters = {{.kind = Boss}}});
    // Life picks the launch movement: 1000, 400 and 300 each fall into a different phase. The
    // number of shots is compared before and after, since the list of shooters keeps growing over
    // the rounds.
    for (const auto& [life, launch] : {std::pair{1000, "launch02"}, {400, "launch04"}, {300, "launch06"}}) {
        const std::size_t shotsBefore = shooters().size();
        monster(0).info().nCurrLife = life;
        passTurn();
        runUntil([] { return monster(0).requestedMovement().starts_with("launch"); });
        EXPECT_EQ(monster(0).requestedMovement(), launch);
        runUntilPlayerTurn();
        EXPECT_EQ(shooters().size() - shotsBefore, 3u);
    }
}

TEST_F(Monsters, SlowWavesAreAllFiredInTheMonstersOwnTurn)
{
    enter({.monsters = {{.kind = Boss}}});
    // Three waves with pauses of 4 seconds take at least 8 seconds, and the monster's turn has to
    // stay open that long.
    monster(0).ai().wavePauseMs = 4000;
    passTurn();
    runUntil([] { return battle().turn().betweenRounds; });
    EXPECT_EQ(shooters().size(), 3u);
}

TEST_F(Monsters, ThoseThatCannotAttackPassTheirTurn)
{
    // Each of the four is kept from attacking in its own way: by its kind, by its movement, by
    // having no attacks, and by an anchor. The round must still go past all of them.
    enter({.monsters = {{.kind = Dummy}, {.cell = {32, 4}}, {.cell = {32, 24}}, {.cell = {40, 13}}}});
    monster(1).ai().movement = 9;
    monster(2).ai().attacks.clear();
    monster(3).add_Anchor(5);
    playRound();
    EXPECT_EQ(battle().progress().round, 2);
    EXPECT_THAT(shooters(), IsEmpty());
}

TEST_F(Monsters, AFullGaugeIsSpentOnlyByOneThatHasAKillSkill)
{
    enter();
    monster(0).setSp(100);
    playRound();
    EXPECT_THAT(shooters(), ElementsAre(kFirstMonsterId));
    // Without a kill skill the monster fires an ordinary shot and keeps its full gauge.
    EXPECT_EQ(monster(0).getSp(), 100);
    const int ordinaryDamage = 1000 - player().info().nCurrLife;

    constexpr int kFullSalvo = 30001;
    monster(0).info().submodedata.base_star = kFullSalvo;
    // Life is restored so that the damage of the two rounds can be compared.
    player().info().nCurrLife = 1000;
    playRound();
    EXPECT_GT(1000 - player().info().nCurrLife, ordinaryDamage);
    // The kill skill has used up the full gauge, which stands at 25 when the round is over.
    EXPECT_EQ(monster(0).getSp(), 25);
}

TEST_F(Monsters, AnApproachingOneEitherMovesItsStepOrShoots)
{
    // Even after 15 steps of 50 the monster would be at x 1170, with the player at 384. A range of
    // 300 therefore never reaches the player, who survives all the rounds.
    enter({.monsters = {{.cell = {60, 13}, .range = 300}}});
    monster(0).ai().movement = __monster_AI__::Approach;
    monster(0).ai().approachStep = 50;
    const float start = monster(0).getPosition().x;
    constexpr int kRounds = 15;
    for (int round = 0; round < kRounds; ++round)
        playRound();
    // A round without a shot must be a move, so the distance covered has to be exactly 50 for each
    // of them.
    const int moves = kRounds - static_cast<int>(shooters().size());
    EXPECT_GT(moves, 0);
    EXPECT_LT(moves, kRounds);
    EXPECT_NEAR(start - monster(0).getPosition().x, 50 * moves, 1);
}

TEST_F(Monsters, OneThatLinesUpKeepsOffTheEdgesAndShootsEveryTurn)
{
    // Row 1 is at y 32, closer to the edge than allowed, so the first round already has to bring
    // the monster to 120 or more.
    enter({.monsters = {{.cell = {30, 1}}}});
    monster(0).ai().movement = __monster_AI__::LineUp;
    bool linedUp = false;
    for (int round = 0; round < 8; ++round) {
        playRound();
        EXPECT_GE(monster(0).getPosition().y, 119.9);
        // Being level with the player in one of the rounds is enough, as the monster may move on
        // afterwards.
        linedUp |= std::abs(monster(0).getPosition().y - player().getPosition().y) < 2;
    }
    EXPECT_TRUE(linedUp);
    EXPECT_EQ(shooters().size(), 8u);
}

TEST_F(Monsters, TheLineAttackReplacesTheWavesOnceLifeIsLow)
{
    enter({.monsters = {{.kind = Boss, .cell = {15, 13}}}});
    __monster_AI__& ai = monster(0).ai();
    ai.movement = __monster_AI__::Approach;
    ai.itemIds = {1, 1, 1};
    ai.lineSkillId = 7002;
    ai.lineChance = 10000;
    // A limit of 100 percent lets the attack start at full life, and a chance of 10000 makes it
    // certain, so all three rounds must use it.
    ai.lineLifePercent = 100;
    const int life = monster(0).info().nCurrLife;
    for (int round = 0; round < 3; ++round)
        playRound();
    // The line attack does not count as a shot, so an empty list shows that no wave was fired
    // besides it.
    EXPECT_THAT(shooters(), IsEmpty());
    EXPECT_LT(player().info().nCurrLife, 1000);
    // The boss stands only 96 pixels from the player and must not be hurt by its own attack.
    EXPECT_EQ(monster(0).info().nCurrLife, life);
}

TEST_F(Monsters, ScatterShotsFanOutAndOnlyTheOneOnTargetStopsShort)
{
    enter({.monsters = {{.range = 800}}});
    auto& attacks = monster(0).ai().attacks;
    attacks.front().mode = __m_monster_attack_AI__::Scatter;
    // Copies the first attack until there are three, which then get the angles 70, 90 and 110.
    attacks.resize(3, attacks.front());
    for (int angle = 70; auto& attack : attacks)
        attack.scatterAngle = std::exchange(angle, angle + 20);

    passTurn();
    runUntil([] { return !unitsOnMap(UnitType::Shot).empty(); });
    // The shots are kept from the moment they fly, so that their last positions can be read after
    // the round.
    const UnitList shots = unitsOnMap(UnitType::Shot);
    runUntilPlayerTurn();

    std::vector<float> flights;
    for (const auto& shot : shots)
        flights.push_back((shot->getPosition() - (monster(0).getPosition() - Point(60, 0))).length());
    using testing::FloatNear;
    // At 90 degrees a shot goes straight at the player and stops there after 516 pixels. The other
    // two miss and use up their range of 800.
    EXPECT_THAT(flights, testing::UnorderedElementsAre(FloatNear(800, 1), FloatNear(516, 1), FloatNear(800, 1)));
    EXPECT_LT(player().info().nCurrLife, 1000);
    EXPECT_EQ(battle().progress().round, 2);
}

TEST_F(Monsters, UseItemsInTheirRoundOrInsteadOfAttacking)
{
    enter();
    constexpr int kRepairKit = 10001;
    monster(0).info().nCurrLife = 100;
    // The 2 is the round in which the item is used, so the first round leaves the life at 100.
    monster(0).ai().itemUses = {{MonsterItemUse::InRound, 2, kRepairKit, 10000}};
    playRound();
    EXPECT_EQ(monster(0).info().nCurrLife, 100);
    playRound();
    EXPECT_EQ(monster(0).info().nCurrLife, 400);

    monster(0).ai().itemUses = {{MonsterItemUse::InsteadOfAttack, 0, kRepairKit, 10000}};
    playRound();
    EXPECT_EQ(monster(0).info().nCurrLife, 700);
    // Three rounds but two shots: the item used in its round came on top of the attack, the last
    // one took its place.
    EXPECT_EQ(shooters().size(), 2u);
}

TEST_F(Monsters, OneThatDiesInItsOwnTurnStillPassesItOn)
{
    enter({.monsters = {{.kind = Boss}, {.cell = {32, 4}}}});
    // The long pause makes sure that the boss dies between its first and its second wave.
    monster(0).ai().wavePauseMs = 20000;
    passTurn();
    runUntil([&] { return shooters().size() == 1; });
    monster(0).blastEffect_Hurt({}, 5000, nullptr);
    runUntilPlayerTurn();
    // The boss appears once, so its remaining waves died with it, and the second monster still had
    // its turn.
    EXPECT_THAT(shooters(), ElementsAre(kFirstMonsterId, kFirstMonsterId + 1));
}

} // namespace
