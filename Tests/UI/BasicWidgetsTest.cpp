/*
 * Checks the toolkit's basic widgets as a player meets them: a test shows some, touches them or
 * lets time pass, and then looks at the recorded handler calls or at the pixels of a screenshot. A
 * button made by button(n) reports its tag and image, as in "click(1,default)", and takeCalls()
 * empties the record, so each check sees only what is new. The two-coloured image tells which part
 * of a picture is on the screen and where.
 */
#include "ToolkitTest.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/Sprite.h"
#include "KX/KXAnimation.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Scroll/KXTable.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXText.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct BasicWidgets : ToolkitTest {
    /// 80 x 40: red on the left, blue on the right.
    std::string twoColorImage(const std::string& name = "halves.pn")
    {
        Image image(80, 40, kRed);
        for (int y = 0; y < 40; ++y)
            std::fill_n(&image.at(40, y), 40, kBlue);
        return writeImage(name, image);
    }

    // A draggable square that catches touches over the 200 x 200 units from that point.
    KXDragNode* panel(Point at)
    {
        auto* made = block<KXDragNode>({200, 200});
        made->setDragEnabled(true);
        return show(made, at);
    }
};

struct Ticker : KXNode {
    int ticks = 0;
    void tick() { ++ticks; }
};

TEST_F(BasicWidgets, ANodeTakesOnlyWidgetsAndIsInitialisedOnce)
{
    KXNode* node = block({10, 10});
    // A Sprite is no KXNode and is turned away like a null. The second init() returns false and
    // leaves the size alone.
    node->addChild(makeAutoreleased<Sprite>());
    node->addChild(nullptr);
    EXPECT_TRUE(node->getChildren().empty());
    EXPECT_FALSE(node->init());
    EXPECT_EQ(node->getContentSize(), Size(10, 10));

    EXPECT_TRUE(KXTableCell::cell()->isKindOfClass(&classKXDragNode));
    EXPECT_FALSE(KXTable::table()->isKindOfClass(&classKXDragNode));
    EXPECT_TRUE(KXTable::table()->isKindOfClass(&classKXNode));
}

TEST_F(BasicWidgets, ANodeThatIsNotAddedInTimeLosesItsTimers)
{
    // The Refs hold both nodes while they have no parent, above all the late one, which waits
    // through a whole frame.
    const Ref<Ticker> late = makeWidget<Ticker>();
    const Ref<Ticker> prompt = makeWidget<Ticker>();
    late->schedule(&Ticker::tick);
    prompt->schedule(&Ticker::tick);
    // show() runs a frame. The late node is still outside the scene during this one and loses its
    // timer, so the next frame ticks only the prompt node, for the second time.
    show(prompt.get(), {});
    show(late.get(), {});
    EXPECT_EQ(late->ticks, 0);
    EXPECT_EQ(prompt->ticks, 2);
}

TEST_F(BasicWidgets, ScriptContentThatIsTooShortIsNoRecord)
{
    KXNode* node = KXNode::node();
    // Four bytes are enough for an int32 but not for an int64. The null that follows is ignored,
    // whatever its length, so "abcd" stays.
    node->setScriptContent("abcd", 4);
    node->setScriptContent(nullptr, 8);
    EXPECT_EQ(node->getScriptContent(), "abcd");
    EXPECT_TRUE(node->scriptRecord<std::int32_t>());
    EXPECT_FALSE(node->scriptRecord<std::int64_t>());
}

TEST_F(BasicWidgets, TheButtonDrawnOnTopTakesTheClick)
{
    // Added first but with order 5, so it is drawn over the second button and gets both taps.
    ui().addChild(button(1), 5);
    show(button(2), {});
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "click(1,default) click(1,default)");
    EXPECT_THAT(playedSounds(), ElementsAre("button_01.mp3", "button_01.mp3"));
}

TEST_F(BasicWidgets, AButtonInAHiddenParentIsDeaf)
{
    KXNode* parent = KXNode::node();
    parent->addChild(button(1));
    show(parent, {})->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(BasicWidgets, APressIsCancelledByLeavingOrByDrifting)
{
    KXButton* pressed = show(button(1), {});
    pressed->luaSetSelectorOnClickMoveOut(recordingHandler("out"));
    drag({50, 50}, {150, 50});
    EXPECT_EQ(takeCalls(), "out(1,default)");

    // The finger stays where it is and the button moves away below it. At 40 the press still
    // counts and at 41 it is cancelled, though the finger is inside the button in both cases. The
    // touch moves by one unit only to make the button look again.
    for (const auto& [drift, calls] : {std::pair{40, "click(1,default)"}, {41, "out(1,default)"}}) {
        pressed->setPosition(0, 0);
        touch(TouchPhase::Began, {50, 50});
        pressed->setPosition(0, drift);
        touch(TouchPhase::Moved, {50, 51});
        touch(TouchPhase::Ended, {50, 51});
        EXPECT_EQ(takeCalls(), calls);
    }

    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Cancelled, {50, 50});
    EXPECT_FALSE(pressed->isPressed());
}

TEST_F(BasicWidgets, OnlyAForcedButtonEatsThePress)
{
    // Both buttons lie at the same place. The lower one still notices the press, but the click
    // belongs to the upper one.
    show(button(1), {100, 0})->luaSetSelectorOnClickBegan(recordingHandler("below"));
    KXButton* above = show(button(2), {100, 0});
    tap({150, 50});
    EXPECT_EQ(takeCalls(), "below(1,default) click(2,default)");

    above->setTouchForce(true);
    // The enlarged touch area reaches past the left edge at 100, so the tap at 80 counts too. The
    // forced button now keeps both presses from the one below.
    above->setTouchRectScale(1.5f, 1.5f);
    tap({150, 50});
    tap({80, 50});
    EXPECT_EQ(takeCalls(), "click(2,default) click(2,default)");
}

TEST_F(BasicWidgets, OneImageMakesAButtonClickOnTheFirstMove)
{
    const std::string path = twoColorImage("new00123.pn");
    show(button(1), {})->setBackgroundImage(path.c_str());
    // No Ended is sent: the click has to be there after a move of two units.
    touch(TouchPhase::Began, {10, 10});
    touch(TouchPhase::Moved, {12, 10});
    EXPECT_EQ(takeCalls(), "click(1," + path + ")");
}

TEST_F(BasicWidgets, APanelGivesUpThePressHoweverItsTouchEnds)
{
    // This button is covered by a panel that should catch every tap. A click in the record would
    // mean that the panel let a tap through after another panel's touch was broken off.
    show(button(1), {});
    panel({});
    // The three ways in which a touch can stop without an Ended: cancelled by the system, dragging
    // switched off, and the panel removed under the finger.
    const std::function<void(KXDragNode*)> interruptions[] = {
        [&](KXDragNode*) {
            touch(TouchPhase::Cancelled, {500, 100});
        },
        [](KXDragNode* holder) { holder->setDragEnabled(false); },
        [](KXDragNode* holder) { holder->removeFromParentAndCleanup(true); },
    };
    for (const auto& interrupt : interruptions) {
        KXDragNode* holder = panel({400, 0});
        touch(TouchPhase::Began, {500, 100});
        interrupt(holder);
        step();
        tap({50, 50});
        EXPECT_EQ(takeCalls(), "");
    }
}

TEST_F(BasicWidgets, AnInvisiblePanelSwallowsOnlyWhenAsked)
{
    KXDragNode* cover = panel({});
    cover->setVisible(false);
    for (const bool swallows : {false, true}) {
        cover->setDragEnabled(true, swallows);
        // The panel gets the touch set directly. Swallowing a touch means taking it out of the
        // set, so that nobody after it sees it.
        TouchSet touches({{.finger = 0, .viewLocation = {}, .location = {50, 50}}});
        cover->touchesBegan(touches);
        EXPECT_EQ(touches.empty(), swallows);
        cover->touchesEnded(touches);
    }
}

TEST_F(BasicWidgets, AnImageIsCutFlippedAndFaded)
{
    const std::string path = twoColorImage();
    KXImage* image = show(KXImage::imageWithFile(path.c_str()), {100, 100});
    // The image is 80 x 40 and red on its left half, so red covers x from 100 to 140. Flipped, it
    // covers 140 to 180.
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(100, 100, 40, 40), 1.5f));
    image->setFlipX(true);
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(140, 100, 40, 40), 1.5f));
    // Cuts out the upper or lower half of the blue side, 40 x 20, which then starts at the image's
    // own position.
    EXPECT_TRUE(image->setImage(Rect(40, 0, 40, 20)));
    EXPECT_THAT(extentOf(kBlue), IsNearRect(Rect(100, 100, 40, 20), 1.5f));
    image->setTransparency(0.5f);
    // Half of a full blue of 255, over a background without blue, is about 127.
    EXPECT_NEAR(pixelAt(screenshot(), {120, 110}).b, 127, 1);

    EXPECT_FALSE(KXImage::imageWithFile(path.c_str(), {0, 0, 8, 8})->setImage(Rect(0, 0, 4, 4)));
    EXPECT_EQ(KXImage::imageWithFile("missing.pn"), nullptr);
}

TEST_F(BasicWidgets, ImagesOfOneTextureAreOneDrawCall)
{
    const std::string path = twoColorImage();
    for (int i = 0; i < 200; ++i)
        ui().addChild(KXImage::imageWithFile(path.c_str()));
    step();
    // Two hundred images share one texture, so the renderer can draw them as one batch.
    EXPECT_EQ(renderer().drawCalls(), 1u);
}

TEST_F(BasicWidgets, ALabelHasNoSizeOrColourWithoutText)
{
    KXLabel* label = KXLabel::labelWithStringFont("", "", 30);
    // Without text there is nothing to colour, so the red is lost and the text set later is white.
    // Two square characters of size 30 are about 60 wide.
    label->setColor(kRed);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setText("潜艇");
    EXPECT_EQ(label->getColor(), Color::white());
    EXPECT_NEAR(label->getContentSize().width, 60, 2);
}

TEST_F(BasicWidgets, EveryTextShowsItsColourInFullWhateverItsAlpha)
{
    // The blue behind makes sure that text drawn with its alpha would show as a mixture and not as
    // the plain colour searched for below.
    ui().addChild(block({600, 600}, kBlue));
    for (const Color color : {Color(255, 132, 0, 123), Color(255, 255, 0, 0)}) {
        KXLabel* label = KXLabel::labelWithStringFont("田", "", 80);
        label->setColor(color);
        KXButton* titled = KXButton::button();
        titled->setTitle("田", "", 80, color);
        KXText* flow = KXText::textWithWidthFont(200, "", 80);
        flow->addNormalText("田", color);
        KXEdit* edit = KXEdit::editWithFont("", 80);
        edit->setBottomColor({});
        edit->setFontColor(color);
        edit->setContentSize({100, 100});
        edit->setContentText("田");

        // The Refs keep the widgets alive over the frames in which the others are shown, as each
        // has a parent only during its own turn.
        const Ref<KXNode> widgets[] = {label, titled, flow, edit, KXCheckBox::boxWithDescribe("田", "", 80, color)};
        for (const Ref<KXNode>& widget : widgets) {
            show(widget.get(), {200, 200});
            EXPECT_FALSE(extentOf({color.r, color.g, color.b}).isEmpty()) << widget->getRuntimeClass()->name;
            widget->removeFromParentAndCleanup();
        }
    }
}

TEST_F(BasicWidgets, AnAnimationFillsItsNodeAndReportsOnce)
{
    // The 80 x 40 image becomes two frames of 40 x 40, first red and then blue, so blue at the end
    // means that the last frame stays.
    const KXFrameStrip strip{textureCache().addImage(twoColorImage()), {40, 40}, 0, 2, 10};
    for (const EnumFrameAnchor anchor : {EnumFrameAnchorCenter, EnumFrameAnchorFoot}) {
        auto* node = show(KXAnimationNode::nodeWithAnimation(makeAutoreleased<KXAnimation>(strip, anchor)), {100, 100});
        node->setTag(7);
        // This size has no effect on the picture: with either anchor the frame appears 40 x 40 at
        // the node's position.
        node->setContentSize({5, 5});
        node->setLuaSelectorAniOnComplete(recordingHandler("done"));
        stepSeconds(1);
        EXPECT_EQ(takeCalls(), "done(7)");
        EXPECT_THAT(extentOf(kBlue), IsNearRect(Rect(100, 100, 40, 40), 1.5f));
        node->removeFromParentAndCleanup(true);
    }
}

TEST_F(BasicWidgets, TheBusyIndicatorBlocksTouchesForFiveSeconds)
{
    show(button(1), {});
    KXActivityIndicator& indicator = *KXActivityIndicator::getSingleton();
    // Asks for 60 seconds, but touches are blocked for five: the tap at 4.8 seconds is lost and
    // the one at 5.1 gets through.
    indicator.show(60);
    stepSeconds(4.8);
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "");
    stepSeconds(0.3);
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "click(1,default)");

    // With a text the 60 seconds do count, so it still shows after 59. Purging it frees the
    // touches at once.
    indicator.showWithText("Loading", 60);
    stepSeconds(59);
    EXPECT_TRUE(indicator.isShowing());
    KXActivityIndicator::purgeSingleton();
    tap({50, 50});
    EXPECT_EQ(takeCalls(), "click(1,default)");
}

TEST_F(BasicWidgets, TheBusyIndicatorTimesOutInASceneThatComesBack)
{
    // Held by a Ref, as the director turns to another scene and the test needs this one again.
    const Ref<KXBaseScene> first = KXBaseScene::getRunningScene();
    KXActivityIndicator::getSingleton()->show();
    director().runScene(KXBaseScene::scene());
    step();
    director().runScene(first);
    // Leaving the scene and coming back must not lose the timeout, or the indicator would stay for
    // good.
    stepSeconds(5.2);
    EXPECT_FALSE(KXActivityIndicator::getSingleton()->isShowing());
}

} // namespace
