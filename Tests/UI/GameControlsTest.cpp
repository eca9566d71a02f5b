/*
 * Checks the game's own controls: progress bars, choices, counters, buttons, panels and effects.
 * Many tests build a control in Lua, where put() places it and gives it a tag, and pick it up in
 * C++ with find(), which follows a path of tags. Handlers made by recorder() note their calls, and
 * takeCalls() returns and clears them, so each check covers the time since the one before. The
 * last test puts the controls on one screen and reads the log for missing art.
 */
#include "GameWidgetTest.h"

#include "Data/Hero.h"
#include "KX/KXInputStream.h"
#include "UI/Controls/CountDownNode.h"
#include "UI/Controls/DragButton.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Controls/KXScrollNode.h"
#include "UI/Controls/MoneyNode.h"
#include "UI/Effects/KXParticleSystem.h"
#include "UI/Effects/triggerEffect.h"
#include "UI/Progress/KXScrollProgressBar.h"
#include "UI/Progress/ProgressBarEx.h"
#include "UI/Scroll/KXScrollBox.h"

using namespace engine;
using namespace testing;

namespace {

using Progress = GameWidgetTest;

TEST_F(Progress, ABarCutsItsStripToTheValue)
{
    // The middle piece and the caps have different colours, so a single pixel tells which piece is
    // there.
    constexpr Color kStrip{0, 0, 255};
    constexpr Color kCap{255, 0, 0};
    writeImage("common/UIResource_HD/kernal/red-left.pn", Image(10, 20, kCap));
    writeImage("common/UIResource_HD/kernal/red-mid.pn", Image(400, 20, kStrip));
    writeImage("common/UIResource_HD/kernal/red-right.pn", Image(10, 20, kCap));
    KXProgressBar* bar = show(KXProgressBar::barWithType(EnumProgressBarTypeRed), {100, 100});

    // The maximum does not fit a signed 32-bit number, and the value times a width would not fit
    // 32 bits at all, so this also checks the arithmetic.
    bar->setMaxValue(4'000'000'000);
    bar->setValue(2'000'000'000);
    const Image half = screenshot();
    // Half of the 400 wide strip is 200, after a cap of 10. From x = 100 the strip runs from 110
    // to 310 and the right cap to 320, so the three pixels hit the strip, the cap and the
    // background.
    EXPECT_EQ(pixelAt(half, {305, 110}), kStrip);
    EXPECT_EQ(pixelAt(half, {315, 110}), kCap);
    EXPECT_EQ(pixelAt(half, {325, 110}), pixelAt(half, kScreenCorner));

    bar->setWidth(100);
    // One more than the strip's 400 is refused, and the width stays at 100.
    bar->setWidth(401);
    EXPECT_EQ(bar->fillWidth(), 100);

    // With a maximum of 0 there is no ratio to work out. The bar is empty, and even its left cap
    // is gone.
    bar->setMaxValue(0);
    const Image empty = screenshot();
    EXPECT_EQ(pixelAt(empty, {105, 110}), pixelAt(empty, kScreenCorner));
    EXPECT_EQ(evalLua("KXProgressBar:barWithType(10) or KXProgressBar:barWithType(-1)"), "nil");
}

TEST_F(Progress, ABarOnATrackNeverOverflowsIt)
{
    ProgressBarEx* track = ProgressBarEx::newProgressBarEx(EnumProgressBarTypeGreen, 100);
    const KXProgressBar* bar = shownIn<KXProgressBar>(*track).at(1);
    // A full bar is 200 wide here. 10 of 50 gives 40, 99 of 50 is held at 200, and a maximum of 0
    // gives 0. Just under half of the largest number comes to just under 100 and is cut to 99.
    const std::array<unsigned, 3> cases[] = {{50, 10, 40}, {50, 99, 200}, {0, 10, 0}, {UINT32_MAX, UINT32_MAX / 2, 99}};
    for (const auto& [maximum, value, width] : cases) {
        track->setMaxValue(maximum);
        track->setValue(value);
        EXPECT_EQ(bar->fillWidth(), width) << value << " of " << maximum;
    }
    // A script can pass any number, so an unknown type with a huge width must still give an object
    // that takes a value.
    play("unknown = ProgressBarEx:newProgressBarEx(77, 2^40); unknown:setValue(5); put(unknown, 0, 0)");
}

TEST_F(Progress, ARingRunsDownByFramesAndRemovesItself)
{
    runLua(R"(function ring(tag, duration)
                  local timer = put(KXProgressTimer:newProgressTimer(), 100, 100, tag)
                  timer:PlayActions(res("img/img0045.png"), 0, 100, duration)
                  timer:luaSetSelectorOnActionsEnd(recorder("end"))
                  timer:setPercentage(5)
                  return timer
              end
              slow = ring(1, true)
              ring(2, false))");
    // The slow ring loses one percent a frame, whatever setPercentage() said: 75 are left after 25
    // frames, and 25 + 74 = 99 frames are not enough. The hundredth ends it. The other ring is
    // over within the first 25.
    step(25);
    EXPECT_EQ(takeCalls(), "end(2)");
    EXPECT_EQ(evalLua("slow:getProgressTimer():getPercentage()"), "75");
    step(74);
    EXPECT_EQ(takeCalls(), "");
    step();
    EXPECT_EQ(takeCalls(), "end(1)");
    // Both rings have left the UI node by themselves.
    EXPECT_THAT(ui().children(), IsEmpty());
}

struct Slider : GameWidgetTest {
    KXScrollProgressBar* slider = show(KXScrollProgressBar::progressBarWithImage(
                                           "img/slider_track.png", "img/slider_fill.png", "img/slider_thumb.png"),
                                       {100, 100});
    const std::string file = scratchPath() + "/volume";

    // Opens the file anew on each call, so it sees what the slider wrote last.
    int saved() const { return KXInputStream(file).readInt(); }
};

TEST_F(Slider, SavesTenthsAndShowsHalfOfTheValueItIsGiven)
{
    // The value is saved in tenths, 0.6 as 6, while the slider itself stands at half of it.
    // Reading it back saves again, so the file then holds 3.
    slider->setValue(0.6f, file.c_str());
    EXPECT_EQ(saved(), 6);
    EXPECT_FLOAT_EQ(slider->getValue(file.c_str()), 0.3f);
    EXPECT_EQ(saved(), 3);
    // As a float 0.7 lies slightly below seven tenths, and must still be saved as 7 and not cut
    // down to 6.
    slider->setValue(0.7f, file.c_str());
    EXPECT_EQ(saved(), 7);
    EXPECT_FALSE(KXScrollProgressBar::progressBarWithImage("img/slider_track.png", nullptr, "missing.png"));
}

TEST_F(Slider, FollowsTapsAndDragsUpToItsEnds)
{
    slider->luaMoveEnd(recordingHandler("moved"));
    // The slider starts at x = 100 and is 200 long, so 200 is 0.5 and 150 is 0.25. At 299 it
    // already gives exactly 1.
    tap({200, 108});
    EXPECT_FLOAT_EQ(slider->getValue(file.c_str()), 0.5f);
    EXPECT_NEAR(shownIn<KXImage>(*slider).at(1)->boundingBox().maxX(), 100, 1) << "the fill ends under the thumb";
    drag({200, 108}, {150, 108});
    EXPECT_NEAR(slider->getValue(file.c_str()), 0.25f, 0.001);
    drag({150, 108}, {299, 108});
    EXPECT_EQ(slider->getValue(file.c_str()), 1);
    // A tap beside the slider reports nothing: the three calls come from one tap and two drags.
    // The -1 is the tag of a node that was given none.
    tap(kScreenCorner);
    EXPECT_EQ(takeCalls(), "moved(-1) moved(-1) moved(-1)");
}

using Choices = GameWidgetTest;

TEST_F(Choices, ACheckBoxTogglesOnATapAndMayRemoveItself)
{
    // The handler removes the box at the moment it is switched off, so the box must survive its
    // own call.
    play(R"(box = put(KXCheckBox:boxWithDescribe("Music", "", 24), 100, 100, 7)
            box:luaSetSelectorOnButtonClicked(function(tag, on)
                recorder("toggled")(tag, on)
                if on == 0 then box:removeFromParentAndCleanup(true) end
            end))");
    tap(find({7}));
    // Starts on the box but ends far above it, so it must not toggle. Otherwise the next tap would
    // report 1 and not 0.
    drag({110, 110}, {110, 300});
    tap(find({7}));
    EXPECT_EQ(takeCalls(), "toggled(7,1) toggled(7,0)");
}

TEST_F(Choices, APressIsVoidOnceTheViewportHasMovedFar)
{
    KXScrollBox* viewport = KXScrollBox::boxWithWidthHeight(300, 300);
    KXCheckBox* box = KXCheckBox::boxWithDescribe("A long description", "", 24);
    viewport->addChild(box);
    viewport->setEatTouch(false);
    // The press is void at 16 and holds at 15. The void one comes first and leaves the box off, so
    // the second round can show that it is switched on.
    for (const auto& [shift, toggles] : {std::pair(16, false), std::pair(15, true)}) {
        show(viewport, {100, 100});
        step(3);
        touch(TouchPhase::Began, {150, 110});
        // The viewport carries the box along under a resting finger, which is still over the box
        // afterwards. It is the distance that decides, not leaving the box.
        viewport->setPositionX(100.0f + shift);
        step(3);
        touch(TouchPhase::Moved, {150, 110});
        touch(TouchPhase::Ended, {150, 110});
        EXPECT_EQ(box->isSelect(), toggles) << shift;
    }
}

TEST_F(Choices, ARadioGroupAlwaysHasOneChoice)
{
    // Two by three makes six choices, and the absurd count after it is refused. Index 6 is one
    // past the end and is ignored without a call, so only the change from 0 to 4 is reported.
    play(R"(group = put(KXRadioGroup:newKXRadioGroup(), 100, 100, 9)
            group:setRowWidthAncColumnHeight(60, 30)
            group:setRowAndColumnCount(2, 3)
            group:setRowAndColumnCount(2^30, 2^30)
            group:luaSetSelectorOnItemSelected(recorder("on"))
            group:luaSetSelectorOnItemUnSelected(recorder("off"))
            assert(group:getSelectIndex() == 0 and group:getDescirbe(-1):getData() == " ")
            group:setSelectIndex(6)
            group:setSelectIndex(4))");
    EXPECT_EQ(takeCalls(), "off(9,0) on(9,4)");

    const std::vector<KXRadioButton*> buttons = shownIn<KXRadioButton>(*find({9}));
    ASSERT_THAT(buttons, SizeIs(6));
    EXPECT_EQ(buttons[5]->getPosition(), Point(240, 60));
    // A tap on the choice that is already made reports it off and on again, but never leaves the
    // group without one.
    tap(buttons[2]->convertToWorldSpace({5, 5}));
    tap(buttons[2]->convertToWorldSpace({5, 5}));
    EXPECT_EQ(takeCalls(), "off(9,4) on(9,2) off(9,2) on(9,2)");
    EXPECT_EQ(find<KXRadioGroup>({9})->getSelectIndex(), 2);
}

TEST(CounterText, Times)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The format without hours drops the hour
    // instead of counting 62 minutes, and 360000 seconds make 100 hours, which simply take a third
    // digit.
    EXPECT_EQ(formatTime(3725, TimeFormat::Seconds), "3725");
    EXPECT_EQ(formatTime(3725, TimeFormat::MinutesSeconds), "02:05");
    EXPECT_EQ(formatTime(3725, TimeFormat::HoursMinutesSeconds), "01:02:05");
    EXPECT_EQ(formatTime(360000, TimeFormat::HoursMinutesSeconds), "100:00:00");
    // A number outside the enumeration, as a script may pass, gives no text.
    EXPECT_EQ(formatTime(5, TimeFormat{3}), std::nullopt);
}

TEST(CounterText, Amounts)
{
    // The "w" stands for 10000 and the "y" for 100000000. Amounts are written out up to 99999, and
    // from 100000 on the rest below one "w" is dropped. After a "y" the 2345 "w" are shown, but a
    // mere 5 are left out.
    const std::pair<unsigned, const char*> cases[] = {
        {0, "0"}, {99999, "99999"}, {100000, "10w"}, {99999999, "9999w"}, {100050000, "1y"}, {123456789, "1y2345w"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(formatAmount(amount, "y", "w"), text);
}

using Counters = GameWidgetTest;

TEST_F(Counters, ACountdownGoesByTheClockAndEndsOnce)
{
    play(R"(clock = put(CountDownNode:newCountDownNode(1, 12), 0, 0, 1)
            clock:luasetCountDowning(recorder("tick"))
            clock:luasetSelectorOnClose(recorder("end"))
            clock:setTime(90))");
    const KXLabel* label = find<KXLabel>({1, CountDownNode::kLabelTag});
    EXPECT_STREQ(label->getText(), "01:30");
    stepSeconds(1.1);
    EXPECT_EQ(takeCalls(), "tick(0)");
    // The countdown follows a clock and not the frames, so after 1.1 seconds either one or two
    // full seconds may have gone from the text.
    EXPECT_THAT(label->getText(), AnyOf(StrEq("01:29"), StrEq("01:28")));

    // With a time scale of 0 the timers stand still while the clock runs on for 100 seconds,
    // longer than the 90 that were set. Once the timers run again, the countdown must close once,
    // without a tick for each lost second, and stay at zero.
    director().scheduler().setTimeScale(0);
    stepSeconds(100);
    director().scheduler().setTimeScale(1);
    stepSeconds(3);
    EXPECT_EQ(takeCalls(), "end(0)");
    EXPECT_STREQ(label->getText(), "00:00");
}

TEST_F(Counters, MoneyFollowsThePlayer)
{
    // There is no hero info yet, so the first refreshes must cope with having nothing to show.
    play("put(MoneyNode:newMoneyNode(), 0, 0, 3)");
    stepSeconds(1.1); // before the login
    Hero::getSingleton()->setHeroInfo(std::make_unique<__SRV_USER_INFO__>());
    Hero::getSingleton()->getHeroInfo()->dwMoney = 1234;
    Hero::getSingleton()->getHeroInfo()->dwEMoney = 56;
    // Nobody tells the node of the new amounts. It looks for itself, within 1.1 seconds.
    stepSeconds(1.1);
    EXPECT_STREQ(find<KXLabel>({3, MoneyNode::kMoneyHalf, MoneyNode::kAmountLabel})->getText(), "1234");
    EXPECT_STREQ(find<KXLabel>({3, MoneyNode::kEMoneyHalf, MoneyNode::kAmountLabel})->getText(), "56");
}

using GameButtons = GameWidgetTest;

TEST_F(GameButtons, AFilledSlotCanBeTappedAndEmptied)
{
    play(R"(slot = put(DragButton:newDragButton(), 100, 100)
            slot:setTag(4)
            slot:hsetBackgroundImage(res("img/item_frame.png"))
            slot:setDragImg(res("item/10001.png"))
            slot:setText("old")
            slot:setDragNode(KXNode:node())
            slot:setCount(1)
            slot:luaSetClickedSelector(recorder("click")))");
    DragButton* slot = find<DragButton>({4});
    // The node put into the slot takes over the slot's tag.
    EXPECT_EQ(slot->getChildDragNodeTag(), 4);
    EXPECT_THAT(slot->children(), SizeIs(2));
    tap(slot);
    EXPECT_THAT(takeCalls(), MatchesRegex(R"(click\(-2,[^ ]*\))"));

    // A count is only written for more than one item, so going back to 1 takes the label away.
    slot->setCount(3);
    EXPECT_STREQ(shownIn<KXLabel>(*slot).at(0)->getText(), "3");
    slot->setCount(1);
    EXPECT_THAT(shownIn<KXLabel>(*slot), IsEmpty());

    slot->setDragNode(nullptr);
    EXPECT_FALSE(slot->getChildDragNode());
    // The node is already gone, so this second removal has nothing to take and must do no harm.
    slot->removeDragNodeChild();
    EXPECT_FALSE(slot->getDragImgIsVisible());
    slot->setText("new");
    // The first 4 is the slot and the second the node inside it, which has the same tag. Setting a
    // text has filled the emptied slot again.
    EXPECT_STREQ(shownIn<KXLabel>(*find({4, 4})).at(0)->getText(), "new");
}

TEST_F(GameButtons, ASkillRepeatsOnlyWhileTheFingerRests)
{
    play(R"(skill = put(AttackSkillButton:button(), 100, 100, 8)
            skill:setContentSize(Size(80, 80))
            skill:setLuaSelectEventOnClicked(recorder("fire")))");
    // Resting for 1.5 seconds fires three times. Whichever way the touch goes on, even by a move
    // of one unit, the two seconds after it must add nothing.
    for (const TouchPhase ending : {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled}) {
        touch(TouchPhase::Began, {140, 140});
        stepSeconds(1.5);
        touch(ending, {141, 140});
        stepSeconds(2);
        EXPECT_EQ(takeCalls(), "fire(8) fire(8) fire(8)");
        // Lifts the finger after the round that only moved it, so that the next one starts afresh.
        touch(TouchPhase::Ended, {141, 140});
    }
    // The button is switched off from inside its own call, so the repeats must stop after the
    // first one.
    runLua("skill:setLuaSelectEventOnClicked(function() recorder('once')(); skill:setTouchEnabled(false) end)");
    touch(TouchPhase::Began, {140, 140});
    stepSeconds(2);
    EXPECT_EQ(takeCalls(), "once()");

    // The release is lost while it cools down.
    touch(TouchPhase::Ended, {140, 140});
    play("skill:setTouchEnabled(true)");
    // The button never saw the release, yet it must not think itself still pressed: a new tap
    // fires once.
    tap({140, 140});
    EXPECT_EQ(takeCalls(), "once()");
}

using Panels = GameWidgetTest;

TEST_F(Panels, AMapStaysOverTheWindowAndItsDecorationWrapsRound)
{
    writeImage("common/chart.pn", Image(1500, 900, Color::white()));
    writeImage("common/cloud.pn", Image(10, 10, Color::white()));
    // Position, decoration and scrolling are set while there is no picture yet, and a missing
    // picture is refused, before the real one is loaded.
    play(R"(map = put(KXScrollNode:newKXScrollNode(10, 10), 0, 0, 1)
            map:setMapPos(Point(5, 5)); map:setscrollImage("cloud.png", 0); map:setScrollStatus(true)
            assert(not map:setImageFile("missing.png") and map:setImageFile("chart.png"))
            far = Point(-5000, 20)
            map:setMapPos(far))");
    KXScrollNode* map = find<KXScrollNode>({1});
    // The point that was passed in is itself corrected. A chart 1500 wide may go left only until
    // its right edge meets the window's, here at -362, and upwards not at all.
    EXPECT_EQ(evalLua("far.x .. ' ' .. far.y"), "-362 0");
    drag({300, 300}, {400, 260});
    // The current point is the chart's offset with its sign turned: 362 less the 100 dragged right
    // is 262, and 40 down makes 40.
    EXPECT_NEAR(map->getCurNodePoint().x, 262, 10);
    EXPECT_NEAR(map->getCurNodePoint().y, 40, 10);

    map->setscrollImage("cloud.png", 0);
    const std::vector<KXImage*> images = shownIn<KXImage>(*find({1, KXScrollNode::kPanelTag}));
    // After 11 frames the first cloud has wrapped round to 1500, the right edge of the chart,
    // while the second is still on its way.
    step(11);
    EXPECT_EQ(images.at(1)->getPositionX(), 1500);
    EXPECT_EQ(images.at(2)->getPositionX(), 170);
}

TEST_F(Panels, AFormHoldsOneTextInEachCell)
{
    // The second text for cell (1, 2) replaces the first. The row and column of 2^31 lie outside
    // the form and do not fit an int, so that text has to be ignored.
    play(R"(form = put(KXForm:formWithRowAndCol(2, 3), 0, 0, 1)
            pieces = form:getChildren():count()
            form:setText("old", 1, 2); form:setText("*2new", 1, 2); form:setText(nil, 0, 0)
            form:setText("far", 2^31, 2^31))");
    EXPECT_EQ(evalLua("pieces"), "11");
    EXPECT_EQ(evalLua("form:getChildren():count() - pieces"), "3");
    // Joins three answers: the newer text, an empty one for the cell that was set to nil, and nil
    // for the cell that was never set.
    EXPECT_EQ(evalLua("form:getText(1, 2) .. form:getText(0, 0) .. tostring(form:getText(0, 1))"), "*2newnil");
    EXPECT_EQ(find({1, 5})->getPosition(), Point(230, 30));
}

using Effects = GameWidgetTest;

TEST_F(Effects, AnActionNodeReportsEachKindOfMotionToItsOwnHandler)
{
    play(R"(mover = put(ActionNode:newActionNode(), 0, 0, 6)
            mover:luaSetSelectorOnMoveEnd(recorder("moved"))
            mover:luaSetSelectorOnScaleEnd(recorder("scaled"))
            mover:luaSetSelectorOnOneTwosEnd(recorder("both"))
            mover:luaSetSelectorOnActionsEnd(recorder("curved")))");
    // The last case removes the node from the scene, and the Ref keeps it alive for the checks
    // after that.
    const engine::Ref<KXNode> mover = find({6});
    // Each motion takes 0.3 seconds and gets 0.4. The plain moveTo() reports nothing, and the
    // others call only the handler of their own kind. The moveBy() starts where the curve ended,
    // so (50, 60) becomes (51, 61), and scaling leaves that as it is.
    const std::tuple<const char*, const char*, Point> cases[] = {
        {"mover:moveTo(Point(10, 20), 0.3, false)", "", {10, 20}},
        {"mover:moveAndSpawnTo(Point(30, 40), 0.3)", "moved(6)", {30, 40}},
        {"mover:setActions(mover:Bezier(0.3, Point(50, 60), Point(1, 1), Point(2, 2)), true)", "curved(6)", {50, 60}},
        {"mover:actionOneTwos(Actions.moveBy(0.3, Point(1, 1)), nil)", "both(6)", {51, 61}},
        {"mover:setAutoRemove(true); mover:scale(2, 3, 0.3)", "scaled(6)", {51, 61}},
    };
    for (const auto& [script, calls, position] : cases) {
        runLua(script);
        stepSeconds(0.4);
        EXPECT_EQ(takeCalls(), calls);
        EXPECT_NEAR((mover->getPosition() - position).length(), 0, 0.01) << script;
    }
    // One full turn is left over from the motions above, and the 3 is the vertical factor of the
    // last one.
    EXPECT_EQ(mover->getRotation(), 360);
    EXPECT_EQ(mover->getScaleY(), 3);
    EXPECT_FALSE(mover->getParent());
}

TEST_F(Effects, ParticlesFollowTheirNodeUntilTheLatestDeadline)
{
    // Two deadlines are set, and the later one of 5 seconds has to win over the 2.
    play(R"(assert(not KXParticleSystem:progressBarWithImage("missing.plist", "ani/img/1000.png"))
            spray = put(KXParticleSystem:progressBarWithImage("ani/plist/5003.plist", "ani/img/1000.png"), 300, 200, 2)
            spray:luaCallPlaybackend(recorder("gone"))
            spray:setTimingDestruction(2); spray:setTimingDestruction(5))");
    const ParticleSystem* system = find<KXParticleSystem>({2})->getParticleSystem();
    step(5);
    EXPECT_EQ(system->getPosition(), Point(300, 200));
    EXPECT_GT(system->particleCount(), 0u);
    // With the five frames before, this is still short of 5 seconds but long past 2, so a call
    // here would mean that the first deadline had counted. The next 0.3 seconds pass the second.
    stepSeconds(4.7);
    EXPECT_EQ(takeCalls(), "");
    stepSeconds(0.3);
    EXPECT_EQ(takeCalls(), "gone(2)");
    EXPECT_FALSE(find({2}));
}

TEST_F(Effects, AOneShotEndsByItselfAndALoopWhenStopped)
{
    // Without a tag the effect plays once. With tag 12 it repeats until it is stopped by that tag.
    // An unknown id gives nil.
    play(R"(assert(triggerEffect:createShowedEffect(202201, 202201))
            assert(triggerEffect:createShowedEffect(202201, 202201, 12, Point(100, 100)))
            assert(not triggerEffect:createShowedEffect(1, 1)))");
    saveScreenshot("trigger-effect");
    // One child is left when the single effect has removed itself, and five seconds later the loop
    // is still there.
    EXPECT_TRUE(stepUntil([] { return ui().children().size() == 1; }));
    stepSeconds(5);
    EXPECT_TRUE(find({12}));
    runLua("triggerEffect:stopShowedEffect(12)");
    EXPECT_FALSE(find({12}));
}

TEST_F(Effects, AnEffectFramesTheWholeScreenAndLetsTapsThrough)
{
    play(R"(button = put(KXButton:button(EnumBtnType9Atlas), 100, 100, 5)
            button:setContentSize(Size(120, 50))
            button:luaSetSelectorOnClicked(recorder("clicked")))");
    // A point close to the left edge, far from the (600, 400) given to the effect, so a change
    // there shows that the frame reaches round the screen.
    const Point leftEdge(4, director().winSize().height / 2);
    // Taken before the effect starts, for comparison.
    const Color unframed = pixelAt(screenshot(), leftEdge);

    const triggerEffect* effect = triggerEffect::createShowedEffect(202201, 202201, 12, {600, 400});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getContentSize(), director().winSize());
    EXPECT_NE(pixelAt(screenshot(), leftEdge), unframed);
    // The effect is as large as the screen and lies over the button, but must not keep the tap
    // from it.
    tap({150, 120});
    EXPECT_THAT(takeCalls(), StartsWith("clicked(5"));
}

TEST_F(Effects, ThePackHasTheArtOfEveryControl)
{
    // One of each control, with values that make its parts visible, such as bars at 30 of 100 and
    // a slot with a count of 12. The ten bar types are stacked 34 apart.
    play(R"(
        for type = 0, 9 do
            local bar = put(KXProgressBar:barWithType(type), 20, 600 - 34 * type)
            bar:setMaxValue(100); bar:setValue(30)
        end
        for row, type in ipairs({3, 6}) do
            put(ProgressBarEx:newProgressBarEx(type, 150), 20, 260 - 34 * row):setValue(300)
        end
        put(KXScrollProgressBar:progressBarWithImage("img/slider_track.png", "img/slider_fill.png", "img/slider_thumb.png"),
            20, 130):setValue(1, "volume")
        put(KXScrollProgressBar:progressBarWithImage("img/slider_track.png", "img/slider_fill.png", "img/slider_thumb.png"),
            260, 130):setValue(0.8, "volume")
        put(KXProgressTimer:newProgressTimer(), 20, 30):PlayActions(res("item/10002.png"), 0, 50)
        put(KXCheckBox:boxWithDescribe("Music", "", 24), 560, 580):setSelect(true)
        put(KXCheckBox:boxWithDescribe("Effects", "", 24), 720, 580)
        local group = put(KXRadioGroup:newKXRadioGroup(), 560, 450)
        group:setRowAndColumnCount(1, 3); group:setRowWidthAncColumnHeight(80, 30)
        for i, text in ipairs({"Easy", "Fair", "Hard"}) do group:setDescribe(i - 1, text, "", 24) end
        group:setSelectIndex(1)
        put(CountDownNode:newCountDownNode(2, 14), 560, 450):setTime(3725)
        put(MoneyNode:newMoneyNode(), 560, 390):refreshMoney()
        local slot = put(DragButton:newDragButton(), 560, 280)
        slot:hsetBackgroundImage(res("img/item_frame.png")); slot:setDragImg(res("item/10001.png"))
        slot:setText("Kit"); slot:setCount(12)
        local form = put(KXForm:formWithRowAndCol(2, 3, 60, 24), 560, 120)
        form:setText("Depth", 0, 0); form:setText("*2300 m", 1, 2)
        put(KXParticleSystem:progressBarWithImage("ani/plist/5003.plist", "ani/img/1000.png"), 900, 320))");
    step(30);
    saveScreenshot("controls");
    // The screenshot is for the eye. What the test itself decides on is the log, where a missing
    // picture would leave "not found".
    EXPECT_THAT(loggedText(), Not(HasSubstr("not found")));
}

} // namespace
