/*
 * Drives the player-versus-player modes of the client through a scripted server: the one-on-one
 * match, the room and its draw, matchmaking, the duel and the fleet attack. Match tests enter
 * through start(), which delivers the contestants, loads the map and waits out the first banner.
 * From there a turn passes in two halves that may come in either order: the server names the next
 * attacker, and the current attacker's action or its replay ends. What the client sends piles up
 * in one record until forgetReceived() clears it, so the tests clear it before waiting for a
 * message that has been sent before.
 */
#include "ModeTest.h"

#include "Battle/Hud/HudTags.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "World/CMapMgr.h"

using namespace engine;
using namespace testing;
using enum MessageId;

namespace {

constexpr int kRivalId = 88;
constexpr int kSubmarine = 1001;
constexpr int kTorpedo = 2001;

struct Contestant {
    int id = 0;
    std::string name;
    // Packs a map cell as column times 100 plus row, with cells of 32 units: 3613 is column 36 and
    // row 13, which puts the submarine at (1152, 416).
    int position = 0;
    bool opens = false;
    int camp = 0;
};

/// Its direct hit takes 80, and its blast 200 of a life of 500.
void write(WSTransData& message, const Contestant& who)
{
    // The life of 500 is what the damage sums below start from. The last two values are the level
    // and the force, so the rival comes out as level 7 with a force of 1088, which the scripts are
    // asked for later.
    message.write(who.id, kSubmarine, kTorpedo, 650, 0, 0, 500, 900, 170, 100, who.opens, PvpPresence::Online, who.camp,
                  who.position, who.name, 7, 1000 + who.id);
}

/// One client, against a rival and a server that the test plays.
class Match : public ModeTest {
public:
    static PVPBattle& pvp() { return *PVPBattle::getSingleton(); }
    static CFighter& rival() { return *battle().getcurBattlePlay(kRivalId); }

    void enterMap(const char* entry)
    {
        runLua(std::string("CMapMgr:getSingleton():") + entry + "()");
        // The fixture registers mapReady as the callback for a finished map launch, so fighters
        // and HUD may be used once this returns.
        runUntilScriptCall("mapReady");
    }

    // Leaves the match at the first attacker's turn, with the banner gone. The id has to be one of
    // the two contestants, since it decides who carries the opening flag. It can be called again
    // within a test to play a second match, and the server's record is kept across the two.
    void start(int firstAttacker, int map = kArena)
    {
        server();
        WSTransData match(PvpMatchBattle, 5, map, 2);
        write(match, {kPlayerId, "Nemo", 1813, firstAttacker == kPlayerId, 1});
        write(match, {kRivalId, "Ahab", 3613, firstAttacker == kRivalId, 0});
        deliver(match);
        enterMap("getPvP_1v1_MapScreen");
        runLua("BattleMge:getSingleton():setsubattackmoveTip(1)");
        deliver(PvpAttack, PvpAttackStep::StartPolling);
        runUntilTurnOf(firstAttacker);
    }

    /// Gives the seconds that the banners took.
    double runUntilTurnOf(int id)
    {
        runUntilShown(hud::RootTag::TurnBanner);
        // The time runs from the moment the banner is first seen here, so a caller who has already
        // let part of it pass gets only the remainder.
        const double seconds = secondsUntil([] { return !node({hud::RootTag::TurnBanner}); });
        // The half second lets the turn begin after the banner. Then the prepare panel and the
        // countdown must exist if the turn is the player's, and must be absent if it is the
        // rival's.
        stepSeconds(0.5);
        EXPECT_EQ(pvp().getcurPvpBattleobj(), id);
        EXPECT_EQ(node({hud::RootTag::PreparePanel}) != nullptr, id == kPlayerId);
        EXPECT_EQ(node({BattleTag::Countdown}) != nullptr, id == kPlayerId);
        return seconds;
    }

    // Returns at once if a message of this kind is already in the record. Clear the record first
    // when a new one is meant.
    void runUntilSent(MessageId id)
    {
        runUntil([&] { return !server().received(id).empty(); });
    }

    /// And that the turn is still the player's.
    void expectOneEndReported()
    {
        runUntilSent(PvpAttackEnd);
        // Waiting on after the first report gives a second one time to appear, which the size
        // check would then catch.
        stepSeconds(3);
        EXPECT_THAT(server().received(PvpAttackEnd), SizeIs(1));
        EXPECT_EQ(pvp().getcurPvpBattleobj(), kPlayerId);
        server().forgetReceived();
    }

    // Stops while the rival's banner is still up, so that a test can act during it. The record is
    // cleared after the player's own end report, which leaves it empty for what follows.
    void passToRivalsBanner()
    {
        miss();
        runUntilSent(PvpAttackEnd);
        server().forgetReceived();
        deliver(PvpNextUnit, kRivalId);
        runUntilShown(hud::RootTag::TurnBanner);
    }

    /// A straight shot that ends at the player.
    void rivalFires()
    {
        const Point at = rival().getPosition();
        // After the id come the same nine values that the client sends for a shot of its own: the
        // last three are the x and y of the shooter and its facing.
        deliver(PvpShot, kRivalId, 0, 0, 0, 64, 0, 0, at.x, at.y, Facing::Left);
    }
};

TEST_F(Match, TheAttackerReportsItsShotAndDamageAndFiresAgainInItsNextTurn)
{
    start(kPlayerId);
    // A full hit takes 80 + 200 = 280. The first leaves 500 - 280 = 220, and the second takes more
    // than is left, so life stops at 0 instead of going negative.
    for (const int lifeLeft : {220, 0}) {
        server().forgetReceived();
        fireAt(rival());
        runUntilSent(PvpAttackEnd);
        EXPECT_EQ(rival().info().nCurrLife, lifeLeft);

        fire(100);
        stepSeconds(1);
        // The order matters as well as the content: the shot, the direct hit at once, the list of
        // all damage, and the end of the attack last.
        EXPECT_THAT(server().receivedIds(), ElementsAre(PvpShot, PvpAreaDamage, PvpDamage, PvpAttackEnd))
            << "and no second shot while the server makes up its mind";
        EXPECT_THAT(server().last(PvpShot).ints, ElementsAre(0, 0, 0, 64, 0, 0, 576, 416, 3));
        EXPECT_THAT(server().last(PvpAreaDamage).ints, ElementsAre(kRivalId, 80));
        // The list opens with its length and goes on in threes of target, damage and kind. Kind 1
        // is the direct hit of 80, and kind 2 the blast of 200.
        EXPECT_THAT(server().last(PvpDamage).ints, ElementsAre(2, kRivalId, 80, 1, kRivalId, 200, 2));
        if (lifeLeft == 0)
            break;

        deliver(PvpNextUnit, kRivalId);
        runUntilTurnOf(kRivalId);
        // Naming the player is not enough to end the rival's turn. Its own action has to be over
        // too, which this status says for a rival that does not shoot.
        deliver(PvpUnitStatus, kRivalId, PvpStatus::MoveOver);
        deliver(PvpNextUnit, kPlayerId);
        runUntilTurnOf(kPlayerId);
    }
}

TEST_F(Match, AReplayAppliesTheReportedDamageAndHoldsTheTurnUntilItIsOver)
{
    start(kRivalId);
    rivalFires();
    deliver(PvpAreaDamage, kPlayerId, 80);
    // The direct hit of 80 arrives twice, at once and again in this list, but is taken once: 500 -
    // 80 - 7 = 413. Only the blast of 7 is new here.
    deliver(PvpDamage, 2, kPlayerId, 80, 1, kPlayerId, 7, 2);
    deliver(PvpNextUnit, kPlayerId);
    // The shot is still being replayed at this point, so the next attacker is already named but
    // has to wait.
    stepSeconds(0.5);
    EXPECT_EQ(pvp().getcurPvpBattleobj(), kRivalId);

    runUntilTurnOf(kPlayerId);
    EXPECT_EQ(player().info().nCurrLife, 500 - 80 - 7);
    // A replay must not be reported back, or the server would hear of the same shot from both
    // clients.
    EXPECT_THAT(server().receivedIds(), IsEmpty());
}

TEST_F(Match, EachNoteOfOwnDamageGivesOneAndOnlyDirectHitsAreReportedAtOnce)
{
    start(kPlayerId);
    server().forgetReceived();
    EXPECT_EQ(pvp().pvp_skillattackHurt(kRivalId, 80, 1), 1);
    EXPECT_EQ(pvp().pvp_skillattackHurt(kRivalId, 200, 150001), 1);
    EXPECT_EQ(pvp().pvp_skillattackC_Hurt(kRivalId, 30), 1);
    pvp().pvp_sendHurtdata();
    runUntilSent(PvpDamage);
    // Three notes give two immediate reports, for the two of kind 1. The blast, noted with item
    // 150001, waits for the list, which keeps the order of the calls.
    EXPECT_THAT(server().receivedIds(), ElementsAre(PvpAreaDamage, PvpAreaDamage, PvpDamage));
    EXPECT_THAT(server().last(PvpDamage).ints, ElementsAre(3, kRivalId, 80, 1, kRivalId, 200, 2, kRivalId, 30, 1));
}

TEST_F(Match, HandingTheTurnOverGivesItToTheAttackerThatTheServerNamed)
{
    start(kPlayerId);
    deliver(PvpNextUnit, kRivalId);
    stepSeconds(0.5);
    // Nothing of the rival's or the player's has ended yet, so the named attacker is only
    // remembered until the handover is called.
    EXPECT_EQ(pvp().getcurPvpBattleobj(), kPlayerId);
    pvp().pvp_1v1_CallNextBattleObj(0.0f);
    runUntilTurnOf(kRivalId);
}

TEST_F(Match, ATwinShotHoldsTheTurnUntilItsSecondTorpedoHasLanded)
{
    constexpr int kTwinShot = 10002;
    start(kRivalId);
    deliver(PvpUseTool, kRivalId, kTwinShot, 0);
    rivalFires();
    deliver(PvpNextUnit, kPlayerId);
    // Six seconds are more than the first torpedo needs to land, so it is the outstanding second
    // shot that holds the turn.
    stepSeconds(6);
    EXPECT_EQ(pvp().getcurPvpBattleobj(), kRivalId);

    rivalFires();
    runUntilTurnOf(kPlayerId);
}

TEST_F(Match, ARivalWhoIsAheadLosesNothingOfWhatItDoesDuringTheBanner)
{
    constexpr int kTwinShot = 10002;
    const auto hit = [&] {
        rivalFires();
        deliver(PvpDamage, 1, kPlayerId, 7, 2);
    };
    const auto hitTwice = [&] {
        deliver(PvpUseTool, kRivalId, kTwinShot, 0);
        hit();
        hit();
    };
    const auto pass = [] { deliver(PvpUnitStatus, kRivalId, PvpStatus::MoveOver); };

    start(kPlayerId);
    // The number beside an action is the count of its shots. Two shots must cost 14 life, and
    // passing must cost none.
    for (const auto& [act, shots] : {std::pair<std::function<void()>, int>{hit, 1}, {hitTwice, 2}, {pass, 0}}) {
        SCOPED_TRACE(shots);
        passToRivalsBanner();
        // Both starting values are taken after passToRivalsBanner(), so that the player's own miss
        // does not count among the rival's shots.
        const int life = player().info().nCurrLife;
        const std::size_t shotsBefore = shooters().size();
        act();
        deliver(PvpNextUnit, kPlayerId);
        runUntilTurnOf(kPlayerId);
        EXPECT_EQ(shooters().size() - shotsBefore, shots);
        EXPECT_EQ(player().info().nCurrLife, life - 7 * shots);
    }
}

TEST_F(Match, WhateverTheOwnShotCarriesOnlyTheServerPassesTheTurn)
{
    constexpr int kFrost = 10008, kIncendiary = 150001, kAnchor = 150005, kFullSalvo = 30001;
    start(kPlayerId);
    for (const auto& [echo, item] : {std::pair{PvpUseTool, kFrost},
                                     {PvpTorpedoItem, kIncendiary},
                                     {PvpTorpedoItem, kAnchor},
                                     {PvpSkillTool, kFullSalvo}}) {
        SCOPED_TRACE(item);
        // At the usual 500 the rival would be beaten by the second round, as a plain hit takes
        // 280. The raised life keeps it in the match for all four items.
        rival().info().nCurrLife = rival().info().nMaxLife = 5000;
        deliver(echo, kPlayerId, item, 0);
        fireAt(rival());
        expectOneEndReported();

        deliver(PvpNextUnit, kRivalId);
        runUntilTurnOf(kRivalId);
        // The rival answers with a shot of its own to bring the turn back, because the next round
        // has to begin in the player's turn.
        rivalFires();
        deliver(PvpNextUnit, kPlayerId);
        runUntilTurnOf(kPlayerId);
    }
}

TEST_F(Match, WhateverTheRivalsShotCarriesItsReplayPassesTheTurn)
{
    struct Use {
        MessageId echo;
        std::vector<int> items;
    };
    const Use uses[] = {{PvpUseTool, {10008, 10009, 10010, 10011}},
                        {PvpTorpedoItem, {150001, 150002, 150004, 150005, 150006}},
                        {PvpSkillTool, {30001, 30002, 30003, 30004, 30005, 30006}}};
    start(kRivalId);
    for (const auto& [echo, items] : uses) {
        for (const int item : items) {
            SCOPED_TRACE(item);
            const std::size_t shotsBefore = shooters().size();
            deliver(echo, kRivalId, item, 0);
            rivalFires();
            // Naming the rival again keeps the turn on its side, so all 15 items can be replayed
            // in one match. The next item then arrives while the banner is still up.
            deliver(PvpNextUnit, kRivalId);
            runUntilShown(hud::RootTag::TurnBanner);
            EXPECT_EQ(shooters().size(), shotsBefore + 1);
            // rivalFires() shoots from wherever the rival stands. Putting it back on its starting
            // cell gives the next item the same shot.
            rival().setPosition(Point(36 * 32, 13 * 32));
        }
    }
    EXPECT_EQ(player().info().nCurrLife, 500) << "no damage was reported";
    EXPECT_THAT(server().received(PvpAttackEnd), IsEmpty());
}

TEST_F(Match, ARivalsWarpDoesNotRepeatTheReportOfTheOwnLastHit)
{
    constexpr int kWarpShot = 10011;
    start(kPlayerId);
    fireAt(rival());
    expectOneEndReported();
    deliver(PvpNextUnit, kRivalId);
    runUntilTurnOf(kRivalId);
    deliver(PvpUseTool, kRivalId, kWarpShot, 0);
    rivalFires();
    // The own hit's report was cleared above, so this waits for a new list. Its length must be 0:
    // the damage of the player's last turn may not linger in it.
    runUntilSent(PvpDamage);
    EXPECT_THAT(server().last(PvpDamage).ints, ElementsAre(0));
}

TEST_F(Match, ASheepThatMayNotFireReportsTheEndOfItsTurn)
{
    constexpr int kSheepCharm = 10007;
    start(kRivalId);
    // The 1 is the number of targets, and their ids follow. Tools used without a target send 0
    // there.
    deliver(PvpUseTool, kRivalId, kSheepCharm, 1, kPlayerId);
    deliver(PvpUnitStatus, kRivalId, PvpStatus::MoveOver);
    deliver(PvpNextUnit, kPlayerId);
    runUntilTurnOf(kPlayerId);
    fireAt(rival());
    runUntilSent(PvpAttackEnd);
    // The attempt to fire sends no shot and no damage, but the turn must still be closed, or both
    // sides would wait for it.
    EXPECT_THAT(server().receivedIds(), ElementsAre(PvpUnitStatus, PvpAttackEnd));
}

TEST_F(Match, EndingAMoveStopsTheSubmarineWhereTheRivalLastHeardOfIt)
{
    start(kPlayerId);
    tap(node({hud::RootTag::MoveButtons, hud::MoveButtonTag::Move}));
    stepSeconds(0.5);
    // The goal is 600 units away, so the submarine is still under way when the move is ended half
    // a second later.
    tap(onScreen(player().getPosition() + Point(600, 0)));
    stepSeconds(0.5);
    tap(node({hud::RootTag::MoveButtons, hud::MoveButtonTag::EndMove}));
    const Point stop = player().getPosition();
    EXPECT_EQ(server().last(PvpMove).ints.front(), static_cast<int>(stop.x));
    // Firing after the move has ended must do nothing. The seconds that pass in the next check
    // would also show a submarine that drifts on.
    fire(100);
    expectOneEndReported();
    EXPECT_EQ(player().getPosition(), stop);
    EXPECT_THAT(shooters(), IsEmpty());
}

TEST_F(Match, AMoveIsReportedAndReplayedAndEndsTheTurnWithOneBanner)
{
    start(kPlayerId, 201);
    saveScreenshot("match-own-turn");
    tap(node({hud::RootTag::MoveButtons, hud::MoveButtonTag::Move}));
    stepSeconds(0.5);
    const Point from = player().getPosition();
    tap(onScreen(from - Point(120, 0)));
    stepSeconds(1.5);
    tap(node({hud::RootTag::MoveButtons, hud::MoveButtonTag::EndMove}));
    runUntilSent(PvpAttackEnd);
    EXPECT_FALSE(node({BattleTag::Countdown})) << "it would end the turn a second time";

    const Point to = player().getPosition();
    EXPECT_LT(to.x, from.x - 90);
    EXPECT_THAT(server().last(PvpMove).ints, ElementsAre(static_cast<int>(to.x), static_cast<int>(to.y), 2));
    const std::vector<SentMessage> sent = server().received();
    // The record has not been cleared since the match began, so the first entry also proves that
    // nothing was sent before the move. MoveOver comes just before the last message.
    EXPECT_THAT(sent.front().ints, ElementsAre(PvpStatus::Moving));
    EXPECT_THAT(sent.end()[-2].ints, ElementsAre(PvpStatus::MoveOver));

    deliver(PvpNextUnit, kRivalId);
    stepSeconds(1.2);
    saveScreenshot("match-banner");
    // A whole banner takes about 2.6 seconds and 1.2 have passed, which leaves about 1.4. A second
    // banner after it would push the time over 2.
    EXPECT_LT(runUntilTurnOf(kRivalId), 2);
    saveScreenshot("match-waiting");

    deliver(PvpUnitStatus, kRivalId, PvpStatus::Moving);
    deliver(PvpMove, kRivalId, 1300, 400, Facing::Right);
    deliver(PvpNextUnit, kPlayerId);
    stepSeconds(1);
    EXPECT_EQ(wholeDistance(rival().getPosition(), {1300, 400}), 0);
    EXPECT_EQ(pvp().getcurPvpBattleobj(), kRivalId) << "naming the next attacker alone passes no turn";
    deliver(PvpUnitStatus, kRivalId, PvpStatus::MoveOver);
    EXPECT_NEAR(runUntilTurnOf(kPlayerId), 2.6, 0.1);
}

TEST_F(Match, AnIdleTurnEndsAfterThirtySeconds)
{
    start(kPlayerId);
    // The measuring starts half a second after the banner has gone, and the tolerance accepts 30.0
    // to 31.2 seconds.
    EXPECT_NEAR(secondsUntil([&] { return !server().received(PvpAttackEnd).empty(); }), 30.6, 0.6);
    EXPECT_THAT(server().receivedIds(), ElementsAre(PvpUnitStatus, PvpAttackEnd));
}

TEST_F(Match, AVictoryAndThenADefeatAreReportedAndNothingOfOneReachesIntoTheOther)
{
    start(kPlayerId);
    fireAt(rival());
    runUntilSent(PvpAttackEnd);
    // The server's word decides the match: one plain hit leaves the rival 220 life, and the
    // victory is reported all the same.
    deliver(PvpBattleEnd, 1);
    runUntilSent(PvpReward);
    EXPECT_THAT(server().last(PvpReward).ints, ElementsAre(1, 1));
    EXPECT_THAT(server().last(PvpReward).texts, ElementsAre("Ahab"));
    deliver(PvpReward, 0, 3);
    runUntilScriptCall("pvpReward_openWnd");
    EXPECT_FALSE(PVPBattle::isMatchRunning());
    EXPECT_EQ(evalLua("PVPBattle:getSingleton():getWin_objInfo().idRole"), std::to_string(kPlayerId));
    EXPECT_EQ(evalLua("PVPBattle:getSingleton():getFailureobj_Force()"), "1088");

    start(kRivalId);
    rivalFires();
    deliver(PvpNextUnit, kPlayerId);
    stepSeconds(0.5);
    EXPECT_EQ(pvp().getcurPvpBattleobj(), kRivalId) << "the first match's wait for an attacker is over";
    runUntilTurnOf(kPlayerId);

    deliver(PvpBattleEnd, 7);
    stepSeconds(3);
    // The one reward report is the first match's, which is still in the record. An end with the
    // value 7 adds none.
    EXPECT_THAT(server().received(PvpReward), SizeIs(1));
    player().leaveLayer();
    deliver(PvpBattleEnd, 0);
    runUntilScriptCall("pvpReward_FailureWnd");
    EXPECT_EQ(server().last(PvpReward).ints.front(), 0);
    // The name sent is the loser's in both matches: the rival's after the victory, the player's
    // after the defeat.
    EXPECT_THAT(server().last(PvpReward).texts, ElementsAre("Nemo"));
}

TEST_F(Match, TheRoomsOwnerEndsTheTurnsOfARivalWhoHasDroppedOut)
{
    start(kRivalId);
    deliver(PvpUnitOffline, kRivalId);
    // No end of an action is delivered for the rival. Being offline is enough for the turn to move
    // on.
    deliver(PvpNextUnit, kPlayerId);
    runUntilTurnOf(kPlayerId);

    const auto passToRival = [&] {
        passToRivalsBanner();
        runUntilTurnOf(kRivalId);
    };
    passToRival();
    // Four seconds are well beyond the two that the room's owner takes below, so silence here
    // means that this client leaves the turn alone.
    stepSeconds(4);
    EXPECT_THAT(server().receivedIds(), IsEmpty()) << "that is the owner's to do";

    deliver(PvpRoundOwner, kPlayerId);
    deliver(PvpNextUnit, kPlayerId);
    runUntilTurnOf(kPlayerId);
    passToRival();
    // Once it is the owner, the player's client sends the end of the attack in place of the absent
    // rival, about two seconds into the turn.
    EXPECT_NEAR(secondsUntil([&] { return !server().received(PvpAttackEnd).empty(); }), 2, 0.6);

    rival().leaveLayer();
    deliver(PvpNextUnit, kPlayerId);
    runUntilTurnOf(kPlayerId);
}

TEST_F(Match, ARivalWhoDropsOutDuringItsBannerStartsOnlyOneTurn)
{
    start(kRivalId);
    deliver(PvpUnitStatus, kRivalId, PvpStatus::MoveOver);
    deliver(PvpNextUnit, kRivalId);
    stepSeconds(1);
    deliver(PvpUnitOffline, kRivalId);
    deliver(PvpNextUnit, kPlayerId);
    // This is the length of one whole banner, as after a replayed move, so the player's turn is
    // announced in full and once.
    EXPECT_NEAR(runUntilTurnOf(kPlayerId), 2.6, 0.1);
}

TEST_F(Match, ToolsStatesAndCurrentsOfTheRivalTakeEffect)
{
    constexpr int kShield = 10006, kSheepCharm = 10007;
    start(kRivalId);
    deliver(PvpUseTool, kRivalId, kShield, 0);
    EXPECT_EQ(rival().itemEffect(), ItemEffect::Shield);

    deliver(PvpUseTool, kRivalId, kSheepCharm, 1, kPlayerId);
    // In the status list, 1 leaves the sheep in place and 2 takes the effect away.
    deliver(PvpStatusList, 1, kPlayerId, 1);
    EXPECT_EQ(player().itemEffect(), ItemEffect::Sheep);
    deliver(PvpStatusList, 1, kPlayerId, 2);
    EXPECT_EQ(player().itemEffect(), ItemEffect::None);

    rival().info().nCurrLife = 100;
    deliver(PvpAddLife, kRivalId, 50);
    EXPECT_EQ(rival().info().nCurrLife, 150);

    deliver(PvpWaterCurrent, CurrentKind::Upward, 30, 2);
    deliver(PvpWaterCurrent, CurrentKind::Leftward, 20, 1);
    // The second current does not replace the first at once. It waits for the next turn, where it
    // is found in force.
    EXPECT_EQ(battle().current(), (WaterCurrent{CurrentKind::Upward, 30}));
    deliver(PvpUnitStatus, kRivalId, PvpStatus::ShotOver);
    deliver(PvpNextUnit, kPlayerId);
    runUntilTurnOf(kPlayerId);
    EXPECT_EQ(battle().current(), (WaterCurrent{CurrentKind::Leftward, 20}));
}

TEST_F(Match, AMatchWithoutAFirstAttackerIsNotEntered)
{
    for (const bool opens : {true, false}) {
        // The last header value is two billion where start() sends 2, although two contestants
        // follow here as well.
        WSTransData match(PvpMatchBattle, 5, kArena, 2'000'000'000);
        write(match, {kRivalId, "Ahab", 3613, opens, 0});
        write(match, {kPlayerId, "Nemo", 1813, false, 1});
        deliver(match);
    }
    // Two matches were delivered, and only the one with an opening contestant reaches the script.
    EXPECT_EQ(scriptCalls("pvp1v1_pkbattleInfo"), 1);
    runLua("pvp = PVPBattle:getSingleton()");
    EXPECT_EQ(evalLua("pvp:getPvP_1v1_Name() .. pvp:getPvP_1v1_Level()"), "Ahab7");
    EXPECT_EQ(evalLua("pvp:getpvpCampChallengesSize() .. ' ' .. pvp:getpvpCampByChallengesForce()"), "1 1088");
    EXPECT_EQ(evalLua("pvp:getpvpCampChallengesIcon(1)"), "0");
}

TEST_F(Match, ARoomSeatsFourAndLendsThemTheirNames)
{
    constexpr int kStarting = 9;
    // Sends six players, of whom the sixth can have a flag of its own. The script is told to
    // update the room unless all six are starting, so the second of the three calls adds nothing.
    const auto seat = [](int flag, int lastFlag) {
        WSTransData room(PvpRoom, PvpRoomStep::Players, 5, 6, kArena);
        for (int id = 1; id <= 6; ++id)
            room.write(id, kSubmarine, kTorpedo, id == 6 ? lastFlag : flag, "seat" + std::to_string(id), 2, 3, 4);
        deliver(room);
    };
    deliver(PvpRoom, PvpRoomStep::Create, 5);
    EXPECT_EQ(evalLua("LuaReCall:getSingleton():getnID()"), "5");
    seat(0, 0);
    seat(kStarting, kStarting);
    EXPECT_EQ(scriptCalls("newpvpRoom_Updata"), 1);
    seat(kStarting, 0);
    EXPECT_EQ(scriptCalls("newpvpRoom_Updata"), 2) << "the sixth has no seat, but still counts";
    runLua("room = PVPBattle:getSingleton():getRoomPlayInfo()");
    EXPECT_EQ(evalLua("room.num .. ' ' .. room.info[3].id .. ' ' .. room.info[3].subLook:getData()"), "4 4 sub_001");

    WSTransData units(PvpAttack, PvpAttackStep::BattleData, 5);
    for (int id = 1; id <= 5; ++id)
        write(units, {id, "wire", 1813});
    deliver(units);
    EXPECT_EQ(pvp().getCampobjName(4), "seat4");
    // The first four units take the names of their seats over the one in the message. The fifth
    // never had a seat and keeps "wire".
    EXPECT_EQ(pvp().getCampobjName(5), "wire");
    EXPECT_EQ(scriptCalls("newpvpRoomOpenPvPAttackMap"), 1);
}

TEST_F(Match, TheDrawOfARoomHandsTheTurnToTheRivalOnce)
{
    // Builds one unit's share of the draw, 21 values long, with zeros everywhere but in the three
    // places that matter here.
    const auto block = [](int unitId, int skillId, int attackKind) {
        std::vector<int> values(21);
        values[0] = unitId;
        values[6] = skillId;
        values[18] = attackKind;
        return values;
    };
    start(kRivalId);
    for (int draw = 0; draw < 2; ++draw)
        deliver(PvpAttack, PvpAttackStep::AttackData, 2, block(kRivalId, 7001, 0), block(kPlayerId, 0, 1));
    runUntilTurnOf(kRivalId);
    EXPECT_EQ(player().info().firstAttacker, 1);
    // The draw arrives twice, but may be answered only once.
    ASSERT_THAT(server().received(PvpAttack), SizeIs(1));
    EXPECT_THAT(server().last(PvpAttack).ints, ElementsAre(5, kPlayerId, 7));
}

TEST_F(Match, MatchmakingDeclaresThePlayerReadyAndThenAsksForTheBattle)
{
    const auto answerTo = [&](int roomId, bool rivalReady, bool playerReady) {
        server().forgetReceived();
        WSTransData room(PvpMatch, roomId, kRivalId, rivalReady, kPlayerId, playerReady);
        // The method is called directly instead of through deliver(), so the message id has to be
        // read off first. The next value it finds is then the room.
        room.ReadInt();
        pvp().getPvp_1v1_roomInfo(&room);
        return server().receivedIds();
    };
    // A room of -1 gets no answer. Otherwise the player is declared ready if it is not yet, a
    // rival who is not ready is waited for, and the battle is requested once both are.
    EXPECT_THAT(answerTo(-1, true, true), IsEmpty());
    EXPECT_THAT(answerTo(5, true, false), ElementsAre(PvpMatch));
    EXPECT_THAT(answerTo(5, false, true), IsEmpty());
    EXPECT_THAT(answerTo(5, true, true), ElementsAre(PvpAttack));
    EXPECT_THAT(server().last(PvpAttack).ints, ElementsAre(5, kPlayerId, 6));
}

TEST_F(Match, ADuelIsAnOrdinaryBattleThatReportsItsOwnOpponent)
{
    server();
    const auto offer = [](int id, const char* name) {
        deliver(PvpAiDuel, 650, 0, 0, 1000, 900, 170, 100, 4321, id, 5, kSubmarine, kTorpedo, std::vector{0, 0, 0, 0},
                0, 0, 0, 250, 900, 170, 10, Gunner, 1234, name, 1813, 3613, kArena, 9);
    };
    // The second offer must replace the first entirely, so that one opponent stands on the map and
    // the report names Ahab.
    offer(99, "Earlier");
    offer(kRivalId, "Ahab");
    EXPECT_EQ(Hero::getSingleton()->getSkilldata().life, 1000);
    EXPECT_EQ(Hero::getSingleton()->getShotLimit(), 9);

    enterMap("getPvPMapScreen");
    // The fixture's mapReady only notes the call, so the test has to start the battle itself.
    runLua("CMapMgr:getSingleton():statecopyMap()");
    runUntilPlayerTurn();
    EXPECT_THAT(unitsOnMap(UnitType::Monster), SizeIs(1));
    EXPECT_EQ(rival().getPosition(), Point(36 * 32, 13 * 32));
    fireAt(rival());
    runUntilSent(PvpReward);
    EXPECT_THAT(server().last(PvpReward).texts, ElementsAre("Ahab"));
    EXPECT_EQ(pvp().getWinobj_Force(), 4321);
    EXPECT_EQ(pvp().getFailureobj_Force(), 1234);
}

TEST_F(Match, AFleetAttackHasEachUnitAndObjectOnceAsTheServerDescribesThem)
{
    constexpr int kMapWithObjects = 102;
    WSTransData fleet(FleetAttack, kMapWithObjects, 3);
    for (const auto& [id, camp, position] : {std::array{kPlayerId, 1, 1013}, {kRivalId, 0, 3613}, {99, 0, 4010}})
        fleet.write(id, camp, 100, 0, 0, 900, 800, 10, 11, 12, 13, 14, kSubmarine, kTorpedo, position, "unit", 0);
    deliver(fleet);
    EXPECT_EQ(scriptCalls("GameHallopenPvPAttackMap"), 1);

    enterMap("getPvPMapScreen");
    const std::size_t objects = unitsOnMap(UnitType::MapObject).size();
    // Setting the map up a second time must not double its objects or units. The check that there
    // are objects at all keeps the comparison from passing with two empty lists.
    runLua("CMapMgr:getSingleton():initPvPMapInfo()");
    EXPECT_GT(objects, 0u);
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(objects));
    EXPECT_THAT(unitsOnMap(UnitType::Player), SizeIs(1));
    EXPECT_EQ(player().getPosition(), Point(10 * 32, 13 * 32));
    EXPECT_EQ(player().info().nCurrLife, 800);
    EXPECT_EQ(battle().getmonsterSize(), 2);
    EXPECT_THAT(rival().ai().itemIds, ElementsAre(11, 12, 13));
    EXPECT_EQ(rival().ai().id, 127);

    runLua("CMapMgr:getSingleton():statecopyMap()");
    runUntilPlayerTurn();
}

} // namespace
