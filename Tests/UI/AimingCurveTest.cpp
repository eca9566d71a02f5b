/*
 * Checks the curve with which a player shapes a shot: its handles, their limits, the mark of the
 * last power and the hint. Most tests set the answers of a FakeBattle, drag inside the curve and
 * read back the control points; the last one does the same in a real battle. The curve is 510 wide
 * with control points 170 apart, so the x of a drag decides which of them moves.
 */
#include "GameWidgetTest.h"

#include "Battle/Hud/BattleUIMge.h"
#include "Support/BattleTest.h"
#include "UI/Controls/DrawBzNode.h"

using namespace engine;
using namespace testing;

namespace {

// Answers the curve's questions with whatever a test has set, and counts the previews that it asks
// for.
struct FakeBattle : AimingHost {
    bool aiming = true;
    float power = 0;
    bool facesLeft = false;
    int previews = 0;

    bool isAiming() const override { return aiming; }
    float lastShotPower() const override { return power; }
    bool shooterFacesLeft() const override { return facesLeft; }
    void redrawShotPreview() override { ++previews; }
};

struct AimingCurve : GameWidgetTest {
    static constexpr Point kOrigin{100, 100};

    AimingCurve()
    {
        curve->setDraw_per(1);
        curve->setContentSize({510, 200});
        curve->setBZpos({0, 0}, {170, 0}, {340, 0}, {510, 0});
        curve->setEndOnButtonMoveClicked(&listener, &Listener::note);
        show(curve, kOrigin);
    }

    // Starts 20 above the curve's lower edge, at an x counted from its left one. A negative
    // distance drags down.
    void dragUp(float x, float distance, int moves = 1)
    {
        drag(kOrigin + Point(x, 20), kOrigin + Point(x, 20 + distance), moves);
    }

    auto heightsAre(float second, float third, float fourth)
    {
        return ElementsAre(FloatNear(second, 0.1f), FloatNear(third, 0.1f), FloatNear(fourth, 0.1f));
    }
    // Points are counted from 1. The first is left out, as no drag here is meant to move it.
    std::array<float, 3> heights() const { return {curve->getBZPos(2).y, curve->getBZPos(3).y, curve->getBZPos(4).y}; }

    FakeBattle battle;
    // Has to stay below battle, which is handed to it as its host and must be constructed by then.
    DrawBzNode* curve = DrawBzNode::newdrawBzNode(battle);
};

TEST_F(AimingCurve, ADragMovesTheControlPointOfItsZone)
{
    dragUp(50, 10);
    EXPECT_THAT(heights(), heightsAre(75, 0, 0));
    // Facing left mirrors the zones: the same x of 50 now moves point 4, while point 2 keeps its
    // 75. A drag of 10 shifts a point by 75 either way.
    battle.facesLeft = true;
    dragUp(50, -10);
    EXPECT_THAT(heights(), heightsAre(75, 0, -75));
    EXPECT_EQ(battle.previews, 2);
    EXPECT_THAT(listener.tags, SizeIs(2));
}

TEST_F(AimingCurve, LockedHandlesStayAndYieldTheirOverlap)
{
    // Only the middle handle is free, so the drags at 50 and 500 change nothing and the one at 190
    // reaches point 3.
    curve->setSelectMoveNum(false, true, false);
    for (const float x : {50, 190, 500})
        dragUp(x, 10);
    EXPECT_THAT(heights(), heightsAre(0, 75, 0));
}

TEST_F(AimingCurve, HandlesStayInTheirBand)
{
    // A single move of 40 would leave the band and is refused as a whole. The 170 in 34 moves of 5
    // get as far as the band allows, so the handle stops between 125 and 139.
    dragUp(500, 40);
    EXPECT_THAT(heights(), heightsAre(0, 0, 0));
    dragUp(500, 170, 34);
    EXPECT_THAT(curve->getChildByTag(DrawBzNode::kFirstHandleTag + 2)->getPositionY(), AllOf(Gt(125), Lt(139)));
}

TEST_F(AimingCurve, ShowsTheLastPowerInRedAndOnlyWhileAiming)
{
    // The 510 units of width are 100 samples of 5.1, so a sample number is a percentage of full
    // power.
    const auto dot = [&](int sample) { return pixelAt(screenshot(), kOrigin + Point(5.1f * sample, 200 / 2.23f)); };
    battle.power = 0.5f;
    // A power of 0.5 ends at sample 50: 48 is still red and 52 is white.
    EXPECT_EQ(dot(48), Color(255, 0, 0));
    EXPECT_EQ(dot(52), Color::white());
    curve->setSecondFraction(0.2f);
    EXPECT_EQ(dot(10), Color(255, 252, 0));
    EXPECT_THAT(shownIn<KXNode>(*curve), SizeIs(3));

    battle.aiming = false;
    // The pixel equals an empty corner of the screen, so nothing of the curve is drawn any more.
    EXPECT_EQ(dot(48), pixelAt(screenshot(), kScreenCorner));
    EXPECT_THAT(shownIn<KXNode>(*curve), IsEmpty());
}

TEST_F(AimingCurve, TheHintGlidesUpAgainAndAgainAtOnePace)
{
    const KXNode* hint = curve->getChildByTag(DrawBzNode::kHintTag);
    curve->setBZpos(2, {170, 400});
    // Starting it again while it runs must not add a second motion, which would put the hint
    // elsewhere at the moment checked below.
    for (const bool shown : {true, false, true, true})
        curve->showMoveBzimgCall(shown);
    stepSeconds(1.6 + 0.8);
    EXPECT_NEAR(hint->getPositionY(), 145, 5);
    saveScreenshot("aiming-curve");
}

using AimingInBattleThreaded = BattleTest;

TEST_F(AimingInBattleThreaded, TheCurveIsMirroredWithThePlayer)
{
    enter({.monsters = {{.cell = {2, 13}}}});
    stepSeconds(1);
    auto& curve = dynamic_cast<DrawBzNode&>(*BattleUIMge::getSingleton()->getbattleBzNodeUI());
    ASSERT_EQ(player().getDirection(), Facing::Left);
    ASSERT_TRUE(curve.getChildByTag(DrawBzNode::kFirstHandleTag)->isVisible());

    // The same drag as with the fake host gives the same 75, on point 4 because the player faces
    // left.
    drag(curve.convertToWorldSpace({50, 90}), curve.convertToWorldSpace({50, 100}), 1);
    EXPECT_EQ(curve.getBZPos(2).y, 0);
    EXPECT_NEAR(curve.getBZPos(4).y, 75, 0.1);
}

} // namespace
