/*
 * Checks the two holders of a skeleton, KXArmatureRole and KXArmatureNode, from a request that is
 * still loading to the end of a movement. The fixture writes the skeleton "unit"; a test makes a
 * holder of it, waits in loaded() for the armature and then steps the scene, while hooks report to
 * a Listener. The same 30 frames take 15 ticks in a role and 30 in a node.
 */
#include "Animation/AnimationTest.h"

#include "Armature/KXArmatureNode.h"
#include "Armature/Role/KXArmatureRole.h"

using namespace engine;

namespace {

class ArmatureHolder : public AnimationTest {
public:
    ArmatureHolder() { writeUnit("unit"); }

    /// Still loading, at (100, 300) of a map that is 640 high.
    KXArmatureRole* addRole()
    {
        auto* role = makeAutoreleased<KXArmatureRole>();
        showMap(std::vector<std::string>(20, std::string(20, '.')))->addElement(role);
        role->initWithJsonFile("unit");
        role->setPosition(Point(100, 300));
        return role;
    }

    KXArmatureNode* addNode()
    {
        KXArmatureNode* node = KXArmatureNode::createWithJsonFile("unit");
        node->setPosition(300, 300);
        scene().addChild(node);
        return node;
    }

    template <class Holder> Holder* loaded(Holder* holder)
    {
        EXPECT_TRUE(await([&] { return holder->getArmature() != nullptr; }));
        return holder;
    }

    // Gives up after 100 ticks and then returns 100; a listener that already has calls gives 0 at
    // once.
    int ticksUntilHeard(const Listener& listener)
    {
        int ticks = 0;
        for (; listener.calls == 0 && ticks < 100; ++ticks)
            step();
        return ticks;
    }

    Listener end;
};

TEST_F(ArmatureHolder, ARolePlaysTwiceAsFastAndReportsEachEndOnce)
{
    KXArmatureRole* role = loaded(addRole());
    Listener actionEnd, frameEvent;
    role->setSelectorOnDisplayEnd(&end, &Listener::hear);
    role->setSelectorActionOnDisplayEnd(&actionEnd, &Listener::hear);
    role->set_FrameEvent(&frameEvent, &Listener::hear);
    step(40);
    EXPECT_EQ(end.calls, 0) << "nobody asked for the first movement by name";

    // The hook may wait for the next movement from inside its call.
    end.action = [&] {
        role->playWithName("idle");
        // The hook fires once per registration, and only the first call renews it: one call for
        // "hit", one for the first pass of "idle", none for the later passes within the 60 ticks.
        if (end.calls == 1)
            role->setSelectorOnDisplayEnd(&end, &Listener::hear);
    };
    role->playWithName("hit");
    EXPECT_EQ(ticksUntilHeard(end), 15);
    step(60);
    EXPECT_EQ(end.calls, 2);
    EXPECT_EQ(actionEnd.calls, 1);
    EXPECT_EQ(frameEvent.calls, 1);
}

TEST_F(ArmatureHolder, ARoleCollidesWhereItIsDrawn)
{
    KXArmatureRole* role = loaded(addRole());
    // Map y runs down, screen y up: a role at (100, 300) on a map of 640 stands at (100, 340), its
    // body 40 to the right. The body reaches 10 from its centre, so 9.9 hits and 10.1 misses.
    const auto expectBodyAround = [&](Point centre) {
        step();
        for (const Point way : {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)}) {
            EXPECT_TRUE(role->getCurCollisionBone(centre + way * 9.9f));
            EXPECT_FALSE(role->getCurCollisionBone(centre + way * 10.1f));
        }
        EXPECT_NEAR((role->boundingBox().center() - centre).length(), 0, 1e-3);
        EXPECT_EQ(pixelAt(screenshot(), centre), kRed);
    };
    expectBodyAround({140, 340});
    role->TransMirror(true);
    expectBodyAround({60, 340});
    role->setStopArmatureFram();
    role->setPosition(Point(400, 100));
    expectBodyAround({360, 540});

    role->playWithName("gone");
    EXPECT_FALSE(role->getCurCollisionBone(Rect(0, 0, 640, 640)));
}

TEST_F(ArmatureHolder, WhatARoleIsAskedWhileLoadingIsAppliedOnArrival)
{
    KXArmatureRole* role = addRole();
    role->setRotation(90);
    role->setArmatureRoleScale(2);
    role->setArmatureOpacity(100);
    role->playWithName("hit");
    role->setStopArmatureFram();
    loaded(role);
    // Scaling makes the offset 80 and the quarter turn points it down, so the body is centred at
    // (100, 260) and covers 80 to 120 by 240 to 280. This corner is hit only if both were applied.
    EXPECT_TRUE(role->getCurCollisionBone(Point(118, 242)));
    EXPECT_EQ(role->getArmature()->getOpacity(), 100);

    role->pauseArmatureFram();
    step(5);
    EXPECT_EQ(role->getCurrentFrameIndex(), 0) << "thawing does not restart the movement";
    role->playWithName("hit");
    step(5);
    // Five ticks are 10 of 30 frames, and 10 / 30 * 29 = 9.67 gives index 9.
    EXPECT_EQ(role->getCurrentFrameIndex(), 9);
}

TEST_F(ArmatureHolder, ARoleMayBeDestroyedByItsOwnHook)
{
    auto role = makeRef<KXArmatureRole>();
    role->initWithJsonFile("unit");
    loaded(role.get())->playWithName("hit");
    role->set_FrameEvent(&end, &Listener::hear);
    // This is the only Ref the test holds, so an empty one afterwards also proves that the hook
    // ran.
    end.action = [&] { role.reset(); };
    step(40);
    EXPECT_FALSE(role);
}

TEST_F(ArmatureHolder, ANodeCentresItsSkeletonAndRemovesItselfWhenDone)
{
    KXArmatureNode* node = loaded(addNode());
    EXPECT_EQ(pixelAt(screenshot(), node->convertToWorldSpace({50, 50})), kRed);

    node->setAutoremoveOnComplete(true);
    node->playWithIndex(1);
    step(40);
    ASSERT_EQ(scene().children().size(), 1u) << "only a movement asked for by name counts";

    node->playWithName("hit");
    node->setSelectorOnAnimationEvent(&end, &Listener::hear);
    EXPECT_EQ(ticksUntilHeard(end), 30);
    EXPECT_TRUE(scene().children().empty());
    step(2);
}

} // namespace
