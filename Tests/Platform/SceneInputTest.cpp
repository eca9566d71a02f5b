/*
 * Sends touches and text into a running scene and records who receives them, in what order and at
 * which coordinates. Pads note their calls in one shared string and clear the touch set, so later
 * pads show that they are still called, with no touches left. Input enters through the test
 * helpers, as shell fingers in surface pixels, or as SDL events that the host reads.
 */
#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Shell/Shell.h"
#include "Host/Input.h"
#include "Support/EngineTest.h"

#include <SDL.h>

#include <climits>

using namespace engine;

namespace {

struct Pad : Layer {
    std::function<void(TouchSet&)> onBegan;
    std::function<void(TouchSet&)> onMoved = [](TouchSet&) {};

    // Refreshing on each draw lets the dispatcher learn the drawing order, which touches then
    // follow.
    void draw() override { director().touchDispatcher().refreshDelegate(this); }
    void touchesBegan(TouchSet& touches) override { onBegan(touches); }
    void touchesMoved(TouchSet& touches) override { onMoved(touches); }
    bool claimTouch(const Touch&) override { return true; }
};

struct Field : TextInputDelegate {
    std::string events;
    bool letsGo = true;

    // The comma operator logs the question first and then returns the answer.
    bool canAttachWithIME() override { return events += '<', true; }
    bool canDetachWithIME() override { return events += '>', letsGo; }
    void insertText(const char* text, int length) override { events.append(text, length); }
};

class SceneInput : public EngineTest {
protected:
    SceneInput() { director().runScene(scene); }

    /// Notes its name and how many touches it was given, then eats them.
    Pad* addPad(char name, int z)
    {
        auto* pad = makeAutoreleased<Pad>();
        pad->onBegan = [this, name](TouchSet& touches) {
            served += name + std::to_string(touches.size());
            touches.clear();
        };
        pad->setTouchEnabled(true);
        scene->addChild(pad, z);
        return pad;
    }

    Scene* scene = makeAutoreleased<Scene>();
    std::string served;
};

TEST_F(SceneInput, TouchesFollowTheDrawingOrderAndReachEveryoneEvenWhenEaten)
{
    addPad('a', INT_MAX);
    addPad('b', 0);
    Pad* returning = addPad('c', 0);
    addPad('d', INT_MIN);
    step();
    returning->setTouchEnabled(false);
    returning->setTouchEnabled(true);
    tap({10, 10});
    // Pad a lies on top. c comes before b because, of equal z, the one added later is drawn above,
    // and leaving and rejoining does not change that. a has cleared the set, so the rest count 0.
    EXPECT_EQ(served, "a1c0b0d0");
}

TEST_F(SceneInput, ATargetedDelegateSwallowsFirst)
{
    addPad('a', 1);
    // b claims the touch and swallows it, so neither its own touchesBegan nor a's is called.
    director().touchDispatcher().addTargetedDelegate(addPad('b', 0), INT_MIN, true);
    tap({10, 10});
    EXPECT_EQ(served, "");
}

TEST_F(SceneInput, AHandlerMayRemoveEveryNodeIncludingItsOwn)
{
    addPad('a', 0);
    addPad('b', 1)->onBegan = [this](TouchSet&) {
        scene->removeAllChildrenWithCleanup();
        // Draining drops the pool's references to the removed pads. The next line reads its
        // capture from the lambda stored in pad b, so the dispatcher must hold that pad until the
        // handler returns.
        drainAutoreleasePool();
        served += "b";
    };
    step();
    tap({10, 10});
    EXPECT_EQ(served, "b");
}

TEST_F(SceneInput, SurfacePixelsBecomePointsInANodesOwnSpace)
{
    Pad* pad = addPad('a', 0);
    pad->setPositionIgnoresAnchor(false);
    pad->setContentSize({100, 40});
    pad->setPosition(569, 320);
    pad->setScale(2);
    pad->setRotation(90);
    Point local;
    pad->onBegan = [&](TouchSet& touches) { local = pad->convertToNodeSpace(touches.any()->location); };

    // 720 pixels show 640 points, so 90 pixels are 80 points. Scale 2 halves that to 40, and after
    // the clockwise quarter turn down is the node's own +x: from the middle (50, 20) the touch
    // lands at (90, 20).
    const shell::Finger finger{0, {640, 360 + 90}}; // 80 points below the centre
    shell::touch(TouchPhase::Began, {&finger, 1});
    EXPECT_NEAR(local.x, 90, 0.01);
    EXPECT_NEAR(local.y, 20, 0.01);
}

TEST_F(SceneInput, OfEqualTagsTheEarliestAddedIsFound)
{
    Pad* first = addPad('a', 5);
    first->setTag(-2);
    addPad('b', 0)->setTag(-2);
    addPad('c', 0);
    // The frame draws b before a, as its z is lower, but the search must go by when the nodes were
    // added.
    step();
    EXPECT_EQ(scene->getChildByTag(-2), first);
    EXPECT_EQ(scene->getChildByTag(Node::kNoTag), nullptr);
}

TEST_F(SceneInput, TypedTextGoesToTheOneAttachedField)
{
    Field first;
    auto second = std::make_unique<Field>();
    EXPECT_FALSE(first.detachWithIME());
    first.attachWithIME();
    type("潜");

    first.letsGo = false;
    EXPECT_FALSE(second->attachWithIME());
    first.letsGo = true;
    EXPECT_TRUE(second->attachWithIME());
    type("x");
    // The first closing mark is the refusal, the second the attempt that succeeded. The holder is
    // asked before the newcomer, which is why the second field logged being asked just once.
    EXPECT_EQ(first.events, "<潜>>");
    EXPECT_EQ(second->events, "<x");

    second.reset();
    EXPECT_EQ(TextInputDelegate::attached(), nullptr);
}

TEST_F(SceneInput, TheWindowsMouseAndKeysArriveAsAFingerAndText)
{
    std::vector<Point> touched, moved;
    Pad* pad = addPad('a', 0);
    pad->onBegan = [&](TouchSet& touches) { touched.push_back(touches.any()->location); };
    pad->onMoved = [&](TouchSet& touches) { moved.push_back(touches.any()->location); };
    Field field;
    field.attachWithIME();

    // A mouse that moves with no button held is no finger.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event events[] = {{.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 320, 90, 5, 0}},
                          {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT, SDL_PRESSED, 1, 0, 9, 9}},
                          {.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_RMASK, 330, 90, 5, 0}},
                          {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 640, 90}},
                          {.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 640, 180, 0, 90}},
                          {.text = {SDL_TEXTINPUT, 0, 0, "潜"}},
                          {.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 0}}},
                          {.type = SDL_QUIT}};
    SDL_PeepEvents(events, std::size(events), SDL_ADDEVENT, 0, 0);
    // The quit event is what makes pumpInput() return false.
    EXPECT_FALSE(host::pumpInput());

    // Only the left button makes a finger. Pixels run down and points up: 640 - 90 * 640 / 720 =
    // 560, and 180 pixels give 480.
    EXPECT_THAT(touched, testing::ElementsAre(Point(569, 560)));
    EXPECT_THAT(moved, testing::ElementsAre(Point(569, 480)));
    EXPECT_EQ(field.events, "<潜\n");
}

} // namespace
