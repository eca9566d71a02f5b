/*
 * Drives windows through navigation() and checks what their controllers report, which window takes
 * touches and what is left afterwards. Handlers write each call into one shared record, and
 * takeCalls() returns and empties it, so every expected string covers only the time since the last
 * reading. Opening and leaving take time: a test calls settle() to see the finished state and
 * skips it to act in the middle of a change. The last tests show windows without a controller.
 */
#include "ToolkitTest.h"

#include "UI/Core/FrameWindow.h"

using namespace engine;

namespace {

struct WindowStack : ToolkitTest {
    /// 400 x 300. Its events are noted as "event(tag,code)".
    KXWindowController* controller(int tag)
    {
        auto* window = block<KXWindow>({400, 300});
        window->setTag(tag);
        auto* made = KXWindowController::controllerWithWindow(window);
        made->luaSetSelectorOnEvent(recordingHandler("event"));
        return made;
    }

    // Returns the window once it has finished opening, with its opening events already dropped
    // from the record. The window is read from the controller that the push returns, since that is
    // the earlier one when the tag is already on the stack.
    KXWindow* open(int tag)
    {
        KXWindow* window = navigation().pushWindowController(controller(tag))->getWindow();
        settle();
        takeCalls();
        return window;
    }

    void settle() { stepSeconds(0.25); }
    static KXNode* closeButtonOf(KXWindow* window) { return window->getChildByTag(KXWindow::kCloseButtonTag); }
};

/// Runs a function when its window starts to leave.
struct MeddlingController : KXWindowController {
    // Must be set before the window leaves, because calling an empty std::function throws. Both
    // hooks run it, so it works for a pop as well as a removal.
    std::function<void()> meddle;
    void onPopBegan() override { meddle(); }
    void onRemovBegan() override { meddle(); }
};

TEST_F(WindowStack, PushAndCloseReportInOrder)
{
    navigation().pushWindowController(controller(1));
    // The opening event may not come yet after 0.15 seconds, but must have come after the further
    // 0.25 of settle().
    stepSeconds(0.15);
    EXPECT_EQ(takeCalls(), "");
    settle();
    KXWindow* second = navigation().pushWindowController(controller(2))->getWindow();
    settle();
    EXPECT_EQ(takeCalls(), "event(1,0) event(2,0)");
    EXPECT_EQ(second->getPosition(), director().winSize().center());

    tap(closeButtonOf(second));
    // Read before any settling: the leaving window reports at the tap itself, while the window
    // below reports only once the change has run.
    EXPECT_EQ(takeCalls(), "event(2,1)");
    settle();
    EXPECT_EQ(takeCalls(), "event(1,4)");
    EXPECT_EQ(ui().getChildByTag(2), nullptr);
    EXPECT_THAT(playedSounds(), testing::ElementsAre("openWindow.mp3", "openWindow.mp3", "closeWindow.mp3"));
}

TEST_F(WindowStack, DialogsScaleInAndOut)
{
    open(1);
    navigation().addWindowController(controller(2));
    settle();
    navigation().removeWindowControllerByTag(2);
    // Code 2 comes from adding the controller and code 3 from removing it, already at the call and
    // before the window has gone.
    EXPECT_EQ(takeCalls(), "event(2,2) event(2,3)");
    settle();
    EXPECT_EQ(takeCalls(), "event(1,4)");
}

TEST_F(WindowStack, OnlyTheTopWindowTakesTouches)
{
    open(1)->addChild(button(11));
    KXWindow* window = open(2);
    KXButton* top = button(12, {200, 0});
    window->addChild(top);
    step();
    // Both windows have the same size and place, so this point lies over button 11 in the covered
    // window, which must stay silent. The later tap at (1, 1) is outside both and must not close
    // anything, hence the stack of two.
    tap(window->convertToWorldSpace({50, 50}));
    tap(top);
    tap({1, 1});
    EXPECT_EQ(takeCalls(), "click(12,default)");
    EXPECT_EQ(navigation().getWindowControllers().size(), 2u);
}

TEST_F(WindowStack, ATagIsPushedOnceUnlessItsWindowIsGone)
{
    KXWindow* first = open(1);
    EXPECT_EQ(navigation().pushWindowController(controller(1))->getWindow(), first);
    // The window goes without the stack being told. The next push with tag 1 must therefore drop
    // the stale entry and take the new controller, leaving one entry and not two.
    first->removeFromParentAndCleanup(true);
    EXPECT_NE(navigation().pushWindowController(controller(1))->getWindow(), first);
    EXPECT_EQ(navigation().getWindowControllers().size(), 1u);
}

TEST_F(WindowStack, BringingToTheTopReopensTheWindow)
{
    open(1)->luaSetSelectorOnClose(recordingHandler("close"));
    open(2);
    navigation().bringWindowControllerToTop(navigation().rootWindowController());
    settle();
    // The move closes the window and opens it again, so its close handler runs too, and it ends as
    // the last child, in front of window 2.
    EXPECT_EQ(takeCalls(), "close(1) event(1,2)");
    EXPECT_EQ(navigation().getWindowControllers().size(), 2u);
    EXPECT_EQ(ui().getChildren().back()->getTag(), 1);
}

TEST_F(WindowStack, ASecondClickOnALeavingWindowSparesTheOneBelow)
{
    open(1);
    KXNode* closeButton = closeButtonOf(open(2));
    tap(closeButton);
    const Point at = closeButton->convertToWorldSpace(closeButton->contentRect().center());
    // There is no settle() after the first tap, so window 2 is still leaving. This second press
    // must neither report again nor pop window 1.
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    EXPECT_EQ(takeCalls(), "event(2,1)");
}

TEST_F(WindowStack, HandlersMayEmptyTheStack)
{
    open(1);
    auto* meddler = makeAutoreleased<MeddlingController>();
    meddler->init(KXWindow::window());
    // Runs while the stack is already in the middle of a pop, and changes that same stack twice.
    // The meddler has no event handler, so only window 1 shows up in the record.
    meddler->meddle = [] {
        navigation().popWindowController();
        navigation().removeAllWindowControllers(true);
    };
    navigation().pushWindowController(meddler);
    navigation().popWindowController(); // before the push has ended
    settle();
    EXPECT_EQ(takeCalls(), "event(1,3)");
    EXPECT_TRUE(ui().getChildren().empty());
}

TEST_F(WindowStack, NothingLeaksHoweverAWindowLeaves)
{
    const std::function<void(KXWindow*)> exits[] = {
        [](KXWindow*) { navigation().popWindowController(); },
        [](KXWindow*) { navigation().removeAllWindowControllers(false); },
        [](KXWindow* window) {
            navigation().removeTopWindowController();
            window->removeFromParentAndCleanup(true);
        },
        [](KXWindow* window) {
            window->removeFromParentAndCleanup(true);
            navigation().getWindowControllerByTag(1);
        },
        [](KXWindow*) {
            navigation().popWindowController();
            director().runScene(KXBaseScene::scene());
        },
    };
    for (const auto& leave : exits) {
        const Ref<KXWindow> window = open(1);
        leave(window);
        settle();
        // The local Ref accounts for the one reference allowed. The index is the distance from the
        // start of the array, 2 for the third exit, which works only because the loop variable is
        // a reference and not a copy.
        EXPECT_EQ(window->referenceCount(), 1) << "exit " << &leave - exits;
    }
}

TEST_F(WindowStack, AFreeWindowClosesOnItsButtonOrOutside)
{
    for (const bool byButton : {true, false}) {
        KXWindow* window = show(block<KXWindow>({400, 300}), {100, 100});
        window->setTag(5);
        window->luaSetSelectorOnTouched(recordingHandler("touched"));
        window->luaSetSelectorOnClose(recordingHandler("close"));
        // The close button must still be found after this, as the first round taps it.
        window->removeAllChildrenWithCleanup(true);
        // The window covers x 100 to 500 and y 100 to 400, so this tap is inside and leaves it
        // open, while (10, 10) is outside and closes it.
        tap({200, 200});
        byButton ? tap(closeButtonOf(window)) : tap({10, 10});
        EXPECT_EQ(takeCalls(), "touched(5) close(5)");
    }
}

TEST_F(WindowStack, TheTitleStandsUnstretchedAtTheTopLeft)
{
    KXWindow* window = show(block<KXWindow>({600, 400}), {100, 100});
    window->setTitleWithImage(writeImage("title.pn", Image(60, 20, kRed)).c_str());
    // The window's top left corner is at (100, 500). The title's centre is expected 146 right and
    // 48 down from it, at (246, 452), so the 60 x 20 image starts at (216, 442).
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(100 + 146 - 30, 500 - 48 - 10, 60, 20), 1.5f));
}

TEST_F(WindowStack, AFrameWindowClosesOnlyFromOutside)
{
    FrameWindow* window = FrameWindow::frameWnd();
    EXPECT_EQ(window->getContentSize(), Size(520, 560));
    window->luaSetReturnSelector(recordingHandler("return"));
    // Lies under the frame and covers (50, 50). A touch that got through would add a click to the
    // record, so the lone "return(3)" also shows that the frame keeps touches to itself.
    ui().addChild(button(1));
    ui().addChild(window, 0, 3);
    step();
    tap(window);
    EXPECT_EQ(takeCalls(), "");
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "return(3)");
}

} // namespace
