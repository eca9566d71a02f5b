/*
 * Checks the easing curves and the player that moves bones along their tracks. Player builds an
 * armature of two bones, run() feeds it updates of a chosen length, and EventLog notes each event
 * with the tick in which it came. Most tests then compare the position of bone "b" with a value
 * worked out by hand. A movement of 30 frames covers the key frames 0 to 29, so n frames after its
 * start it stands at n / 30 * 29.
 */
#include "Animation/AnimationTest.h"

#include "Armature/Playback/TweenFunction.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Easing, CurvesRunFromZeroToOneThroughTheirKnownValues)
{
    // At 1/4, for the ids 1 to 30.
    constexpr float kExpected[]{0.07612f,  0.38268f, 0.14645f,  0.0625f,  0.4375f,  0.125f,    0.01563f, 0.57813f,
                                0.0625f,   0.00391f, 0.68359f,  0.03125f, 0.00098f, 0.76270f,  0.01563f, 0.00452f,
                                0.82322f,  0.01563f, 0.03175f,  0.66144f, 0.06699f, -0.00552f, 0.91161f, -0.00781f,
                                -0.06414f, 0.81741f, -0.09968f, 0.02734f, 0.47266f, 0.11719f};
    for (int id = 1; id <= 30; ++id) {
        const auto type = static_cast<TweenType>(id);
        EXPECT_NEAR(TweenFunction::tweenTo(0.25f, type), kExpected[id - 1], 1e-4) << id;
        // The ends are allowed to miss by a thousandth because some curves do: id 16 gives 2^-7.5
        // - 0.001 = 0.00452 at 1/4, and the same formula gives 0.999 at 1.
        EXPECT_NEAR(TweenFunction::tweenTo(0, type), 0, 1.1e-3) << id;
        EXPECT_NEAR(TweenFunction::tweenTo(1, type), 1, 1.1e-3) << id;
    }
    // An unknown id is eased like id 3, whose value at 1/4 is (1 - cos(45°)) / 2 = 0.14645.
    EXPECT_NEAR(TweenFunction::tweenTo(0.25f, TweenType{77}), 0.14645, 1e-4);
    // Four control points with the heights 0, 0, 1, 1 give 3 * 0.75 * 0.0625 + 0.015625 = 0.15625.
    // Two numbers are too few for a curve, and the value passes through unchanged.
    EXPECT_EQ(TweenFunction::tweenTo(0.25f, TweenType::Custom, std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}), 0.15625f);
    EXPECT_EQ(TweenFunction::tweenTo(0.25f, TweenType::Custom, std::vector<float>{0, 1}), 0.25f);
}

/// Notes events as "<name>@<tick>".
struct EventLog : Object {
    void onMovement(Armature*, MovementEventType type, const char*)
    {
        // Indexed by the value of the event type, so the order must follow that enumeration.
        constexpr const char* kNames[]{"start", "complete", "loop"};
        note(kNames[static_cast<int>(type)]);
        if (onEnd && isMovementEnd(type))
            onEnd();
    }
    void onFrame(Bone*, const char* name, int, int) { note(name); }
    void note(const std::string& name) { events.push_back(name + "@" + std::to_string(tick)); }

    int tick = 0;
    std::vector<std::string> events;
    std::function<void()> onEnd;
};

class Player : public AnimationTest {
public:
    /// A bone "b" that may show red or blue, and its child "c", which stands 10 to the right.
    void load(const std::vector<std::string>& movements)
    {
        armature =
            build("a", {spriteBoneJson("b", {"red", "blue"}), boneJson("c", R"(,"parent":"b","x":10)")}, movements);
        player().setMovementEventCallFunc(&log, &EventLog::onMovement);
        player().setFrameEventCallFunc(&log, &EventLog::onFrame);
    }

    void run(int ticks, float frames = 1)
    {
        for (int i = 0; i < ticks; ++i) {
            // Counted before the update, so an event carries the number of the update that raised
            // it; one raised directly by play() carries the number of the last finished tick.
            ++log.tick;
            armature->update(frames * ProcessBase::kFrameInterval);
        }
    }

    ArmatureAnimation& player() { return *armature->getAnimation(); }
    float x(const char* bone = "b") { return armature->getBone(bone)->getWorldInfo().x; }

    // Up to frame 29, x equals the frame, so a position can be read as a frame number.
    const std::string slide = trackJson("b", R"({"fi":0},{"fi":10,"x":10,"evt":"bang"},{"fi":29,"x":29})");
    // Declared before the armature and so destroyed after it: the object that receives the
    // callbacks outlives the one that makes them.
    EventLog log;
    Ref<Armature> armature;
};

TEST_F(Player, AMovementBlendsInPlaysAndCompletesOnce)
{
    load({movementJson("far", 1, false, {trackJson("b", R"({"x":-100})")}),
          movementJson("m", 30, false, {slide}, R"(,"to":6)")});
    player().play("m");
    run(3);
    // Halfway through the blend of 6 ticks from the -100 of "far", on a sine curve that slows down
    // towards its end.
    EXPECT_NEAR(x(), -100 + 100 * std::sin(kPi / 4), 1e-3);
    run(18);
    EXPECT_NEAR(x(), 14.5, 1e-3);
    EXPECT_EQ(player().getCurrentFrameIndex(), 14);
    run(40);
    EXPECT_NEAR(x(), 29, 1e-3);
    // "start" waits for the blend. Frame 10 is passed 11 ticks later, as 10 / 30 * 29 is only 9.67
    // and 11 / 30 * 29 is 10.63. The movement is complete 30 ticks after its start.
    EXPECT_THAT(log.events, ElementsAre("start@6", "bang@17", "complete@36"));
    EXPECT_FALSE(player().getIsPlaying());
}

TEST_F(Player, ALoopRaisesItsEventsOnceAPassAlsoWhenStepsJumpOverThem)
{
    load({movementJson("m", 30, true, {slide})});
    player().play("m");
    run(60);
    // The first step lands 16 frames into the third pass, beyond the event at 10; the second
    // crosses the end at 30. Both are still raised, once each.
    run(2, 16);
    EXPECT_THAT(log.events, ElementsAre("start@0", "bang@11", "loop@30", "bang@41", "loop@60", "bang@61", "loop@62"));
}

TEST_F(Player, SpeedPauseLongFramesAndUnknownNames)
{
    load({movementJson("m", 30, true, {slide}, R"(,"sc":0.5)")});
    player().play("m");
    // Multiplied by the movement's own 0.5 this gives 3 frames a tick, so 5 ticks reach 15 / 30 *
    // 29 = 14.5.
    player().setSpeedScale(6);
    run(5);
    EXPECT_NEAR(x(), 14.5, 1e-3);

    // An update this long is ignored rather than caught up with, and so are the unknown name and
    // the index past the only movement.
    armature->update(1.5f);
    player().play("unknown");
    player().playWithIndex(1);
    player().pause();
    run(3);
    EXPECT_NEAR(x(), 14.5, 1e-3);

    player().resume();
    run(1);
    EXPECT_NEAR(x(), 17.4, 1e-3);
}

TEST_F(Player, JumpingSkipsFrameEvents)
{
    load({movementJson("m", 30, false, {slide})});
    player().play("m");
    player().gotoAndPause(20);
    // The frames end at 29, so this jump is refused and the player stays paused at 20; frame 10
    // was jumped over without its "bang".
    player().gotoAndPlay(30);
    run(5);
    EXPECT_NEAR(x(), 20, 1e-3);
    EXPECT_THAT(log.events, ElementsAre("start@0"));
}

TEST_F(Player, KeyFramesShapeTheWayBetweenThem)
{
    struct Case {
        const char* name;
        std::string keys;
        float xHalfway;
        int display;
    };
    // After 15 ticks the position is 14.5, halfway between the keys at 0 and 29. Easing 4 squares
    // that half, hence 25. Next to a key with display -1 the bone does not blend but takes the x
    // of the visible key, and before a first key at 20 it stands where that key puts it.
    const Case cases[]{{"eased", R"({"twE":4},{"fi":29,"x":100})", 25, 0},
                       {"jumping", R"({"x":7,"tweenFrame":false},{"fi":29,"x":100})", 7, 0},
                       {"appearing", R"({"dI":-1},{"fi":29,"x":100})", 100, -1},
                       {"vanishing", R"({"x":7},{"fi":29,"x":100,"dI":-1})", 7, 0},
                       {"switching", R"({},{"fi":5,"x":5,"dI":1},{"fi":29,"x":29,"dI":1})", 14.5, 1},
                       {"late", R"({"fi":20,"x":3},{"fi":29,"x":100})", 3, 0}};
    std::vector<std::string> movements{movementJson("trackless", 30, true, {})};
    for (const Case& c : cases)
        movements.push_back(movementJson(c.name, 30, true, {trackJson("b", c.keys)}));
    load(movements);

    const DisplayManager& displays = *armature->getBone("b")->getDisplayManager();
    for (const Case& c : cases) {
        player().play(c.name);
        run(15);
        EXPECT_NEAR(x(), c.xHalfway, 1e-3) << c.name;
        EXPECT_EQ(displays.getCurrentDisplayIndex(), c.display) << c.name;
    }
    player().play("trackless");
    // A bone for which the movement has no track shows nothing.
    EXPECT_EQ(displays.getDisplayRenderNode(), nullptr);
}

TEST_F(Player, ADelayShiftsALoopingTrack)
{
    load({movementJson("m", 30, true, {trackJson("b", R"({},{"fi":29,"x":29})", R"(,"dl":0.5)")})});
    player().play("m");
    // Half of 30 frames is 15, so the track starts at 14.5. After 21 more ticks it is at 36, which
    // wraps to 6, and 6 / 30 * 29 = 5.8.
    EXPECT_NEAR(x(), 14.5, 1e-3);
    run(21);
    EXPECT_NEAR(x(), 5.8, 1e-3);
}

TEST_F(Player, AHeldChildKeepsItsOffsetUnderAMovingParent)
{
    // With easing 10000 the child holds the x of its first key and never heads for the 50, so only
    // the parent moves it. The 100 ticks cover three loops and their seams.
    load({movementJson("m", 30, true, {slide, trackJson("c", R"({"twE":10000},{"fi":29,"x":50,"twE":10000})")})});
    player().play("m");
    for (int tick = 0; tick < 100; ++tick) {
        run(1);
        ASSERT_NEAR(x("c") - x("b"), 10, 1e-3) << tick;
    }
}

TEST_F(Player, ASingleKeyIsBlendedIntoOnlyOnce)
{
    load({movementJson("rest", 30, true, {trackJson("b", "{}")}),
          movementJson("m", 30, true, {trackJson("b", R"({"x":50})")}, R"(,"to":5)")});
    player().play("m");
    run(7);
    EXPECT_EQ(x(), 50);
}

TEST_F(Player, AMovementWithoutDurationCompletesAtTheNextUpdateAndMayBeReplayedFromThere)
{
    load({movementJson("m", 0, true, {trackJson("b", R"({"x":5})")})});
    player().play("m");
    EXPECT_EQ(x(), 5);
    EXPECT_THAT(log.events, IsEmpty());
    log.onEnd = [&] {
        // Replays only once; without the condition each completion would start the next. Although
        // the movement is marked as looping, a duration of 0 ends it with "complete".
        if (log.tick == 1)
            player().play("m");
    };
    run(5);
    EXPECT_THAT(log.events, ElementsAre("complete@1", "complete@2"));
}

} // namespace
