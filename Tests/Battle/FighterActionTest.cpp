/*
 * Drives a fighter's action queue frame by frame and checks what each kind of action does to
 * position, pose, camera and display layers. Actions go onto one unit's queue, the battle is
 * stepped, and the tests count frames until the queue is empty or calls that reached a listener.
 * Within a test the position, the call counts and the reactions carry over from one part to the
 * next, so the expected totals add up.
 */
#include "Battle/Fighter/Actions/CNBActionBezierMove.h"
#include "Battle/Fighter/Actions/CNBActionCallFunc.h"
#include "Battle/Fighter/Actions/CNBActionDelayTime.h"
#include "Battle/Fighter/Actions/CNBActionMoveBy.h"
#include "Battle/Fighter/Actions/CNBActionPlayLayerAnimation.h"
#include "Battle/Fighter/Actions/CNBActionSequence.h"
#include "Battle/Fighter/Actions/CNBActionSpawn.h"
#include "Support/BattleTest.h"
#include "World/ZRMainScene.h"

#include <set>

using namespace engine;

namespace {

/// Counts its calls, and may do something in them.
struct Listener : Object {
    // The count rises before the reaction runs, so a reaction that empties or reruns the queue
    // can't lose the call that caused it.
    void call()
    {
        ++calls;
        if (reaction)
            reaction();
    }
    Ref<CNBActionCallFunc> action() { return CNBActionCallFunc::create(this, &Listener::call); }

    int calls = 0;
    std::function<void()> reaction;
};

class FighterActions : public BattleTest {
protected:
    // The battle has to be entered first, since the monster and its start position come from it.
    FighterActions()
    {
        enter();
        unit = &monster(0);
        start = unit->getPosition();
    }

    /// The frames that it takes.
    int runQueue()
    {
        // The condition counts its own checks through the comma operator. There is one check more
        // than there are frames, hence the 1 taken off at the end.
        int frames = 0;
        runUntil([&] { return ++frames, unit->getActionCount() == 0; });
        return frames - 1;
    }

    // Measured from the last value given to start, so a test that chains moves must reset start to
    // get the length of a single one.
    Point travelled() const { return unit->getPosition() - start; }

    Ref<CFighter> unit;
    Point start;
    Listener first, second;
};

TEST_F(FighterActions, FinishedOnesAreAllDroppedInOneFrame)
{
    unit->queueDelay(0);
    unit->addAction(first.action());
    unit->addAction(CNBActionSequence::create({second.action(), CNBActionDelayTime::create(1), first.action()}), 7);
    // One frame finishes the zero delay and the first call, then enters the sequence and makes its
    // first call too. Only the one-second delay holds the queue, so the sequence is still found by
    // its tag 7 and its closing call is still to come.
    step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_NE(unit->getActionByTag(7), nullptr);
    EXPECT_NEAR(runQueue(), 62, 2);
    EXPECT_EQ(first.calls, 2);
}

TEST_F(FighterActions, ACallMayReplaceRerunOrFreezeTheQueue)
{
    // The reaction destroys the sequence that is calling it. The half-second delay must be all
    // that is left, and the sequence must not go on to its second call.
    first.reaction = [&] {
        unit->removeAllActions();
        unit->queueDelay(0.5f);
    };
    unit->addAction(CNBActionSequence::create({first.action(), second.action()}));
    step();
    EXPECT_EQ(unit->getActionCount(), 1);
    runQueue();
    EXPECT_EQ(second.calls, 0);

    // Here the call runs the scheduler again from inside itself. The running action must not be
    // entered a second time, or the calls would recurse; each listener gains exactly one call.
    first.reaction = [&] { unit->actionScheduler(0); };
    unit->addAction(first.action());
    unit->addAction(second.action());
    runQueue();
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 1);

    // Freezing takes effect within the same frame: the next action waits through five frames with
    // its count still at 1, and runs once the queue is started again.
    first.reaction = [&] { unit->stopAction(); };
    unit->addAction(first.action());
    unit->addAction(second.action());
    step(5);
    EXPECT_EQ(second.calls, 1);
    unit->StartAction();
    step(2);
    EXPECT_EQ(second.calls, 2);
}

TEST_F(FighterActions, AStraightMoveEndsAtItsGoalOrAtTheTerrain)
{
    unit->addAction(CNBActionMoveBy::create(0.5f, {-60, 30}));
    runQueue();
    EXPECT_NEAR(travelled().x, -60, 0.01);
    EXPECT_NEAR(travelled().y, 30, 0.01);

    // Two seconds would be about 120 frames. The move ends after about 61, with y between 0 and 8,
    // because the terrain cuts it short and the queue doesn't wait out the rest.
    unit->queueMove(2, {900, -446});
    EXPECT_NEAR(runQueue(), 61, 2);
    EXPECT_NEAR(unit->getPosition().y, 4, 4);
}

TEST_F(FighterActions, ACurvedMoveTakesOneSampleAFrameAsFarAsItsPowerReaches)
{
    struct Case {
        float power;
        float distance;
        int frames;
    };
    // The curve is a straight line of 300 in 30 samples, so 10 a sample. The frames come to
    // distance / 10 + 2: 0 gives 2, 140 gives 16 and 300 gives 32. A power of 3 reaches no further
    // than the end of the curve.
    for (const Case& expected : {Case{0, 0, 2}, {0.5f, 140, 16}, {3, 300, 32}}) {
        // Each case starts where the one before ended.
        start = unit->getPosition();
        const auto move = CNBActionBezierMove::create(9, {{{0, 0}, {100, 0}, {200, 0}, {300, 0}}}, 30);
        move->setPowerupNum(expected.power);
        unit->addAction(move);
        EXPECT_EQ(runQueue(), expected.frames);
        EXPECT_NEAR(travelled().x, expected.distance, 1.01);
    }

    const auto intoTheSurface = CNBActionBezierMove::create(1, {{{0, 0}, {0, -300}, {0, -600}, {0, -900}}}, 30);
    // One move makes seven calls, so the callback repeats along the path instead of firing once.
    intoTheSurface->selectframeCall(&first, &Listener::call, 0.2f);
    unit->addAction(intoTheSurface);
    runQueue();
    EXPECT_NEAR(unit->getPosition().y, 15, 15);
    EXPECT_EQ(first.calls, 7);
}

TEST_F(FighterActions, ACurvedMoveTakesTheCameraAlongButDownOnlyWhileTheMapIsFullSize)
{
    ZRMainScene& layer = *getRunningMainScene();
    // Makes the camera follow this unit; the layer's position is then what the test observes.
    unit->setIsMapCenter(true);
    struct Case {
        float scale;
        bool followsDepth;
    };
    for (const auto [scale, followsDepth] : {Case{0.7f, false}, {0.85f, false}, {1, true}}) {
        layer.setScale(scale);
        // Down and up again, through depths at which a camera that followed would move.
        unit->addAction(CNBActionBezierMove::create(1, {{{0, 0}, {150, 400}, {150, 400}, {0, 0}}}, 30));
        // Sets keep distinct positions only, so their size tells whether the camera moved on an
        // axis. The curve peaks at 0.75 of its control points, about 112 in x and 300 in y, and
        // returns to its start, which gives each scale the same starting place.
        std::set<float> lefts, bottoms;
        while (unit->getActionCount() > 0) {
            step();
            lefts.insert(layer.getPositionX());
            bottoms.insert(layer.getPositionY());
        }
        EXPECT_GT(lefts.size(), 5u) << scale;
        if (followsDepth)
            EXPECT_GT(bottoms.size(), 5u);
        else
            EXPECT_THAT(bottoms, testing::ElementsAre(0)) << "the floor of the map stays in view at " << scale;
    }
}

TEST_F(FighterActions, AQueuedPoseReturnsToTheRememberedOneEvenWhenDropped)
{
    unit->queuePose(Pose::Hit);
    step(2);
    EXPECT_EQ(unit->requestedMovement(), "hit01");
    runQueue();
    EXPECT_EQ(unit->requestedMovement(), "stand01");

    unit->queuePose(Pose::Launch);
    step(2);
    // Dropping the action restores the pose at once, without a frame in between.
    unit->removeAllActions();
    EXPECT_EQ(unit->requestedMovement(), "stand01");
    stepSeconds(3);
}

TEST_F(FighterActions, LayeredAnimationsEndByThemselvesOrWithTheirSpawn)
{
    const auto layers = [](int id, bool loop) {
        return CNBActionPlayLayerAnimation::create(NBAnimation::getEffect(0, 0, id, id, 2), loop, 24);
    };
    unit->addAction(layers(203501, false));
    step(2);
    EXPECT_EQ(unit->displayLayers().size(), 1u);
    // Played once, the animation outlasts five frames, ends by itself and switches the layered
    // display off again.
    EXPECT_GT(runQueue(), 5);
    EXPECT_FALSE(unit->getDisplayUseAnimationGroup());

    // The looped animation has no end of its own. The spawn finishes with its two-second delay,
    // after about 122 frames, and must take the layers away.
    unit->addAction(CNBActionSpawn::create({layers(203501, true), CNBActionDelayTime::create(2)}));
    EXPECT_NEAR(runQueue(), 122, 2);
    EXPECT_TRUE(unit->displayLayers().empty());

    // An id that brings no animation must not block the queue: it is gone within two frames.
    unit->addAction(layers(999999, false));
    EXPECT_LE(runQueue(), 2);
}

} // namespace
