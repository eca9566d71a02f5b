#include "Battle/Hud/NodeBuilding.h"
#include "Support/BattleTest.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

/// With the controls that the scripts' battle window brings.
class GuidedActions : public BattleTest {
protected:
    // The controls hang on the battle's interface, so the battle is entered first, and the bar
    // goes into the gauge only once the gauge exists.
    GuidedActions()
    {
        enter();
        for (const int tag : {BattleTag::FireControl, BattleTag::PowerGauge, BattleTag::MoveHintPanel})
            hud::addGroup(&ui(), {100, 100}, {.tag = tag, .visible = false});
        bar = hud::addImage(control(BattleTag::PowerGauge), "img/img1003.pn", {.tag = FireButton::kBarTag});
    }

    static KXNode* control(int tag) { return ui().getChildByTag(tag); }
    void runStep(int step) { runLua("BattleMge:getSingleton():BattlelevelManagement(" + std::to_string(step) + ")"); }

    KXImage* bar = nullptr;
};

TEST_F(GuidedActions, ThePowerDemonstrationRunsUntilTheGuideIsRemoved)
{
    runStep(GuidedStep::PanToFireGuide);
    // The guide comes after a camera pan, so its panel marks the moment from which the
    // demonstration's frames are counted.
    runUntil([] { return control(BattleTag::HintPanel); });
    EXPECT_TRUE(control(BattleTag::FireControl)->isVisible());
    step(50);
    EXPECT_NEAR(bar->getContentSize().width, 331, 14);

    runStep(GuidedStep::FireGuideDone);
    // Read after the guide's removal and compared five frames later: a demonstration still running
    // would have changed the width.
    const float width = bar->getContentSize().width;
    step(5);
    EXPECT_EQ(bar->getContentSize().width, width);
    EXPECT_EQ(control(BattleTag::HintPanel), nullptr);
    EXPECT_TRUE(control(BattleTag::FireControl)->children().empty());
}

TEST_F(GuidedActions, TheFirstLevelRunsFromTheTauntToThreeStars)
{
    const Point start = monster(0).getPosition();
    runStep(GuidedStep::AwaitFirstShot);
    miss();
    // The battle only announces the next step; the test has to run it, as the script does.
    runUntil([] { return battle().progress().nextStep == GuidedStep::MoveGuide; });
    EXPECT_NEAR(monster(0).getPosition().x - start.x, 300, 6);
    EXPECT_EQ(getRunningMainScene()->getChildByTag(166), nullptr);

    runStep(GuidedStep::MoveGuide);
    // With no mana left, ending the move swaps the move hint for the fire control.
    player().info().nCurrMana = 0;
    battle().onEndMoveClicked();
    EXPECT_FALSE(control(BattleTag::MoveHintPanel)->isVisible());
    EXPECT_TRUE(control(BattleTag::FireControl)->isVisible());

    battle().endCurBallte(&player());
    runUntilScriptCall("AchievementnewLevel1_Wnd");
    // Still measured from the start of the level: 300 in x came from the first shot's step, 200 in
    // y from this one.
    EXPECT_NEAR(monster(0).getPosition().y - start.y, 200, 6);
    EXPECT_EQ(battle().result().reward.level, 3);
}

TEST_F(GuidedActions, TheFireButtonShootsWithItsChargeOnceReleased)
{
    battle().onBeganClicked();
    runUntil([] { return battle().fireButton().power >= 0.5f; });
    EXPECT_NEAR(bar->getContentSize().width, 260, 11);
    // Charging alone must queue nothing on the player; the shot begins when the release flag is
    // set.
    EXPECT_EQ(player().getActionCount(), 0);

    battle().fireButton().released = true;
    runUntil([&] { return !shooters().empty(); });
    // The tolerance leaves room for the charge to grow a little past 0.5 before the release is
    // handled.
    EXPECT_NEAR(player().shotPower(), 0.5, 0.05);
}

} // namespace
