/*
 * Steps the director frame by frame and checks on which frame timers, actions, scene changes and
 * posted tasks take effect. Ticker nodes write down the frames in which they are called, and a
 * hook lets a test act inside that call, where it may destroy targets or start actions again. A
 * step is 1/60 s, so the expected frame numbers follow from the intervals.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Core/Clock.h"
#include "Support/EngineTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Ticker : Node {
    std::vector<unsigned> frames;
    std::function<void()> onTick;

    void tick()
    {
        // The count grows after the timers have run, so + 1 gives the current frame, counted from
        // 1.
        frames.push_back(director().frameCount() + 1);
        if (onTick)
            onTick();
    }
};

class Scheduling : public EngineTest {
protected:
    Scheduling() { director().runScene(scene); }

    Ticker* addTicker()
    {
        auto* ticker = makeAutoreleased<Ticker>();
        scene->addChild(ticker);
        return ticker;
    }

    Scene* scene = makeAutoreleased<Scene>();
};
using Actions = Scheduling;
using SchedulingThreaded = Scheduling;

TEST_F(Scheduling, TimersFireAfterEachIntervalAndRestartWhenScheduledAgain)
{
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 0.5f);
    step(70);
    ticker->schedule(&Ticker::tick, 1);
    step(120);
    // 0.5 s is 30 frames. The second schedule() at frame 70 drops the 10 frames already waited and
    // starts 60 anew: 130, then 190.
    EXPECT_THAT(ticker->frames, ElementsAre(30, 60, 130, 190));
}

TEST_F(Scheduling, TimeScaleStretchesTimersButNeverGivesTwoCallsAFrame)
{
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 0.1f);
    director().scheduler().setTimeScale(0.5f);
    step(12);
    // Half speed has stretched 0.1 s from 6 frames to 12. At 100, one frame spans 1.67 s, more
    // than 16 intervals, yet gives one call.
    director().scheduler().setTimeScale(100);
    step(2);
    EXPECT_THAT(ticker->frames, ElementsAre(12, 13, 14));
}

TEST_F(Scheduling, ANodesTimersAndActionsWaitForTheScene)
{
    const auto ticker = makeRef<Ticker>();
    ticker->scheduleOnce(&Ticker::tick, 0.1f);
    ticker->runAction(act::moveTo(0.1f, {60, 0}));
    step(30);
    EXPECT_EQ(ticker->getPosition(), Point());

    // Waiting starts here, after frame 30, so 0.1 s ends at 36.
    scene->addChild(ticker);
    step(30);
    EXPECT_THAT(ticker->frames, ElementsAre(36));
    EXPECT_EQ(ticker->getPosition(), Point(60, 0));
}

TEST_F(Scheduling, ATickMayDestroyItsOwnAndLaterTargets)
{
    step();
    const std::size_t objects = Object::liveCount();
    Ref<Ticker> first = makeRef<Ticker>();
    Ref<Ticker> second = makeRef<Ticker>();
    // The lambda belongs to the first ticker and still reads its captures after the reset, so the
    // scheduler must keep that object until the call is over.
    first->onTick = [&] {
        first.reset();
        second.reset();
    };
    second->onTick = [] { ADD_FAILURE() << "a destroyed target was called"; };
    director().scheduler().add(first, &Ticker::tick);
    director().scheduler().add(second, &Ticker::tick);
    step(2);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Scheduling, TheSceneChangesAndTheDirectorEndsOnlyWithTheFrame)
{
    auto* next = makeAutoreleased<Scene>();
    director().runScene(next);
    // The fixture's scene is running without a step in this test; its replacement has to wait for
    // one.
    EXPECT_EQ(director().runningScene(), scene);
    step();
    EXPECT_TRUE(next->isRunning());

    director().end();
    EXPECT_FALSE(director().hasEnded());
    step();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().runningScene(), nullptr);
}

TEST_F(Scheduling, TheMillisecondClockFollowsTheFrames)
{
    const auto start = gameClock::milliseconds();
    step(90);
    EXPECT_EQ(gameClock::milliseconds() - start, 1500);
}

TEST_F(SchedulingThreaded, PostedTasksSurviveTheBackgroundAndKeepTheirOrder)
{
    std::vector<int> order;
    director().stopAnimation();
    // Joining before the step makes sure all the tasks are posted while the animation is stopped.
    std::thread([&] {
        for (const int number : {1, 2, 3})
            runOnMainLoop([&order, number] { order.push_back(number); });
    }).join();
    step();
    EXPECT_TRUE(order.empty());
    director().startAnimation();
    step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(Actions, EachEndsOnTimeAtItsGoal)
{
    Ticker* node = addTicker();
    node->setScale(2);
    node->setRotation(350);
    // The longest member decides when a spawn ends: 0.3 s is frame 18, and 0.5 s more is 48. The
    // moves of the second spawn add up, (10, 20) + (100, 0) + (0, 5). Turning from 350 to 10 goes
    // the short way, by 20 to 370.
    node->runAction(act::sequence({
        act::spawn({act::bounce(act::moveTo(0.3f, {10, 20})), act::scaleBy(0.2f, 3), act::rotateTo(0.1f, 10)}),
        act::call(node, &Ticker::tick),
        act::spawn({act::bezierBy(0.5f, {0, 50}, {100, 50}, {100, 0}), act::moveBy(0.25f, {0, 5})}),
        act::call(node, &Ticker::tick),
    }));
    step(60);
    EXPECT_THAT(node->frames, ElementsAre(18, 48));
    EXPECT_LT((node->getPosition() - Point(110, 25)).length(), 0.001f);
    EXPECT_EQ(node->getScaleY(), 6);
    EXPECT_EQ(node->getRotation(), 370);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Actions, CallsRunOnceAndInOrderWhenOneFrameJumpsOverThem)
{
    std::string calls;
    const auto note = [&](char name) { return act::call([&calls, name] { calls += name; }); };
    addTicker()->runAction(act::sequence({note('a'), act::delay(0.1f), act::sequence({note('b')}), nullptr,
                                          act::spawn({note('c'), act::delay(0.1f)}), note('d')}));
    // One step now lasts a second and passes over each 0.1 s delay. The null entry is skipped, and
    // the further steps would show repeated calls.
    director().scheduler().setTimeScale(60);
    step(3);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(Actions, RemovingTheNodeInACallEndsItsSequenceAndFreesIt)
{
    step();
    const std::size_t objects = Object::liveCount();
    Ticker* node = addTicker();
    node->onTick = [] { ADD_FAILURE() << "a cleaned-up action went on"; };
    // Removing the node cleans up its actions, so the call after removeSelf() may not run.
    node->runAction(act::sequence({act::removeSelf(), act::call(node, &Ticker::tick)}));
    step();
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Actions, ASequenceMayRunItselfAgainFromItsLastCall)
{
    Ticker* node = addTicker();
    Action* action = act::sequence({act::delay(0.1f), act::call(node, &Ticker::tick)});
    // This runs while the sequence is still inside its last call. Starting afresh each time gives
    // 6, 12, 18.
    node->onTick = [=] { node->runAction(action); };
    node->runAction(action);
    step(20);
    EXPECT_THAT(node->frames, ElementsAre(6, 12, 18));
}

} // namespace
