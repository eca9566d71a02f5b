/*
 * Drives the game's pop-ups from C++ and from Lua: tips, confirmation windows, the edit window,
 * menus and the window stack. Tests open one, move the clock by hand, tap a node found by its path
 * of tags, and then check who was told. Answers to C++ targets gather in listener.tags over the
 * whole test, while script handlers leave their calls for takeCalls(). Several tests end by
 * checking that the screen is empty again.
 */
#include "GameWidgetTest.h"

#include "Social/Chat/ChatController.h"
#include "UI/Text/KXEdit.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/EditWindow.h"
#include "UI/Windows/MainInterface.h"
#include "UI/Windows/WindowStack.h"
#include "UI/Windows/menuList.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kTip = TipWindow::kTipTag;

using LineTip = GameWidgetTest;

TEST_F(LineTip, IsRevealedWithASoundAndLeavesByItself)
{
    showMessage("replaced");
    play("showMessage('The hull is holding')");
    ASSERT_THAT(shownIn<TipWindow>(ui()), SizeIs(1));
    const KXNode* text = find({kTip, TipWindow::kLineText});

    stepSeconds(0.45);
    EXPECT_FALSE(text->isVisible());
    stepSeconds(0.1);
    EXPECT_TRUE(text->isVisible());
    EXPECT_THAT(playedSounds(), ElementsAre("Unlock.mp3"));
    saveScreenshot("line-tip");

    // The earlier waits make 0.55 s, so the tip is still up at 5.9 s and gone at 6.05 s.
    stepSeconds(5.35);
    EXPECT_TRUE(find({kTip}));
    stepSeconds(0.15);
    EXPECT_FALSE(find({kTip}));
}

TEST_F(LineTip, KeepsTouchesFromButtonsAndSlidesOutWhenTouchedOutside)
{
    play(R"(button = put(KXButton:button(), 0, 0, 5)
            button:setContentSize(Size(100, 100))
            button:luaSetSelectorOnClicked(recorder("click"))
            showMessage("hi"))");
    stepSeconds(1);
    // The button lies under this corner. The tip takes the first tap and slides out between 0.2
    // and 0.35 s later; the tap after that reaches the button.
    tap(kScreenCorner);
    stepSeconds(0.2);
    EXPECT_TRUE(find({kTip}));
    stepSeconds(0.15);
    EXPECT_FALSE(find({kTip}));
    EXPECT_EQ(takeCalls(), "");

    tap(kScreenCorner);
    EXPECT_EQ(takeCalls(), "click(5,default)");
}

TEST_F(LineTip, WithAScriptHandlerWaitsForItsButtons)
{
    play(R"(tip = CallTipWindow("*2Dive again?", ColorRGBA(255, 255, 255, 255), 2, 1)
            tip:luaSetLineBtnYES_NO(recorder("yes"))
            tip:luaSetOnCloseTipWin(recorder("outside")))");
    find<TipWindow>({kTip})->setSetLineBtnYESSelector(&listener, &Listener::note);
    // A plain message is gone after about six seconds. With a handler attached the tip stays, and
    // a tap outside is reported without closing it.
    stepSeconds(7);
    saveScreenshot("line-tip-buttons");
    tap(kScreenCorner);
    stepSeconds(1);

    tap(find({kTip, TipWindow::kYesButton}));
    EXPECT_EQ(takeCalls(), "outside(888888) yes(317)");
    EXPECT_THAT(listener.tags, ElementsAre(kTip));
    stepSeconds(0.35);
    EXPECT_FALSE(find({kTip}));
}

TEST_F(LineTip, AHandlerMayShowTheNextOneWhichThenStays)
{
    play(
        R"(CallTipWindow("Sure?", ColorRGBA(255, 255, 255, 255), 1, 1):luaSetLineBtnYES_NO(function() showMessage("Done") end))");
    stepSeconds(0.6);
    tap(find({kTip, TipWindow::kYesButton}));
    // The new tip carries the same tag as the answered one and replaces it. Waiting past the
    // slide-out time shows that the old tip's closing doesn't take the new one along.
    stepSeconds(1);
    EXPECT_STREQ(find<KXLabel>({kTip, TipWindow::kLineText})->getText(), "Done");
}

TEST_F(LineTip, ANoHandlerRemovesItAtOnce)
{
    // The 0 stands for no yes handler. Unlike a yes, which slides the tip out, a no takes it away
    // before another step.
    CallTipWindow("Sure?", Color::white(), 1, 1)->luaSetLineBtnYES_NO(0, recordingHandler("no"));
    stepSeconds(0.6);
    tap(find({kTip, TipWindow::kNoButton}));
    EXPECT_EQ(takeCalls(), "no(318)");
    EXPECT_FALSE(find({kTip}));
}

using TipWindows = GameWidgetTest;

TEST_F(TipWindows, AClickIsReportedOnceEvenWhenItsHandlerShowsAnotherTip)
{
    play(R"(tip = showTipEx("Use_Sell_Drop", "Restores *2200*0 life._One use.", "Repair kit", 0, 7)
            tip:luaSetReturnSelector(function(index) recorder("picked")(index); showMessage("Sold") end))");
    find<TipWindow>({kTip})->setReturnSelector(&listener, &Listener::note);
    saveScreenshot("tip-window");

    // Buttons fill two columns: 0 and 1 share a height, and 2 starts the next row, 60 lower.
    const Point first = find({kTip, 0})->getPosition();
    EXPECT_EQ(find({kTip, 1})->getPositionY(), first.y);
    EXPECT_EQ(find({kTip, 2})->getPosition(), first - Point(0, 60));

    tap(find({kTip, 1}));
    EXPECT_EQ(takeCalls(), "picked(1)");
    // The handler's own message replaces this tip while the click is still being handled. That
    // replacement must not add kUnanswered after the 1.
    EXPECT_THAT(listener.tags, ElementsAre(1));
    EXPECT_TRUE(find({kTip, TipWindow::kLineText}));
}

TEST_F(TipWindows, CountAsUnansweredWhenReplacedOrTouchedOutside)
{
    const char* const label = "OK";
    // The address of a single label serves as an array of one. Showing the second tip answers the
    // first with kUnanswered; the tap with setOutSpaceClose(false) adds nothing to that.
    showTip("first", &label, 1, &listener, &Listener::note);
    TipWindow* second = showTip("second", &label, 1, &listener, &Listener::note);
    second->setOutSpaceClose(false);
    step();
    tap(kScreenCorner);
    EXPECT_THAT(listener.tags, ElementsAre(TipWindow::kUnanswered));

    second->setOutSpaceClose(true);
    tap(kScreenCorner);
    EXPECT_THAT(listener.tags, ElementsAre(TipWindow::kUnanswered, TipWindow::kUnanswered));
    EXPECT_THAT(ui().children(), IsEmpty());
}

TEST_F(TipWindows, AreSizedFromTheLinesThatAreNotBlank)
{
    // Lines holding nothing, a space, a lone star or just a colour mark don't count, so the second
    // case is as tall as "a_b". The 900 characters stop at 230.
    const std::pair<std::string, unsigned> cases[] = {
        {"a_b", 70}, {"_a_ _*_*9_b_", 70}, {std::string(50, 'x'), 90}, {std::string(900, 'x'), 230}};
    for (const auto& [content, boxHeight] : cases)
        EXPECT_EQ(shownIn<KXTextBox>(*showTipLua(content.c_str())).at(0)->getHeight(), boxHeight) << content;
}

TEST_F(TipWindows, BearMissingAndExcessiveArguments)
{
    EXPECT_EQ(evalLua("showTipEx(nil, 'a', 'b', 0)"), "nil");
    EXPECT_EQ(evalLua("showTipExe(nil, 'a')"), "nil");
    play("showMessage(nil); showScrollTip(nil); showTip(nil, nil, 0); showTipLua(nil):setBtnList(nil, 2^40)");
    play("showTipEx(string.rep('x_', 300), 'a', 'b', 0)");
    EXPECT_THAT(shownIn<KXButton>(*find({kTip})), SizeIs(TipWindow::kMaxButtons));
}

TEST_F(TipWindows, AScrollTipMovesOnceAndWaitsOutItsPasses)
{
    KXScrollTip* tip = showScrollTip("*3A storm is coming", 2, 3, {1138, 600});
    // Its class record names the label as its base, though it is a text box: server-driven methods must not trust it.
    EXPECT_TRUE(tip->isKindOfClass(&classKXLabel));
    EXPECT_FALSE(tip->isKindOfClass(&classKXTextBox));
    tip->setSelectorOnScrollEnd(&listener, &Listener::note);
    stepSeconds(1);
    saveScreenshot("scroll-tip");
    // One pass takes 2 s, so by 2.1 s the tip has moved its whole width past the left edge. It
    // then waits there: three passes make 6 s, with no report at 5.9 s and one at 6.2 s.
    stepSeconds(1.1);
    EXPECT_NEAR(tip->getPositionX(), -tip->viewportSize().width, 0.01);
    stepSeconds(3.8);
    EXPECT_THAT(listener.tags, IsEmpty());
    stepSeconds(0.3);
    EXPECT_THAT(listener.tags, SizeIs(1));

    // With 256 passes nothing is shown. The empty screen also proves that the finished tip removed
    // itself.
    play("showScrollTip('never seen', 2, 256)");
    EXPECT_THAT(ui().children(), IsEmpty());
}

struct MessageWindows : GameWidgetTest {
    MessageWindow* open(int type)
    {
        MessageWindow* window = showConfirmationWindow("Leave the dive?", type, &listener, &Listener::note);
        window->luaSetYesOrNoClicked(recordingHandler("answer"));
        step();
        return window;
    }
};

TEST_F(MessageWindows, ReportTheButtonOrThatTheyWereRemoved)
{
    MessageWindow* window = open(MessageWindow::kTwoButtons);
    window->setContentSize(window->getContentSize());
    saveScreenshot("message-window");
    tap(kScreenCorner);
    tap(shownIn<KXButton>(*window).at(0));
    tap(shownIn<KXButton>(*open(MessageWindow::kTwoButtons)).at(1));
    // Taking a window down without an answer reports 5 to the C++ target and nothing to the
    // script. The first button answers 1, the second 0.
    open(MessageWindow::kOneButton)->removeFromParentAndCleanup();

    EXPECT_THAT(listener.tags, ElementsAre(1, 0, 5));
    EXPECT_EQ(takeCalls(), "answer(1) answer(0)");
    EXPECT_THAT(ui().children(), IsEmpty());
}

TEST_F(MessageWindows, ATimedOneCountsDownUnlessTapped)
{
    // The reference keeps the label alive, since its text is read once more after the countdown
    // has run out. Running out answers 1, whereas a tap answers 0.
    const engine::Ref<KXLabel> countdown = shownIn<KXLabel>(*open(MessageWindow::kTimed)).at(0);
    for (const char* seconds : {"2", "1", "0"}) {
        EXPECT_THAT(listener.tags, IsEmpty());
        stepSeconds(1.02);
        EXPECT_THAT(countdown->getText(), StartsWith(seconds));
    }
    open(MessageWindow::kTimed);
    tap(kScreenCorner);
    EXPECT_EQ(takeCalls(), "answer(1) answer(0)");
}

TEST_F(MessageWindows, ACountdownFromAFractionPassesZeroUntilTapped)
{
    MessageWindow* window = open(MessageWindow::kTimed);
    const engine::Ref<KXLabel> countdown = shownIn<KXLabel>(*window).at(0);
    window->setImgType(1);
    // Taking whole seconds from 2.5 gives 1.5, 0.5 and -0.5 but never exactly zero, and the window
    // stays open. Conversion to whole seconds cuts toward zero, so -0.5 shows as 0 and -1.5 as -1.
    window->setAutoClose(2.5f);
    stepSeconds(1.1);
    saveScreenshot("message-window-timed");
    // 0.5, -0.5 and -1.5 seconds left, shown in whole seconds.
    for (const char* seconds : {"0", "0", "-1"}) {
        stepSeconds(1);
        EXPECT_THAT(countdown->getText(), StartsWith(seconds));
    }
    EXPECT_THAT(listener.tags, IsEmpty());
    tap(kScreenCorner);
    EXPECT_THAT(listener.tags, ElementsAre(MessageWindow::kCancelled));
}

using PopUps = GameWidgetTest;

TEST_F(PopUps, AnEditWindowKeepsWhatWasTyped)
{
    play(R"(window = EditWindow:editWnd()
            window:luaSetReturnSelector(function() recorder("typed")(EditWindow:getContentText()) end)
            window:addToCurWnd())");
    EditWindow* window = shownIn<EditWindow>(ui()).at(0);
    tap(shownIn<KXEdit>(*window).at(0)->convertToWorldSpace({20, 20}));
    type("Nautilus\n");
    step();
    saveScreenshot("edit-window");

    // A tap outside neither closes the window nor reports. The newline isn't part of the text the
    // script reads later.
    tap(kScreenCorner);
    EXPECT_EQ(takeCalls(), "");
    tap(shownIn<KXButton>(*window).back());
    EXPECT_EQ(takeCalls(), "typed(Nautilus)");
    EXPECT_THAT(ui().children(), IsEmpty());
}

TEST_F(PopUps, AMenuTellsEveryListenerThePickAndGoes)
{
    // The menu is handed this local object's address, so it has to be gone before the test ends;
    // picking an item removes it.
    struct : StringListDelegate {
        std::string picked;
        void onStringListSelected(menuList*, int index, const char* text) override
        {
            picked = std::to_string(index) + text;
        }
    } delegate;

    play(R"(menuList:newStringList():createMenu("", 0, "never_shown")
            menu = menuList:newStringList()
            menu:createMenu("", 1, "Look_Talk_Befriend")
            menu:luasetSelector(recorder("picked")))");
    ASSERT_THAT(ui().children(), SizeIs(1));
    menuList* menu = find<menuList>({menuList::kTag});
    menu->setDelegate(&delegate);
    menu->setReturnSelector(&listener, &Listener::note);
    step(2);
    saveScreenshot("menu");

    tap(find({menuList::kTag, 1, 12, 2}));
    EXPECT_EQ(delegate.picked, "2Befriend");
    EXPECT_THAT(listener.tags, ElementsAre(2));
    EXPECT_EQ(takeCalls(), "picked(2)");
    EXPECT_THAT(ui().children(), IsEmpty());

    menuList::newStringList()->createMenu(std::vector<KXString>(), 1, "");
}

TEST_F(PopUps, TheMainScreenOpensOneChatWindow)
{
    // Without a scene the click has to be harmless, and the repeated click must not push a second
    // window.
    MainInterface::onClickChat(0, nullptr);
    MainInterface::onClickChat(0, KXBaseScene::getRunningScene());
    MainInterface::onClickChat(0, KXBaseScene::getRunningScene());
    stepSeconds(0.3);
    EXPECT_THAT(navigation().getWindowControllers(), SizeIs(1));
    EXPECT_TRUE(isWindControllerExistence(ChatController::kWindowTag));
}

TEST_F(PopUps, ScriptsReachTheWindowStack)
{
    // The script makes its own assertions. On an empty stack the top window is nil and hiding it
    // is borne; with three pushed, hiding affects 3 but not 2, and removing 3 puts 2 on top.
    play(R"(assert(getTopWindow() == nil)
            setTopWindowVisible(false)
            for tag = 1, 3 do
                local window = KXWindow:window()
                window:setTag(tag)
                getCurentSceneNavigationController():pushWindowController(KXWindowController:controllerWithWindow(window))
            end
            setTopWindowVisible(false)
            assert(not getCurentSceneWindow(3):isVisible() and getCurentSceneWindow(2):isVisible())
            removeWindowCtrl(getCurentSceneWindowController(3))
            assert(getTopWindow():getTag() == 2 and not isWindControllerExistence(3))
            removeAllWindwoController())");
    EXPECT_FALSE(ControllerFactory::getSingleton()->isControllerExists(1));
}

using NoScene = EngineTest;

// There is no running scene to attach to, so each call returns null instead of a widget.
TEST_F(NoScene, NothingIsShown)
{
    EXPECT_FALSE(showMessage("a"));
    EXPECT_FALSE(showTipLua("a"));
    EXPECT_FALSE(showConfirmationWindow("a", 1, nullptr, nullptr));
    EXPECT_FALSE(showScrollTip("a", 1, 1, {}));
    EXPECT_FALSE(getCurentSceneWindow(1));
}

} // namespace
