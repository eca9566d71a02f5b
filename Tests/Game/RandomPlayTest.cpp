/*
 * Plays whole battles with random gestures, drawn from a seed, and checks that each turn ends once
 * and that the same seed gives the same battle. RandomPlay steps the game and acts until a script
 * call shows an ending, while Referee looks on every frame and writes a line for each turn. The
 * test plays each seed twice, first in a child process, and compares the two texts, so whatever
 * feeds the course must depend on the seed alone.
 */
#include "SampleDive.h"

#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/HudTags.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Shot/SkillFighter.h"
#include "Engine/Core/Clock.h"
#include "UI/Controls/DrawBzNode.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

using namespace engine;
using namespace hud;

namespace {

constexpr int kDuel = 201;
constexpr std::array kMaps{101, 102, 103, kDuel};
constexpr std::array kItems{10001, 10002, 10003, 10004,  10005,  10006,  10007,  10008,  10009, 10010,
                            10011, 10012, 10013, 150001, 150002, 150003, 150004, 150005, 150006};
constexpr std::array kKillSkills{30001, 30002, 30003, 30004, 30005, 30006};

/// Watches every frame for a turn that ends twice or never, and writes down the course of the battle.
class Referee : public Object {
public:
    Referee() { schedule(&Referee::look); }

    std::string course() const { return m_course.str(); }

private:
    // 10800 frames, which is three minutes at 60 frames a second.
    static constexpr unsigned kLongestTurnFrames = 3 * 60 * 60;

    void look()
    {
        BattleMge& battle = BattleTest::battle();
        // After a failure the referee falls silent, so that one fault is not reported again on
        // every frame.
        if (!CMapMgr::getSingleton()->flags().battle || testing::Test::HasFailure())
            return;
        if (battle.progress().round != m_round || battle.turn().actorId != m_actorId)
            beginTurn(battle.progress().round, battle.turn().actorId);
        EXPECT_LT(++m_turnFrames, kLongestTurnFrames) << "the turn does not end";

        checkShots();
    }

    /// A second end takes the turn from the next unit, which then fires in a turn that is not its own. Only the last
    /// of a monster's volley may still be flying when its turn is over.
    void checkShots()
    {
        UnitList shots = unitsOnMap(UnitType::Shot);
        for (const auto& shot : shots) {
            const CFighter* shooter = dynamic_cast<SkillFighter&>(*shot).shooter();
            // m_shots holds references to the last frame's shots, so their addresses cannot be
            // reused by new ones while they are compared.
            const bool isNew = std::ranges::find(m_shots, shot.get(), &Ref<CFighter>::get) == m_shots.end();
            // A monster's shot is checked only on the frame it first appears, the player's on
            // every frame of its flight. Shots whose shooter is missing or dead are passed over.
            if (shooter && shooter->isAlive() && (isNew || shooter->isPlayer())) {
                EXPECT_EQ(shooter->getId(), m_actorId) << "a shot out of turn";
            }
        }
        m_shots = std::move(shots);
    }

    void beginTurn(int round, int actorId)
    {
        if (round != m_round) {
            // m_round starts at 0, so the first round must be 1, and no round may be skipped.
            EXPECT_EQ(round, m_round + 1);
            EXPECT_EQ(actorId, BattleTest::kPlayerId) << "the player's turn was skipped";
            m_acted.clear();
        }
        // Within a round no unit may have a second turn, so the list is checked before the unit
        // joins it.
        EXPECT_THAT(m_acted, testing::Not(testing::Contains(actorId)));
        m_acted.push_back(actorId);

        m_course << "frame " << director().frameCount() << ", round " << round << ", turn of " << actorId << ':';
        // Life and position of each combatant go into the course, so two battles that drift apart
        // differ in their text even if the turns are the same.
        for (const auto& unit : unitsOnMap()) {
            if (unit->isCombatant())
                m_course << ' ' << unit->info().nCurrLife << testing::PrintToString(unit->getPosition());
        }
        m_course << '\n';
        m_round = round;
        m_actorId = actorId;
        m_turnFrames = 0;
    }

    int m_round = 0;
    int m_actorId = 0;
    unsigned m_turnFrames = 0;
    std::vector<int> m_acted;
    UnitList m_shots;
    std::ostringstream m_course;
};

/// A player without patience, who touches whatever is shown, whoever's turn it is.
class RandomPlay : public SampleDive, public testing::WithParamInterface<int> {
protected:
    /// Gives the course of the battle and its ending.
    std::string play()
    {
        // The game's own random numbers get the same seed as the player's dice. Both must be fixed
        // for a battle to repeat.
        gameClock::seedRandom(GetParam());
        // Made before the battle starts, so that the first turn is seen, and held until its course
        // has been read.
        const Ref<Referee> referee = makeRef<Referee>();
        start(kMaps[GetParam() % kMaps.size()]);
        while (ending().empty() && !HasFailure()) {
            step(roll(1, 60));
            if (battle().progress().state == BattleState::Won)
                grantReward();
            else
                makeGesture();
        }
        // Whatever was under way must not go on to a second ending.
        stepSeconds(3);
        // The pattern allows one line, so a battle with two endings fails, as does one that
        // stopped without any.
        EXPECT_THAT(ending(), testing::MatchesRegex("[A-Za-z_]+\n"));
        return referee->course() + ending();
    }

private:
    // Both ends are included: roll(-1, 2) takes the remainder by 4, from 0 to 3, and gives -1 to
    // 2. The upper bound must not be below the lower one.
    int roll(int least, int most) { return least + static_cast<int>(m_dice() % (most - least + 1)); }
    int anyOf(const auto& choices) { return choices[m_dice() % choices.size()]; }

    void start(int map)
    {
        Setup setup = setupOf(map);
        setup.level = 5;
        // Values in braces are evaluated from left to right, so the dice are used in a fixed
        // order.
        setup.tools = {anyOf(kItems), anyOf(kItems), anyOf(kItems)};
        setup.killSkill = anyOf(kKillSkills);
        setup.shotLimit = roll(3, setup.shotLimit);
        setup.numbers.life = roll(100, setup.numbers.life);
        if (map == kDuel)
            launchDuel(setup);
        else
            launch(setup);
        player().setSp(roll(0, 1) * kFullSp);
    }

    /// Against the player's like. Only here does the player move.
    void launchDuel(const Setup& setup)
    {
        // The message carries the same strengths twice, for the player and for the rival, with the
        // submarine, the items and the rest in between. The order of the writes is the message's
        // layout. The battle is then begun by a script call, and play goes on only when the map
        // reports that it is ready.
        constexpr int kRivalId = 88, kSubmarine = 1002, kTorpedo = 2002, kAi = 127, kOwnCell = 1813, kRivalCell = 4613;
        logIn(setup);
        const __battleSubData__& own = setup.numbers;
        const std::vector strength{own.atk, own.def, own.lucky, own.life, own.xDist, own.yDist, own.power};
        WSTransData duel(MessageId::PvpAiDuel);
        for (const int number : strength)
            duel.write(number);
        duel.write(0, kRivalId, setup.level, kSubmarine, kTorpedo, anyOf(kItems), anyOf(kItems), anyOf(kItems), 0);
        for (const int number : strength)
            duel.write(number);
        duel.write(kAi, 0, "Ahab", kOwnCell, kRivalCell, kDuel, setup.shotLimit);
        deliver(duel);
        runLua("CMapMgr:getSingleton():getPvPMapScreen()");
        runUntilScriptCall("mapReady");
    }

    /// The windows that the scripts were told to open, a line for each time.
    std::string ending()
    {
        std::string windows;
        for (const std::string name :
             {"openGameScreen_Wnd", "WinCopyAchievementnew", "AchievementWnd_fasle", "defeat_battle_openWnd",
              "defeat_battle_yl_openWnd", "pvpReward_openWnd", "pvpReward_FailureWnd"}) {
            // A window opened twice gives two lines, which is how play notices a second ending.
            for (int calls = scriptCalls(name); calls > 0; --calls)
                windows += name + "\n";
        }
        return windows;
    }

    // Stands in for the server, which answers a victory with a reward. If an ending has come
    // during the first wait, nothing is sent, as the message would bring another. Otherwise it
    // waits for the window, which ends the loop in play.
    void grantReward()
    {
        stepSeconds(1.5);
        if (!ending().empty())
            return;
        if (CMapMgr::getSingleton()->flags().roomPvp)
            deliver(MessageId::PvpReward, 0, 3);
        else
            deliver(MessageId::WinDungeon, 1, 0, 50, 1, 3);
        runUntil([&] { return !ending().empty(); });
    }

    void makeGesture()
    {
        struct Gesture {
            int weight;
            void (RandomPlay::*make)();
        };
        // The weights add up to 100, to match the roll from 0 to 99. With a smaller sum the search
        // below would run past the end of the table.
        constexpr Gesture kGestures[] = {
            {24, &RandomPlay::shootAtEnemy}, {10, &RandomPlay::pullAnyhow}, {20, &RandomPlay::useItem},
            {10, &RandomPlay::useKillSkill}, {5, &RandomPlay::bendPath},    {12, &RandomPlay::move},
            {12, &RandomPlay::tapWater},     {5, &RandomPlay::dawdle},      {2, &RandomPlay::reachForExit}};
        int pick = roll(0, 99);
        const Gesture* gesture = kGestures;
        // Takes off each weight until the pick falls below zero. A pick of 30 becomes 6 after
        // shootAtEnemy and -4 after pullAnyhow, so pullAnyhow is made.
        while ((pick -= gesture->weight) >= 0)
            ++gesture;
        if (battle().getcurPlay())
            (this->*gesture->make)();
    }

    /// False if the node is not shown.
    bool press(const KXNode* node)
    {
        if (!node || !node->isShown())
            return false;
        tap(node);
        return true;
    }

    void shootAtEnemy()
    {
        if (const CFighter* enemy = battle().firstLivingMonster())
            fireAt(*enemy);
    }

    /// From a pull that is taken back to a full one, held for a while.
    void pullAnyhow()
    {
        // One pull in four goes to the left.
        const Facing facing = roll(0, 3) == 0 ? Facing::Left : Facing::Right;
        pullBack(static_cast<float>(roll(0, 220)), facing);
        step(roll(0, 90));
        release();
    }

    void useItem()
    {
        // The slot and its child carry the same tag, so the number is used twice.
        const int slot = roll(1, 3);
        press(findNode(&ui(), {RootTag::PreparePanel, slot, slot}));
    }

    void useKillSkill() { press(findNode(&ui(), {RootTag::KillSkillPanel, KillSkillTag::Button})); }

    void bendPath()
    {
        const int handleTag = DrawBzNode::kFirstHandleTag + roll(0, DrawBzNode::kHandleCount - 1);
        if (const KXNode* handle = findNode(BattleUIMge::getSingleton()->getbattleBzNodeUI(), {handleTag})) {
            const Point at = handle->convertToWorldSpace(handle->getContentSize().center());
            drag(at, at + Point(0, roll(-12, 12)));
        }
    }

    /// Begins a move, or ends one.
    void move()
    {
        // If the first button is shown, the move also needs a place to go. If it is not, a move
        // may be under way, and the other button ends it.
        if (press(findNode(&ui(), {RootTag::MoveButtons, MoveButtonTag::Move})))
            tapWater();
        else
            press(findNode(&ui(), {RootTag::MoveButtons, MoveButtonTag::EndMove}));
    }

    void tapWater() { tap(Point{roll(200, 900), roll(260, 480)}); }

    /// Into the countdown's last seconds, or past them.
    void dawdle()
    {
        const int secondsLeft = roll(-1, 2);
        runUntil([&] {
            // The other conditions end the wait when the countdown may no longer reach the chosen
            // second.
            return !isPlayersTurn() || isLeft() || battle().countdown().seconds <= secondsLeft || isTipShown();
        });
    }

    static bool isLeft() { return !CMapMgr::getSingleton()->flags().battle; }
    static bool isTipShown() { return findNode(&ui(), {RootTag::DialogTip}) != nullptr; }

    void reachForExit()
    {
        constexpr int kLeaveButton = 1222, kStayButton = 1223;
        press(findNode(&ui(), {BattleTag::ExitButton}));
        step(roll(1, 120));
        // The dialog may not have opened. Its last child holds the buttons, and leaving is chosen
        // one time in six.
        if (const Node* dialog = ui().getChildByTag(BattleTag::ExitDialog))
            tap(dialog->children().back()->getChildByTag(roll(0, 5) == 0 ? kLeaveButton : kStayButton));
    }

    std::mt19937 m_dice{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlay, EndsEachTurnOnceAndTheBattleAlikeEveryTime)
{
    std::string twin;
    // Accepts any output and, through the comma operator, copies it into twin on the way. This
    // brings the child's course back to the test.
    const auto keepAsTwin = testing::Truly([&](const std::string& output) { return twin = output, true; });
    // The child plays on its own copy of the game and the dice, so the battle below starts from
    // the same state. It writes its course to the error stream, which the matcher receives.
    EXPECT_EXIT((std::cerr << play(), std::_Exit(0)), testing::ExitedWithCode(0), keepAsTwin);

    const std::string course = play();
    std::cout << course;
    EXPECT_EQ(course, twin);
}

auto seeds()
{
    // By default eight seeds, so each of the four maps is played twice. The variable can change
    // this: 10,5 gives seeds 10 to 14, and 10 alone keeps the count of 8.
    int first = 0, count = 2 * kMaps.size();
    if (const char* range = std::getenv("SUBMARINE_BOT_SEEDS"))
        std::sscanf(range, "%d,%d", &first, &count);
    return testing::Range(first, first + count);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, seeds(), testing::PrintToStringParamName());
// A move is ended by its button, and the rival's turn is then skipped.
INSTANTIATE_TEST_SUITE_P(OnceStuck, RandomPlay, testing::Values(103));

} // namespace
