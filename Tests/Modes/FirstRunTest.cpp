/*
 * Plays the opening story and the novice battle by stepping the game's clock, touching the screen
 * and reading the state afterwards. The helpers find units and nodes afresh at every call, so they
 * stay valid across a restart. A lesson usually advances by a dialogue that must be tapped away,
 * then an action that waits for the player; a test that leaves out a dialogue gets stuck at the
 * next wait. Some tests skip ahead by calling a step of the battle directly.
 */
#include "ModeTest.h"

#include "Battle/Hud/HudTags.h"
#include "Battle/Novice/NoviceStage.h"
#include "Data/LanguageTextParser.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

using namespace engine;
using namespace testing;

namespace {

class FirstRun : public ModeTest {
public:
    static Novicebattle& run() { return *Novicebattle::getSingleton(); }
    static CFighter& submarine() { return *battle().getcurPlay(); }

    // The boss is told from the other monsters by its look. It throws when there is none, so ask
    // only while the boss is on the map.
    static CFighter& boss()
    {
        for (CFighter* unit : unitsOnMap(UnitType::Monster)) {
            if (unit->info().nLookface == "monster_001")
                return *unit;
        }
        throw std::runtime_error("the boss is not on the map");
    }

    static long visibleMonsters() { return std::ranges::count_if(unitsOnMap(UnitType::Monster), &CFighter::getIsDraw); }

    /// Those that show.
    static std::vector<std::string> storyLines()
    {
        std::vector<std::string> lines;
        // The story screen must be open, as its node is used without a check. Children that are
        // not labels, or are hidden, are passed over.
        for (const auto& child : node({NoviceTag::StoryScreen})->children()) {
            if (const auto* label = dynamic_cast<KXLabel*>(child.get()); label && label->isVisible())
                lines.emplace_back(label->getText());
        }
        return lines;
    }

    /// Waits for a dialogue and taps it away.
    void read(const std::string& screenshot = "")
    {
        runUntilShown(hud::RootTag::DialogTip);
        // The dialogue gets a moment to settle before it is photographed and tapped.
        stepSeconds(0.3);
        if (!screenshot.empty())
            saveScreenshot("first-run-" + screenshot);
        tap(director().winSize().center());
    }

    void runUntilAction(int action)
    {
        runUntil([action] { return run().novicebattleAction() == action; });
        stepSeconds(0.3);
    }

    // Starts the battle from its beginning, or starts it over if it is running, and taps through
    // the four dialogues before the first shot. Afterwards the game waits for a pull on the
    // submarine.
    void reachFirstLesson()
    {
        runLua("Novicebattle:getSingleton():MapCreation()");
        for (int dialogue = 0; dialogue < 4; ++dialogue)
            read();
        runUntilAction(NoviceAction::StraightShot);
    }

    static DrawBzNode& editor()
    {
        // A cast to a reference throws if the node is of another type, but the node itself must
        // exist.
        return dynamic_cast<DrawBzNode&>(*node({NoviceTag::CurvePanel, NoviceTag::CurveEditor}));
    }

    static std::vector<float> heights()
    {
        return {editor().getBZPos(2).y, editor().getBZPos(3).y, editor().getBZPos(4).y};
    }

    void dragHandle(int index)
    {
        const KXNode* handle = editor().getChildByTag(DrawBzNode::kFirstHandleTag + index);
        // The handle is taken at its centre in world coordinates, since its own position is
        // relative to its parent.
        const Point at = handle->convertToWorldSpace(handle->getContentSize().center());
        drag(at, at + Point(0, 40));
    }

    // Looks at direct children only and takes the first button among them.
    static const KXButton* buttonIn(const KXNode* parent)
    {
        for (const auto& child : parent->children()) {
            if (const auto* button = dynamic_cast<KXButton*>(child.get()))
                return button;
        }
        return nullptr;
    }
};

TEST_F(FirstRun, TheStoryTellsSevenLinesAndThenOpensTheLogin)
{
    // The seven lines are the language texts str61000 to str61006.
    const auto line = [](int index) { return std::string(languageText(("str6100" + std::to_string(index)).c_str())); };
    const auto runUntilLines = [&](const std::vector<std::string>& lines) {
        runUntil([&] { return storyLines() == lines; });
    };
    constexpr int kSceneTag = 3;

    run().Opening_plot1();
    // The text is typed out: right after the start only the first letter shows. substr counts
    // bytes, so the line has to begin with a single-byte character.
    EXPECT_THAT(storyLines(), ElementsAre(line(0).substr(0, 1)));
    runUntilLines({line(0)});
    saveScreenshot("story-1");

    runUntilLines({line(1)});
    stepSeconds(1.5);
    saveScreenshot("story-2");
    EXPECT_TRUE(node({NoviceTag::StoryScreen, kSceneTag})->isVisible());
    EXPECT_THAT(storyLines(), ElementsAre(line(1))) << "the third line waits for the scene";

    // The lines appear one after another and stay, so the three are on the screen together before
    // the next pair replaces them.
    runUntilLines({line(2), line(3), line(4)});
    saveScreenshot("story-3");
    EXPECT_FALSE(node({NoviceTag::StoryScreen, kSceneTag})->isVisible());
    runUntilLines({line(5), line(6)});

    runUntilScriptCall("login_openWnd");
    EXPECT_EQ(evalLua("table.concat(order, ' ')"), "login_setautologing login_openWnd");
    EXPECT_FALSE(node({NoviceTag::StoryScreen}));
    // The sound is played once for each of the seven lines, not for each letter.
    EXPECT_EQ(std::ranges::count(playedSounds(), "typing.mp3"), 7);
}

TEST_F(FirstRun, TheLessonsArePlayedByTouchesAloneAndLeadToTheServerList)
{
    server();
    runLua("Novicebattle:getSingleton():MapCreation()");
    read("01-warning");
    read("02-warning");
    read("03-introduction");
    EXPECT_EQ(visibleMonsters(), 1);
    read("04-introduction");

    runUntilAction(NoviceAction::StraightShot);
    stepSeconds(1.5);
    saveScreenshot("first-run-05-aim");
    EXPECT_EQ(boss().info().nCurrLife, 5000);
    pullBack(150);
    saveScreenshot("first-run-06-pull");
    release();
    read("07-boss-hit");
    // A hit by the player costs the boss 1000, so 5000 becomes 4000 here and 3000 after the curved
    // shot.
    EXPECT_EQ(boss().info().nCurrLife, 4000);

    read("08-boss-moved");
    runUntilAction(NoviceAction::EditCurve);
    saveScreenshot("first-run-09-editor");
    dragHandle(2);
    EXPECT_THAT(heights(), ElementsAre(0, 0, 0)) << "the handles unlock in their order";
    dragHandle(0);
    dragHandle(1);
    stepSeconds(0.3);
    saveScreenshot("first-run-10-editor");
    dragHandle(2);
    // The same drag of 40 gives three different heights, so they are not simply the length of the
    // drag.
    EXPECT_THAT(heights(), ElementsAre(120, 170, 350));
    read("11-curve-made");

    stepSeconds(1);
    saveScreenshot("first-run-12-aim");
    fire(30);
    read("13-boss-hit");
    EXPECT_EQ(boss().info().nCurrLife, 3000);
    fire(30);

    runUntilShown(hud::RootTag::DialogTip);
    stepSeconds(1.2);
    EXPECT_EQ(submarine().info().nCurrLife, 500) << "only the salvo's first torpedo hurts";
    EXPECT_EQ(visibleMonsters(), 6);
    read("14-surrounded");

    stepSeconds(0.3);
    saveScreenshot("first-run-15-item");
    tap(node({NoviceTag::ItemBar, 1, 1}));
    stepSeconds(0.9);
    saveScreenshot("first-run-16-sheep");
    EXPECT_EQ(visibleMonsters(), 0);
    read("17-sheep");
    read("18-skill");

    stepSeconds(0.5);
    saveScreenshot("first-run-19-skill");
    tap(buttonIn(node({NoviceTag::SkillPanel})));
    stepSeconds(1.5);
    saveScreenshot("first-run-20-banner");
    // Together with the 1.5 seconds above, the raid is photographed 4.6 seconds after the tap on
    // the skill.
    stepSeconds(3.1);
    saveScreenshot("first-run-21-raid");
    runUntilAction(NoviceAction::UltimateSalvo);
    saveScreenshot("first-run-22-salvo");
    // The last blow is shown in slow motion, which is recognised by the scheduler's time scale. It
    // has to be back at 1 when the battle is over.
    runUntil([] { return director().scheduler().timeScale() < 1; });
    saveScreenshot("first-run-23-blow");

    runUntil([] { return unitsOnMap(UnitType::Monster).empty(); });
    EXPECT_EQ(run().novicebattleAction(), NoviceAction::Victory);
    EXPECT_NEAR(secondsUntil([&] { return scriptCalls("openloginInterfaceServerList") > 0; }), 5, 0.1);
    // Waits well past the first call to catch a second one, and gives the battle time to clear
    // away its nodes.
    stepSeconds(6);
    EXPECT_EQ(scriptCalls("openloginInterfaceServerList"), 1);
    EXPECT_FALSE(Novicebattle::isRunning());
    EXPECT_EQ(director().scheduler().timeScale(), 1);
    EXPECT_THAT(ui().children(), IsEmpty());
    EXPECT_THAT(server().receivedIds(), IsEmpty());
    EXPECT_THAT(loggedErrors(), IsEmpty());
    EXPECT_THAT(loggedText(), Not(HasSubstr("resource not found")));
}

TEST_F(FirstRun, OnlyAPullOnTheSubmarineFiresAndAMissAsksForAnotherTry)
{
    reachFirstLesson();
    // This touch is 500 beside the submarine, so it must not count as the start of a pull.
    tap(onScreen(submarine().getPosition() - Point(500, 0)));
    stepSeconds(2);
    EXPECT_EQ(boss().info().nCurrLife, 5000);

    const Point home = boss().getPosition();
    // Out of its usual place the boss is missed by the straight shot, and the lesson stays at the
    // same action after the dialogue.
    boss().setPosition(home - Point(0, 300));
    fire(50);
    read("missed");
    EXPECT_EQ(run().novicebattleAction(), NoviceAction::StraightShot);

    boss().setPosition(home);
    step();
    // The first call fires and the second comes while the torpedo is on its way. Two hits would
    // leave 3000.
    fire(0);
    fire(50);
    stepSeconds(3);
    EXPECT_EQ(boss().info().nCurrLife, 4000) << "a release without a pull fires, and a pull during its flight does not";
}

TEST_F(FirstRun, ARestartDuringAShotBeginsAfresh)
{
    reachFirstLesson();
    fire(50);
    stepSeconds(1.2);

    // The first torpedo is still under way when the battle starts again. Six monsters show that
    // the old ones were removed.
    reachFirstLesson();
    EXPECT_THAT(unitsOnMap(UnitType::Monster), SizeIs(6));
    fire(50);
    runUntilAction(NoviceAction::BossHit);
    // The new boss has taken exactly one hit of 1000 from 5000; a torpedo left over from before
    // could have cost it another.
    EXPECT_EQ(boss().info().nCurrLife, 4000);
}

TEST_F(FirstRun, TheBossesSingleShotFillsTheGaugeAndASheepShotTransformsAll)
{
    reachFirstLesson();
    run().monsterAttackInit_1();
    read();
    stepSeconds(2);
    EXPECT_EQ(submarine().info().nCurrLife, 2200);
    EXPECT_EQ(node({NoviceTag::EnergyGauge, NoviceTag::EnergyMarker})->getPositionY(), 12 + 50);

    const Point home = boss().getPosition();
    run().setNovicebattleAction(NoviceAction::MonstersAdvance);
    stepSeconds(2);
    EXPECT_EQ(wholeDistance(boss().getPosition(), home - Point(200, 0)), 0);
    // A point finds the monster when it is less than 150 away to the side: 149 hits, 150 no longer
    // does.
    EXPECT_EQ(run().getAll_monst(boss().getPosition() - Point(149, 0)), &boss());
    EXPECT_EQ(run().getAll_monst(boss().getPosition() - Point(150, 0)), nullptr);
    // Takes a point on the screen, hence the conversion from the boss's place on the map.
    run().CrSkill(onScreen(boss().getPosition()));
    EXPECT_EQ(boss().info().nCurrLife, 4000);

    // Jumps straight to the lesson with the sheep, without the item bar that leads there in the
    // full run.
    run().setNovicebattleAction(NoviceAction::SheepShot);
    fire(50);
    runUntilAction(NoviceAction::SheepMade);
    EXPECT_EQ(visibleMonsters(), 0);
}

TEST_F(FirstRun, TheInstructorOpensTheEditorAndPutsItAwayAgain)
{
    reachFirstLesson();
    // The first dialogue opens the editor, the second only has to be read, and the next tip closes
    // the editor again.
    run().exInit_tip2_NodeUI();
    read();
    EXPECT_TRUE(editor().isShown());
    read();
    run().exInit_tip4_NodeUI();
    read();
    EXPECT_FALSE(editor().isShown());
    EXPECT_FALSE(node({hud::RootTag::DialogTip}));
}

TEST_F(FirstRun, TheBannersOfTheUltimateLeaveOnlyTheEmptyHangarOfThePlanes)
{
    constexpr int kBannerTag = 10107, kHangarTag = 10108;
    run().juejiShowNode();
    run().jueji2ShowNode();
    ASSERT_THAT(node({kHangarTag})->children(), SizeIs(5));
    stepSeconds(0.35);
    EXPECT_TRUE(node({kBannerTag})) << "the slam blows up for another 0.4 s";
    stepSeconds(3);
    EXPECT_FALSE(node({kBannerTag}));
    ASSERT_THAT(ui().children(), SizeIs(1));
    EXPECT_THAT(node({kHangarTag})->children(), IsEmpty()) << "every plane and bomb has gone";
}

TEST_F(FirstRun, TheChainOfExplosionsRenewsItselfWithoutPilingUp)
{
    run().CrSkillNode();
    stepSeconds(30);
    // At least one child shows that the chain still goes on after 30 seconds, at most five that
    // finished explosions are removed.
    EXPECT_THAT(ui().children(), SizeIs(AllOf(Ge(1u), Le(5u))));
}

} // namespace
