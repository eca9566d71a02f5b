/*
 * Exercises the battle's heads-up display from the outside: it taps, pulls and steps time, then
 * reads the node tree, the screen texts and the messages that reached the test server. Nodes are
 * found by paths of tags below the interface root, and a missing node often is the expected
 * result. Many panels slide or appear with a delay, so time is stepped before positions are read.
 * Screenshots are saved along the way.
 */
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Net/WSDataTransThread.h"
#include "Support/BattleTest.h"
#include "Support/SceneSearch.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Tips/TipWindow.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

using namespace engine;
using namespace hud;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Of the sample pack.
enum SampleItem : int {
    RepairKit = 10001,
    Shield = 10006,
    FullSalvo = 30001,
    Incendiary = 150001,
    Drill = 150002,
    Autopilot = 200005
};

class Hud : public BattleTest {
protected:
    static BattleUIMge& display() { return *BattleUIMge::getSingleton(); }
    static KXNode* node(std::initializer_list<int> path) { return findNode(&ui(), path); }
    // A missing node counts as not shown, so a false result doesn't tell hidden from removed;
    // tests that need the difference compare node() with nullptr.
    static bool shown(std::initializer_list<int> path) { return node(path) && node(path)->isShown(); }
    // Unlike shown(), this needs the node to exist.
    static float widthOf(std::initializer_list<int> path) { return node(path)->getContentSize().width; }

    // Empty when no tip is up, so it can be compared with a text straight away.
    static std::string floatingTip()
    {
        const auto* label = findAs<KXLabel>(&ui(), {RootTag::FloatingTip});
        return label ? label->getText() : "";
    }

    /// Starts the turn anew with these tools in the loadout.
    void prepare(int first, int second, int third)
    {
        // The message carries the whole loadout, so the submarine, bomb and unique skill are read
        // first and sent back unchanged. The battle then takes up the new tools before the panel
        // is built from them, and the half second lets the panel arrive.
        const stprepareInfo loadout = ItemProcessor::getSingleton()->getstprepareInfo();
        deliver(MessageId::PvpPreparation, 0, loadout.submarineid, loadout.bombid, first, second, third,
                loadout.unique_skill);
        PVPBattle::getSingleton()->initPrepareinfo();
        display().showPvPPrepare();
        stepSeconds(0.5);
    }

    void enterRoomBattle()
    {
        // The room flag is set after entering, when the ordinary interface already stands. The
        // auto attack switch is therefore removed by hand, the firing interface is requested again
        // under the flag, and the turn is opened last.
        enter({.shotLimit = 9});
        CMapMgr::getSingleton()->flags().roomPvp = true;
        removeChildren(&ui(), {RootTag::AutoAttackSwitch});
        display().battleUIBzInterfaceNode();
        battle().setVnode(true);
        stepSeconds(0.8);
    }

    /// How many dots of a row are shown, and how many of those are lit.
    static std::pair<int, int> dots(KXNode* row)
    {
        std::pair<int, int> counts;
        // Dots are numbered from 0 without gaps, so the first missing index ends the row. A
        // visible dot is lit when its scale is exactly 1; any other scale counts as shown but
        // unlit.
        for (int i = 0; const KXNode* dot = findNode(row, {i}); ++i) {
            counts.first += dot->isVisible();
            counts.second += dot->isVisible() && dot->getScale() == 1;
        }
        return counts;
    }
};

TEST_F(Hud, DoesNothingWithoutABattle)
{
    using Operation = void (BattleUIMge::*)();
    // No battle has been entered, so each of these finds neither units nor panels to work on. They
    // must neither crash nor leave a node behind, which the empty interface at the end proves for
    // all of them together.
    for (const Operation operation :
         {&BattleUIMge::createXuli, &BattleUIMge::colseXuli, &BattleUIMge::setplayImg, &BattleUIMge::delplayImg,
          &BattleUIMge::battleUIBzInterfaceNode, &BattleUIMge::UpBZNodeAction, &BattleUIMge::DownBZNodeAction,
          &BattleUIMge::UpdateTotalBomb, &BattleUIMge::stopBz, &BattleUIMge::statBz, &BattleUIMge::showKillSkillNode,
          &BattleUIMge::setShowSpSkill, &BattleUIMge::UseSkillClicked, &BattleUIMge::setCloseButAutoAttack,
          &BattleUIMge::ClosePvPPrepare, &BattleUIMge::pvpUseItemSkillClicked, &BattleUIMge::setLevel2Creat})
        (display().*operation)();
    display().updateXuli(100);
    display().updateBzDrawNode(3, 10);
    display().drawD(50);
    display().setFolwImg(CurrentKind::Upward);
    step();
    EXPECT_THAT(ui().children(), IsEmpty());
}

TEST_F(Hud, FollowsAShotFromThePullToItsTrail)
{
    enter({.monsters = {{.kind = 501, .cell = {32, 13}}, {.kind = 502, .cell = {42, 11}}},
           .level = 2,
           .shotLimit = 20,
           .killSkill = FullSalvo,
           .dungeon = 101});
    own(RepairKit);
    own(Shield);
    prepare(RepairKit, Shield, 0);
    saveScreenshot("hud-turn");
    // Set before the pull, because the preview dots are laid out while aiming.
    CMapMgr::getSingleton()->flags().fullPreview = true;
    display().updateBzData(150, 150, 0);

    pullBack(140);
    stepSeconds(0.6);
    saveScreenshot("hud-aiming");
    KXNode* preview = findNode(player().getUINode(), {UnitTag::Preview});
    KXNode* trail = findNode(preview, {PreviewTag::Trail});
    // A pull of 140 stands for power 0.7, and the fill takes that share of the full width: 0.7 *
    // 498 = 348.6.
    EXPECT_NEAR(widthOf({RootTag::PowerBar, PowerBarTag::Fill}), 0.7 * 498, 1);
    EXPECT_EQ(dots(preview), std::pair(15, 11));
    EXPECT_FALSE(shown({RootTag::EditorPanel}));
    EXPECT_EQ(node({RootTag::PreparePanel})->getPositionY(), 530);
    stepSeconds(3);
    // The lit dots move along the row, yet their number must hold at 11 of 15 three seconds later.
    EXPECT_EQ(dots(preview), std::pair(15, 11)) << "while the dots march";

    release();
    // The release removes the power bar altogether, but the preview row stays as a node with its
    // dots hidden. The pointers to the preview and its trail are used on through the flight and
    // the next turn.
    EXPECT_EQ(node({RootTag::PowerBar}), nullptr);
    EXPECT_EQ(dots(preview).first, 0);
    runUntil([&] { return dots(trail).second == 6; });
    saveScreenshot("hud-flight");
    runUntil([] { return unitsOnMap(UnitType::Shot).empty(); });
    stepSeconds(0.15);
    saveScreenshot("hud-blast");
    stepSeconds(0.5);
    saveScreenshot("hud-hit");

    runUntilPlayerTurn();
    // By the next turn the trail shows ten dots with none lit, as a record of the last shot.
    EXPECT_EQ(dots(trail), std::pair(10, 0));
    pullBack(30);
    // The new pull is only 30, but the mark still stands at the last shot's 0.7.
    EXPECT_NEAR(widthOf({RootTag::PowerBar, PowerBarTag::PreviousPower}), 0.7 * 498, 1);
}

TEST_F(Hud, TheAimLinesMarkerVisitsEveryDotAndGoes)
{
    enter();
    // Looked up anew at each use, since the marker appears late and is removed at the end.
    const auto marker = [] { return findNode(player().getUINode(), {UnitTag::LineMarker}); };
    player().drawnode();
    player().setSkillInfo_action(ItemEffect::KillAimLine, 0, 0, 0, 0);
    stepSeconds(0.6);
    saveScreenshot("hud-line-cover");
    EXPECT_TRUE(shown({RootTag::LineAnimationCover}));

    runUntil(marker);
    std::vector<float> visited;
    // A position is noted only when it differs from the last one, so a marker resting on a dot for
    // several frames counts once. The wait ends when the marker is gone.
    runUntil([&] {
        if (marker() && (visited.empty() || marker()->getPositionX() != visited.back()))
            visited.push_back(marker()->getPositionX());
        return !marker();
    });
    // Steps of 60 along 900 make 15 stops, the last at 840; the end of the line itself is not one.
    ASSERT_THAT(visited, SizeIs(900 / 60));
    EXPECT_EQ(visited.back(), 900 - 60);
    EXPECT_EQ(node({RootTag::LineAnimationCover}), nullptr);
}

TEST_F(Hud, TheWaitingStripNeverPilesUpNorCoversTheExit)
{
    enter();
    display().showPvPWatTip();
    // The second call must not stack another strip: a single close has to clear it.
    display().showPvPWatTip();
    // Tapped while the strip is up, so the dialog opens only if the strip lets the tap through to
    // the button.
    tap(node({BattleTag::ExitButton}));
    EXPECT_TRUE(shown({BattleTag::ExitDialog}));
    display().colsePvPWatTip();
    EXPECT_EQ(node({RootTag::WaitingStrip}), nullptr);
}

TEST_F(Hud, TheAccountPromptAsksTheServerOnlyAfterYes)
{
    server();
    ASSERT_NE(display().serveAccount_isCreate(), nullptr);
    stepSeconds(1);
    saveScreenshot("hud-account");
    // Showing the prompt must send nothing; the one request goes out with the tap on yes.
    EXPECT_THAT(server().received(MessageId::CreateAccount), IsEmpty());
    tap(node({TipWindow::kTipTag, TipWindow::kYesButton}));
    EXPECT_THAT(server().received(MessageId::CreateAccount), SizeIs(1));
}

TEST_F(Hud, AnAimTakenBackAtOnceLeavesTheEditorOpen)
{
    enter();
    // A pull this short is over at once, so hiding and reopening the editor follow closely on each
    // other. The panel has to end fully open at 0, with no blocker left over to swallow input.
    fire(5);
    stepSeconds(1);
    EXPECT_TRUE(shown({RootTag::EditorPanel}));
    EXPECT_FALSE(shown({RootTag::EditorPanel, EditorTag::SlideBlocker}));
    EXPECT_NEAR(node({RootTag::EditorPanel})->getPositionY(), 0, 0.01);
}

TEST_F(Hud, TheToggleFoldsThePanelsAwayAndBack)
{
    enter();
    const auto toggle = [&] { tap(node({RootTag::EditorPanel, EditorTag::Toggle})); };
    toggle();
    stepSeconds(0.5);
    saveScreenshot("hud-folded");
    // Folding treats the panels differently: the editor slides down to -204, the prepare panel is
    // removed, and the kill skill panel is no longer shown.
    EXPECT_NEAR(node({RootTag::EditorPanel})->getPositionY(), -204, 0.01);
    EXPECT_EQ(node({RootTag::PreparePanel}), nullptr);
    EXPECT_FALSE(shown({RootTag::KillSkillPanel}));

    toggle();
    auto* button = findAs<KXButton>(&ui(), {RootTag::EditorPanel, EditorTag::Toggle});
    // Calling the handler directly delivers the clicks without a hit test on the moving button.
    display().onMoveBzClicked(button);
    display().onMoveBzClicked(button);
    stepSeconds(0.5);
    EXPECT_NEAR(node({RootTag::EditorPanel})->getPositionY(), 0, 0.01) << "clicks during the slide are ignored";
    EXPECT_TRUE(shown({RootTag::PreparePanel}));
    EXPECT_TRUE(shown({RootTag::KillSkillPanel}));
}

TEST_F(Hud, TheEditorShowsFacingCurrentAndShotsLeft)
{
    // The monster stands near the left edge, so the player faces left and the left arrow is lit.
    enter({.monsters = {{.cell = {2, 13}}}});
    const auto background = [](int tag) { return shown({RootTag::EditorPanel, EditorTag::Background, tag}); };
    EXPECT_TRUE(background(EditorTag::LeftArrowLit) && !background(EditorTag::RightArrowLit));
    EXPECT_EQ(display().getbattleBzNodeUI()->getPositionX(), 104);

    const auto strengthFill = [] {
        return widthOf(
            {RootTag::EditorPanel, EditorTag::Background, EditorTag::StrengthFrame, EditorTag::StrengthFill});
    };
    // Before any current the fill is 1 wide, not 0; a strength of 50 later makes it 49.
    EXPECT_EQ(strengthFill(), 1) << "before the first current";

    battle().setPvP_folwData(CurrentKind::Leftward, 50);
    stepSeconds(0.6);
    saveScreenshot("hud-current");
    EXPECT_TRUE(background(EditorTag::CurrentLeft) && !background(EditorTag::CurrentNone));
    EXPECT_EQ(strengthFill(), 49);
    stepSeconds(1.5);
    EXPECT_EQ(node({RootTag::CurrentBanner}), nullptr);

    Hero::getSingleton()->setShotsUsed(3);
    // Changing the hero's count alone isn't relied on to redraw the number; this call refreshes
    // it.
    display().UpdateTotalBomb();
    EXPECT_LE(widthOf({RootTag::EditorPanel, EditorTag::ShotsLeft, EditorTag::ShotsNumber}), 9) << "one digit";
}

TEST_F(Hud, PreparedItemsAreUsedOnceAndOneAtATime)
{
    server();
    enter();
    own(RepairKit);
    own(Shield);
    // The middle tool is not owned, so its slot stays empty while the outer two keep their places.
    // A slot and the button in it share a number, hence paths such as 1, 1 and 3, 3.
    prepare(RepairKit, FullSalvo, Shield);
    EXPECT_EQ(node({RootTag::PreparePanel, 2, 2}), nullptr) << "not owned";
    // The minimap scales the map's 416 down by 10.24 and measures it from 120: 120 - 40.625 =
    // 79.375.
    EXPECT_EQ(node({RootTag::PreparePanel, PrepareTag::Minimap, PrepareTag::MinimapImage + 1})->getPositionY(),
              120 - 416 / 10.24f);
    player().info().nCurrLife = 100;

    tap(node({RootTag::PreparePanel, 1, 1}));
    // Tapped right after the first item, so it is refused with a tip. The same tap works 0.7
    // seconds later, and the server sees two uses from three taps.
    tap(node({RootTag::PreparePanel, 3, 3}));
    EXPECT_EQ(player().info().nCurrLife, 400);
    EXPECT_EQ(floatingTip(), languageText("str6217"));
    stepSeconds(0.7);
    saveScreenshot("hud-item");
    tap(node({RootTag::PreparePanel, 3, 3}));
    EXPECT_EQ(player().itemEffect(), ItemEffect::Shield);
    EXPECT_THAT(server().received(MessageId::UseItem), SizeIs(2));

    miss();
    runUntilPlayerTurn();
    // The used slot stays empty in the next turn, and the tip of the effect has gone with the old
    // one.
    EXPECT_EQ(node({RootTag::PreparePanel, 1, 1}), nullptr);
    EXPECT_EQ(node({RootTag::EffectTip}), nullptr);
}

TEST_F(Hud, AFullGaugeOffersTheKillSkill)
{
    enter({.monsters = {{.life = 5000}}, .killSkill = FullSalvo});
    // The gauge is filled after the turn began, so the turn is opened again to bring the panel
    // out. It slides down by 150 to 420, and using the skill sends it back up to 570.
    player().setSp(kFullSp);
    battle().setVnode(true);
    stepSeconds(0.5);
    saveScreenshot("hud-skill-ready");
    EXPECT_NEAR(node({RootTag::KillSkillPanel})->getPositionY(), 640 - 70 - 150, 0.01);

    tap(node({RootTag::KillSkillPanel, KillSkillTag::Button}));
    stepSeconds(0.5);
    EXPECT_NEAR(node({RootTag::KillSkillPanel})->getPositionY(), 640 - 70, 0.01);
    EXPECT_FALSE(shown({RootTag::KillSkillPanel, KillSkillTag::Button}));

    fireAt(monster(0));
    runUntil([] { return shown({RootTag::SkillBanner}); });
    stepSeconds(0.4);
    saveScreenshot("hud-skill-banner");
    runUntilPlayerTurn();
    // Shot and skill together take 580, which leaves 4420 of the 5000.
    EXPECT_EQ(monster(0).info().nCurrLife, 5000 - 80 - 500);
    // A blank or unknown effect name must be refused before any banner background is added.
    EXPECT_FALSE(display().EskillEffect(" ", "object_1047", &player()));
    EXPECT_FALSE(display().EskillEffect("missing", "object_1047", &player()));
    EXPECT_EQ(node({RootTag::SkillBannerBackground}), nullptr);
}

TEST_F(Hud, AutoAttackCostsAnItemAndOnlyInThePlayersTurn)
{
    server();
    enter();
    const auto press = [&] { tap(node({RootTag::AutoAttackSwitch, AutoAttackTag::SwitchOn})); };
    // Without the item the press brings only a tip. Once it is owned, a press while the missed
    // shot is still under way must not spend it.
    press();
    EXPECT_EQ(floatingTip(), languageText("str6236"));

    own(Autopilot);
    miss();
    press();
    runUntilPlayerTurn();
    EXPECT_THAT(server().received(MessageId::UseItem), IsEmpty());

    press();
    // In the player's own turn the same press fires at once and reports exactly this item to the
    // server.
    EXPECT_TRUE(battle().aim().fired);
    EXPECT_THAT(server().last(MessageId::UseItem).ints, ElementsAre(Autopilot));
}

TEST_F(Hud, OneTorpedoItemMayBeLoadedATurn)
{
    server();
    enterRoomBattle();
    own(Incendiary);
    own(Drill);
    // A room battle shows no count of shots left, even though a limit of 9 was set.
    EXPECT_EQ(node({RootTag::EditorPanel, EditorTag::ShotsLeft}), nullptr);

    tap(node({RootTag::TorpedoColumn, TorpedoColumnTag::ReloadButton}));
    stepSeconds(0.6);
    saveScreenshot("hud-torpedoes");
    const auto& rows = findAs<KXListBox>(&ui(), {RootTag::TorpedoColumn, TorpedoColumnTag::List})->getItems();
    ASSERT_THAT(rows, SizeIs(2));
    // The drill is loaded first, from the second row. The other item then brings up a window
    // instead of loading, so the server hears of the drill alone.
    tap(rows[1]->children().front()->getChildByTag(Drill));
    tap(rows[0]->children().front()->getChildByTag(Incendiary));
    EXPECT_NE(node({TipWindow::kTipTag}), nullptr);
    ASSERT_THAT(server().received(MessageId::PvpTorpedoItem), SizeIs(1));
    EXPECT_THAT(server().last(MessageId::PvpTorpedoItem).ints, ElementsAre(Drill));

    // Closing the turn removes the column and clears the mark that a torpedo item was used, so the
    // next turn can load one again.
    battle().setVnode(false);
    EXPECT_EQ(node({RootTag::TorpedoColumn}), nullptr);
    EXPECT_FALSE(display().getIspvpUse());
}

TEST_F(Hud, AMoveInARoomBattleTakesThePlaceOfTheShot)
{
    enterRoomBattle();
    // The hint is put up by hand, so that choosing to move has something to take away.
    display().showpvp_moveImgTipNode(true);
    step();
    saveScreenshot("hud-room");
    tap(node({RootTag::MoveButtons, MoveButtonTag::Move}));
    stepSeconds(0.7);
    EXPECT_FALSE(shown({RootTag::MoveButtons, MoveButtonTag::Hint}));

    const Point start = player().getPosition();
    // A map position must be converted to the screen before it can be tapped. The test accepts any
    // advance beyond 70 of the 100 asked for.
    tap(onScreen(start + Point(100, 0)));
    stepSeconds(0.3);
    saveScreenshot("hud-move");
    stepSeconds(1);
    EXPECT_GT(player().getPosition().x, start.x + 70);

    tap(node({RootTag::MoveButtons, MoveButtonTag::EndMove}));
    // The turn passes on with a delay: the player still holds it after 2.1 seconds, and the
    // monster has it by 2.3.
    stepSeconds(2.1);
    EXPECT_EQ(battle().turn().actorId, kPlayerId);
    stepSeconds(0.2);
    EXPECT_EQ(battle().turn().actorId, kFirstMonsterId);
}

TEST_F(Hud, AChatPhraseMayBeSentEveryTenSeconds)
{
    enterRoomBattle();
    const auto say = [&](int phrase) {
        // Any earlier bubble is closed first, so one found at the end belongs to this phrase. The
        // tap on the bar opens the list that the second tap chooses from.
        player().closeBattleChatType();
        tap(node({RootTag::ChatBar})->children().front());
        saveScreenshot("hud-chat");
        tap(node({RootTag::ChatBar, ChatTag::Phrases, phrase}));
        return findNode(player().getUINode(), {FighterTag::ChatBubble}) != nullptr;
    };
    EXPECT_TRUE(say(2));
    // Refused because the first phrase was just sent. The same phrase goes through after ten
    // seconds, so it is the time and not the text that decides.
    EXPECT_FALSE(say(3));
    EXPECT_EQ(floatingTip(), languageText("str6226"));
    stepSeconds(10);
    EXPECT_TRUE(say(3));
}

TEST_F(Hud, AScriptsDialogGoesAtATapAndCallsItsHandlerOnce)
{
    enter();
    // Taken before the dialog exists: a script's function counts as a handler until it is
    // released, and the count must return to this value.
    const std::size_t handlers = lua::handlerCount();
    runLua("taps = 0 luaShowLogTip('Mind the reef, captain.', function() taps = taps + 1 end)");
    stepSeconds(0.2);
    saveScreenshot("hud-dialog");
    tap(onScreen(player().getPosition()));
    // The second tap finds no dialog any more and must not run the handler again.
    tap(Point(800, 20));
    EXPECT_EQ(evalLua("taps"), "1");
    EXPECT_EQ(node({RootTag::DialogTip}), nullptr);
    EXPECT_EQ(lua::handlerCount(), handlers);

    // Its own button, which the one over the whole window covers, answers in the same way.
    runLua("luaShowLogTip('Dive!', function() taps = taps + 1 end)");
    const std::vector<KXButton*> buttons = allOf<KXButton>(*node({RootTag::DialogTip}));
    ASSERT_THAT(buttons, SizeIs(2));
    const KXButton& proceed = *buttons.front();
    // Anchor and position are read before the tap, as the tap removes the dialog along with its
    // buttons.
    EXPECT_EQ(proceed.getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(proceed.getPosition(), Point(480, 10));
    tap(&proceed);
    EXPECT_EQ(evalLua("taps"), "2");
    EXPECT_EQ(node({RootTag::DialogTip}), nullptr);
    EXPECT_EQ(lua::handlerCount(), handlers);
}

TEST_F(Hud, TheLessonsHintsComeAndGo)
{
    enter();
    display().NoviceLevelMag(100);
    std::vector<float> heights;
    for (int frame = 0; frame < 37; ++frame) {
        step();
        heights.push_back(node({HintTag::Pointer})->getPositionY());
    }
    // The pointer climbs 2 a frame from 56: 58 in the first frame and 126 in the 35th. It then
    // drops back to 56 and starts over, a cycle of 36 frames.
    EXPECT_THAT((std::vector{heights[0], heights[34], heights[35], heights[36]}), ElementsAre(58, 126, 56, 58));
    // This step swaps the pointer in the interface for a sliding one on the player's own node, and
    // the next step clears that one too.
    display().NoviceLevelMag(101);
    EXPECT_EQ(node({HintTag::Pointer}), nullptr);
    EXPECT_NE(findNode(player().getUINode(), {HintTag::SlidingPointer}), nullptr);
    display().NoviceLevelMag(102);
    EXPECT_EQ(findNode(player().getUINode(), {HintTag::SlidingPointer}), nullptr);

    // Copies the text into a string, so two texts are compared by content.
    const auto text = [] { return std::string(findAs<KXTextBox>(&ui(), {HintTag::Panel, HintTag::Text})->getText()); };
    display().NoviceLevelMag(200);
    stepSeconds(0.5);
    saveScreenshot("hud-lesson2");
    tap(node({HintTag::Panel, HintTag::NextButton}));
    EXPECT_EQ(text(), languageText("str6039"));
    // The panel is hidden first and comes back with the next text about a second later, so the
    // text is read after the wait.
    display().NoviceLevelMag(302);
    EXPECT_FALSE(shown({HintTag::Panel}));
    stepSeconds(1.1);
    EXPECT_EQ(text(), languageText("str6041"));
    display().NoviceLevelMag(203);
    stepSeconds(1.3);
    EXPECT_EQ(node({HintTag::Panel}), nullptr);

    player().setSp(99);
    // One short of a full gauge, the same step shows nothing; the hint depends on the gauge as
    // well as on the step.
    display().NoviceLevelMag(300);
    EXPECT_EQ(node({HintTag::SecondPanel}), nullptr);
    player().setSp(kFullSp);
    display().NoviceLevelMag(300);
    stepSeconds(0.2);
    saveScreenshot("hud-lesson3");
    EXPECT_TRUE(shown({HintTag::SecondPanel}));
    display().NoviceLevelMag(301);
    EXPECT_EQ(node({HintTag::SecondPanel}), nullptr);
}

using HudThreaded = Hud;

// The alias runs these tests on the same fixture but under a suite name of their own. The
// connection lives on another thread, so its changes are awaited, whereas the watchdog's prompt
// needs the battle's time to be stepped.
TEST_F(HudThreaded, TheWatchdogOffersToReconnectOnceTheConnectionIsDown)
{
    server();
    display().newStartSocket();
    ASSERT_TRUE(await([&] { return server().connectionCount() == 2; }));
    stepSeconds(4.5);
    // While the connection holds, 4.5 seconds must pass without a prompt; otherwise the later one
    // would prove nothing about the closed connection.
    EXPECT_EQ(node({TipWindow::kTipTag}), nullptr);

    server().closeConnection();
    ASSERT_TRUE(await([] { return !WSDataTransThread::DefaultThread()->isConnected(); }));
    ASSERT_TRUE(stepUntil([] { return shown({TipWindow::kTipTag, TipWindow::kYesButton}); }, 4));
    stepSeconds(1);
    tap(node({TipWindow::kTipTag, TipWindow::kYesButton}));
    // The first two connections came from the setup and the socket restart, so a third can only
    // follow from the tap on yes.
    EXPECT_TRUE(await([&] { return server().connectionCount() == 3; }));
}

} // namespace
