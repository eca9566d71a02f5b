/*
 * Checks how a battle map is opened, shown and closed: launches from scripts and dungeon lists,
 * the camera and its background, pinching and panning, the start of the battle and a shutdown
 * halfway. Tests drive the map manager directly or through touches and script calls, step the
 * frames, and then read the map layer's position and scale. The view is 1138 x 640 and the map
 * 2048 x 1024, and the expected offsets follow from those sizes.
 */
#include "Support/BattleTest.h"
#include "World/CMapMgr.h"
#include "World/CMonsterMgr.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class Map : public BattleTest {
protected:
    static ZRMainScene& layer() { return *getRunningMainScene(); }
    static CMapMgr& manager() { return *CMapMgr::getSingleton(); }

    /// Spreads or closes two fingers, from one gap to another.
    void pinch(float from, float to)
    {
        const auto send = [](TouchPhase phase, float gap) {
            const Point left(500 - gap / 2, 400), right(500 + gap / 2, 400);
            director().touchDispatcher().dispatch(
                phase, {{0, director().flipY(left), left}, {1, director().flipY(right), right}});
        };
        send(TouchPhase::Began, from);
        send(TouchPhase::Moved, from);
        send(TouchPhase::Moved, to);
        send(TouchPhase::Cancelled, to);
        step(5);
    }
};

TEST_F(Map, OneThatCannotBeEnteredLeavesNoCover)
{
    addRows("instance_template", "901||901\n902||902");
    // No file is written for the map of 901, and that of 902 is unreadable. The list below makes
    // them entries 0 and 1, so -1 and 2 lie outside it.
    addRows("s_map", "901|Missing||901|0|dive|101\n902|Damaged||902|0|dive|101");
    writeFile("common/map/902.tmx", "not a map");
    logIn({});
    deliver(MessageId::DungeonList, 0, 2, 901, 0, 902, 0);

    for (const char* call : {"getMapScreen(-1)", "gotoMapScreen(2)", "getMapScreen(0)", "getMapScreen(1)"}) {
        runLua(std::string("CMapMgr:getSingleton():") + call);
        step(3);
        EXPECT_EQ(ui().getChildByTag(BattleTag::LoadingCover), nullptr) << call;
    }
    EXPECT_EQ(scriptCalls("mapReady"), 0);
    EXPECT_EQ(scriptCalls("openGameScreen_Wnd"), 1);
    EXPECT_EQ(evalLua("CMapMgr:getSingleton():lualaunchMap(1, 901, nil, 0)"), "false");
}

TEST_F(Map, IsLaunchedByScriptsWithTheBackgroundTheyName)
{
    // Launches map 900 with the given extra argument and tells whether a background was made. The
    // second launch runs while the first map is up, so a background left over from it would show.
    const auto launch = [&](const std::string& background) {
        EXPECT_EQ(evalLua("CMapMgr:getSingleton():lualaunchMap(1, 900, nil, 0" + background + ")"), "true");
        runUntil([] { return layer().getIsLaunchMapFinish(); });
        return manager().getGameScene()->getChildByTag(30000000) != nullptr;
    };
    logIn({});
    EXPECT_TRUE(launch(", 101"));
    EXPECT_FALSE(launch(""));
}

TEST_F(Map, TheCameraStaysOnTheMapAndDrawsTheBackgroundAlong)
{
    enter();
    const Node& background = *manager().getGameScene()->getChildByTag(30000000);
    // How much wider the background is than the view, and so how far it can slide.
    const float overflow = background.getContentSize().width - 1138;
    ASSERT_GT(overflow, 0);

    // The map is 2048 x 1024, at a scale of 0.7.
    struct Case {
        Point center;
        Point layerAt;
        float backgroundShare;
    };
    // At 0.7 the map measures 1433.6 x 716.8, which leaves 295.6 and 76.8 to scroll. Centres at or
    // beyond a corner are held at those limits, and the middle of the map gives half of each.
    for (const Case& expected :
         {Case{{0, 0}, {0, -76.8f}, 0}, {{1024, 512}, {-147.8f, -38.4f}, 0.5f}, {{9000, 9000}, {-295.6f, 0}, 1}}) {
        manager().centerOn(expected.center);
        EXPECT_NEAR(layer().getPositionX(), expected.layerAt.x, 1);
        EXPECT_NEAR(layer().getPositionY(), expected.layerAt.y, 1);
        EXPECT_NEAR(background.getPositionX(), -overflow * expected.backgroundShare, 1);
        // A point turned into screen coordinates and back must not move, wherever the camera is.
        EXPECT_NEAR((manager().upPosToMapObjPos(onScreen({700, 300})) - Point(700, 300)).length(), 0, 0.01);
    }
}

TEST_F(Map, IsPinchedWithinItsLimitsAndPannedOnlyAtThem)
{
    enter();
    const auto pans = [&] {
        const float before = layer().getPositionX();
        drag({900, 400}, {850, 400});
        return layer().getPositionX() != before;
    };
    EXPECT_TRUE(pans());
    pinch(100, 120);
    // 0.7 * 120 / 100 is 0.84, between the limits, where dragging does not pan. The next two
    // pinches would give 3.36 and 0.25 and are held at 1 and 0.7.
    EXPECT_FLOAT_EQ(layer().getScale(), 0.84f);
    EXPECT_FALSE(pans());
    pinch(100, 400);
    EXPECT_FLOAT_EQ(layer().getScale(), 1);
    EXPECT_TRUE(pans());
    pinch(400, 100);
    EXPECT_FLOAT_EQ(layer().getScale(), 0.7f);

    manager().setMainTouchAction(false);
    pinch(100, 400);
    EXPECT_FLOAT_EQ(layer().getScale(), 0.7f);
    EXPECT_FALSE(pans());
}

TEST_F(Map, ANamedOneWaitsForATapBeforeTheBattleBegins)
{
    launch({.dungeon = 101});
    stepSeconds(10);
    EXPECT_FALSE(isPlayersTurn());
    tap(Point(569, 320));
    // The turn comes between 5.3 and 5.6 seconds after the tap; the ten seconds before it do not
    // count.
    stepSeconds(5.3);
    EXPECT_FALSE(isPlayersTurn());
    stepSeconds(0.3);
    EXPECT_TRUE(isPlayersTurn());
}

TEST_F(Map, MayPutThePlayerElsewhereWithOtherNumbers)
{
    addRows("playposdata", "900|5|20|7002|0|40|111|222|33|torpedo_003");
    launch({});
    // The row's cell (5, 20) replaces the usual place: 5 * 32 and 20 * 32.
    EXPECT_EQ(player().getPosition(), Point(160, 640));
    const __battleFighterInfo__& info = player().info();
    EXPECT_THAT((std::array{info.nCurrMana, info.nAtk, info.nDef, info.myuAtk}),
                testing::ElementsAre(40, 111, 222, 33));
    EXPECT_EQ(info.bomblook, "torpedo_003");
}

TEST_F(Map, CanBeShutDownInTheMiddleOfABattle)
{
    enter();
    fireAt(monster(0));
    runUntil([] { return monster(0).info().nCurrLife < 1000; });
    // The managers go while the blast is still at work. The three seconds afterwards give leftover
    // actions and timers the chance to touch what is gone.
    CMonsterMgr::purgeSingleton();
    CMapMgr::purgeSingleton();
    BattleMge::purgeSingleton();
    stepSeconds(3);
    EXPECT_THAT(unitsOnMap(), IsEmpty());
}

} // namespace
