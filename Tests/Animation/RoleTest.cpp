/*
 * Checks KXRole on a map and inside a KXRoleNode: walking round blocked cells, reporting a walk to
 * Lua, and drawing layered animations. enter() puts the role in the top left cell and registers a
 * Lua handler that appends each event to `walks`, so "01" there is one start followed by one end.
 * finishWalk() steps until the role stands still.
 */
#include "Animation/AnimationTest.h"

#include "Armature/Role/KXRole.h"
#include "Armature/Role/KXRoleNode.h"
#include "KX/KXAnimationFactory.h"

#include <lua.hpp>

using namespace engine;

namespace {

class Role : public AnimationTest {
public:
    // The middle of a cell, so cell (0, 0) gives (16, 16).
    static Point centreOf(int column, int row) { return Point(column + 0.5, row + 0.5) * kCell; }

    /// In the top left cell. Its move handler appends to the Lua global `walks`.
    void enter(const std::vector<std::string>& rows)
    {
        map = showMap(rows);
        map->addElement(role);
        role->setPosition(centreOf(0, 0));
        runLua("walks = '' function onMove(tag, event) walks = walks .. event end");
        lua_getglobal(lua::state(), "onMove");
        // Registers the function on top of the Lua stack, so it has to happen before the pop.
        role->luaSetSelectorOnMove(lua::addHandler(lua::state(), lua_gettop(lua::state())));
        lua_pop(lua::state(), 1);
    }

    void finishWalk()
    {
        EXPECT_TRUE(stepUntil([&] {
            // Checked in each tick, so a path that cuts through a wall fails even if it ends in
            // the right place.
            EXPECT_FALSE(map->isPassMaskPos(role->getPosition()));
            return !role->getIsWalk();
        }));
    }

    KXMainScene* map = nullptr;
    const Ref<KXRole> role = makeRef<KXRole>();
};

TEST_F(Role, WalksRoundWallsInStepsOfTwelve)
{
    enter({"..#..", "..#..", "....."});
    role->moveToPosition({150, 7});
    // The first step is taken inside the call. Diagonally, 12 is 8.49 along each axis, of which 8
    // whole points are walked.
    EXPECT_EQ(role->getPosition(), centreOf(0, 0) + Point(8, 8));
    finishWalk();
    EXPECT_EQ(role->getPosition(), Point(150, 7));
    EXPECT_EQ(role->getSortKey(), 7);
    EXPECT_EQ(role->getMoveInterval(), 6);
    EXPECT_EQ(evalLua("walks"), "01");
}

TEST_F(Role, StopsShortOfATargetThatIsBlockedOrOffTheMap)
{
    enter({"...##", "....#", "....#"});
    role->moveToPosition(centreOf(4, 2));
    finishWalk();
    EXPECT_EQ(role->getPosition(), centreOf(2, 0));

    // Too large for an integer, so it has to be limited to the map before a cell is worked out;
    // the role ends in the bottom cell of its column.
    role->moveToPosition({20, 1e30});
    finishWalk();
    EXPECT_EQ(role->getPosition(), centreOf(0, 2));
}

TEST_F(Role, ASearchThatFailsLeavesTheWalkUnderWayAlone)
{
    enter({".....#."});
    role->moveToPosition(centreOf(4, 0));
    step(4);
    role->moveToPosition(centreOf(6, 0));
    // The walled-off target adds neither a start nor an end: the first walk goes on and reports
    // once.
    finishWalk();
    EXPECT_EQ(role->getPosition(), centreOf(4, 0));
    EXPECT_EQ(evalLua("walks"), "01");
}

TEST_F(Role, EachWalkEndsOnceAlsoWhenItIsOverAtOnceOrStopped)
{
    enter({"....."});
    role->moveToPosition(role->getPosition());
    step(10);
    EXPECT_EQ(evalLua("walks"), "01");

    role->moveToPosition(centreOf(4, 0));
    role->stopMove();
    step(10);
    // One straight step of 12 was made before the stop.
    EXPECT_EQ(role->getPosition(), centreOf(0, 0) + Point(12, 0));
    EXPECT_EQ(evalLua("walks"), "0101");
}

TEST_F(Role, LayersFollowTheRolesClockAndKeepReportingTheirEnd)
{
    writeFrames("plist", 1, 1, {20, 20}, 4);
    enter(std::vector<std::string>(10, ".........."));
    Listener end;
    role->setDisplayUseAnimationGroup(true);
    role->setAnimationForDisplay(0, 1, 1, EnumFrameAnchorCenter);
    role->setAnimationForDisplay(2, 1, 1, EnumFrameAnchorCenter, {50, 0});
    // There is no animation 99, so this layer adds nothing to the rectangle or the picture.
    role->setAnimationForDisplay(3, 1, 99, EnumFrameAnchorCenter);
    role->setPosition(Point(100, 100));
    role->setDisplayFps(7);
    role->setSelectorOnDisplayEnd(&end, &Listener::hear);

    // The main layer spans 90 to 110 and the one shifted by 50 spans 140 to 160, together 70 wide.
    EXPECT_EQ(role->getFrameRect(), Rect(90, 90, 70, 20));
    EXPECT_EQ(pixelAt(screenshot(), {150, 220}), kRed);
    // At 7 frames a second a frame lasts about 8.6 ticks and all four about 34.3, so tick 34 still
    // shows the last one.
    step(34);
    EXPECT_EQ(role->getAnimationWithLayerId(2)->getCurFrameIndex(), 3u);
    EXPECT_EQ(end.calls, 0);
    step(3);
    EXPECT_EQ(role->displayFrame(), 0u);
    // One call in each of the three ticks since the end: the hook stays set and repeats.
    EXPECT_EQ(end.calls, 3);

    // Clears the layers from within their own report; the count then rises by just one more.
    end.action = [&] { role->clearAnimationGroup(); };
    step(3);
    EXPECT_EQ(end.calls, 4);
}

TEST_F(Role, ANodeFitsItselfToTheMainAnimationAndLetsGoOfItsRole)
{
    writeFrames("plist", 1, 1, {30, 50}, 2);
    const auto frames = [] {
        return KXAnimationFactory::getSingleton()->generateAnimationFormPlist(1, 1, EnumFrameAnchorFoot);
    };
    KXRoleNode* node = KXRoleNode::nodeWithRole(role);
    scene().addChild(node);
    role->setAnimation(frames());

    EXPECT_EQ(node->getContentSize(), Size(30, 50));
    EXPECT_EQ(role->getFrameRect(), Rect(0, 0, 30, 50));
    EXPECT_EQ(pixelAt(screenshot(), node->convertToWorldSpace({27, 47})), kRed);
    EXPECT_NE(role->copyWithZone()->getAnimation(), role->getAnimation());

    node->removeFromParentAndCleanup();
    step();
    EXPECT_FALSE(role->isStarted());
    // The role outlives its node through the fixture's Ref, and must accept a new animation
    // without one.
    role->setAnimation(frames());
}

} // namespace
