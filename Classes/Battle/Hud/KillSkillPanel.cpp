/*
 * Shows the player's energy as a filling gauge and, once the skill is offered, turns the gauge
 * into a button. showKillSkillNode() builds both under one panel with the button hidden, and
 * showSp() sets the fill. setShowSpSkill() slides the panel down, and when the slide ends
 * onshowSkillNode() swaps the gauge for the button. A click spends the energy and packs the panel
 * up again. m_skillPanelRaised says which of the two places the panel is in or heading for, and
 * the nodes are found by tag each time.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/ItemProcessor.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;
using namespace hud;

namespace {

constexpr Size kPanelSize{128, 128};
constexpr float kDropDistance = 150;
constexpr float kDropSeconds = 0.3f;

constexpr const char* kBaseImage = "img/img1240.pn";
constexpr const char* kFillImage = "img/img1571.pn";
constexpr int kGaugeWidth = 146;
constexpr int kGaugeHeight = 132;

constexpr int kShimmerAnimation = 204701;
constexpr int kSurfaceAnimation = 204501;
constexpr Frames kReadyAnimation{202001, 202101};

Point restingPosition()
{
    return {94, windowSize().height - 70};
}

KXNode* skillPanel()
{
    return findNode(gameRoot(), {RootTag::KillSkillPanel});
}

int killSkillId()
{
    return ItemProcessor::getSingleton()->getstprepareInfo().unique_skill;
}

void addGauge(KXNode* panel)
{
    addImage(panel, kBaseImage, {.at = {64, 0}, .anchor = kBottom, .tag = KillSkillTag::Base});
    addFrameAnimation(panel, {kShimmerAnimation}, {.at = {72, 85}, .tag = KillSkillTag::Shimmer});
    KXNode* glass = addImage(panel, "img/img1570.pn", {.at = {64, 20}, .anchor = kBottom, .tag = KillSkillTag::Glass});
    addFrameAnimation(glass, {kSurfaceAnimation}, {.tag = KillSkillTag::Surface});
    addImage(panel, kFillImage, {.at = {64, 20}, .anchor = kBottom, .tag = KillSkillTag::Fill});
}

KXButton* addSkillButton(KXNode* panel)
{
    KXButton* button =
        addTouchArea(panel, kPanelSize,
                     {.at = kPanelSize.center(), .anchor = kCentre, .tag = KillSkillTag::Button, .visible = false});
    addFrameAnimation(button, kReadyAnimation, {.at = {54, 74}});
    addImage(button, "img/img1241.pn", {.at = {-39, 64}, .anchor = kLeft});
    addImage(button, "img/img1241.pn", {.at = {167, 64}, .anchor = kRight});
    addImage(button, "img/img1230.pn", {.at = kPanelSize.center(), .anchor = kCentre});
    return button;
}

// The gauge's parts and the button share the same space, so one side is hidden whenever the other
// shows.
void offerSkillButton(bool offered)
{
    showChildren(skillPanel(), {KillSkillTag::Backdrop, KillSkillTag::Shimmer, KillSkillTag::Glass, KillSkillTag::Fill},
                 !offered);
    showChildren(skillPanel(), {KillSkillTag::Button}, offered);
}

void movePanel(Point target, FiniteTimeAction* then)
{
    if (KXNode* panel = skillPanel()) {
        // Stopping first also drops the callback of a slide that is still under way. Otherwise
        // packing up during the drop would still end in onshowSkillNode() and offer the button on
        // a packed panel.
        panel->stopAllActions();
        run(panel, {act::moveTo(kDropSeconds, target), then});
    }
}

} // namespace

void BattleUIMge::showKillSkillNode()
{
    const CFighter* player = playerUnit();
    if (!gameRoot() || !player || !resolves(kBaseImage))
        return;
    // A new panel starts at rest, so the flag has to start over with it.
    m_skillPanelRaised = false;
    removeChildren(gameRoot(), {RootTag::KillSkillPanel});
    KXNode* panel =
        addGroup(gameRoot(), kPanelSize, {.at = restingPosition(), .anchor = kCentre, .tag = RootTag::KillSkillPanel});
    addGauge(panel);
    addSkillButton(panel)->setSelectorOnButtonClicked(this, &BattleUIMge::UseSkillClicked);
    // Last, because showSp() finds the panel and its fill by tag.
    showSp(player->getSp());
}

void BattleUIMge::showSp(int sp)
{
    KXNode* panel = skillPanel();
    // Multiplying before dividing keeps the integer result fine. Half of kFullSp gives a level of
    // 66, so the cut starts 66 down the image and is 66 high: the lower half. The surface then
    // sits at height 66 in the glass.
    const int level = std::clamp(sp, 0, kFullSp) * kGaugeHeight / kFullSp;
    cutImage(findNode(panel, {KillSkillTag::Fill}), kFillImage, {0, kGaugeHeight - level, kGaugeWidth, level});
    if (KXNode* surface = findNode(panel, {KillSkillTag::Glass, KillSkillTag::Surface}))
        surface->setPosition(Point(kGaugeWidth / 2, level));
    showChildren(panel, {KillSkillTag::FullMark}, sp == kFullSp);
}

void BattleUIMge::setShowSpSkill()
{
    // Without a skill there is nothing to offer. The flag makes repeated calls harmless: the slide
    // does not restart and the state is not sent twice.
    if (killSkillId() == 0 || m_skillPanelRaised || !skillPanel())
        return;
    m_skillPanelRaised = true;
    movePanel(restingPosition() - Point(0, kDropDistance), act::call(this, &BattleUIMge::onshowSkillNode));
    if (CFighter* player = playerUnit())
        player->showSPbuf();
    if (PVPBattle::isMatchRunning())
        PVPBattle::getSingleton()->pvp_1v1_send_state(PvpStatus::SpFull);
}

void BattleUIMge::onshowSkillNode()
{
    offerSkillButton(true);
    showChildren(skillPanel(), {KillSkillTag::FullMark}, false);
}

void BattleUIMge::PackUp_skillNode()
{
    const CFighter* player = playerUnit();
    if (!m_skillPanelRaised || !player)
        return;
    m_skillPanelRaised = false;
    offerSkillButton(false);
    movePanel(restingPosition(), nullptr);
    showSp(player->getSp());
}

void BattleUIMge::showSkillNode(bool show)
{
    showChildren(gameRoot(), {RootTag::KillSkillPanel}, show);
}

void BattleUIMge::UseSkillClicked()
{
    BattleMge* battle = BattleMge::getSingleton();
    CFighter* player = playerUnit();
    if (battle->turn().moveMode || !player)
        return;
    // The energy may have dropped since the button was offered, in which case the click only packs
    // the panel up.
    if (player->getSp() < kFullSp)
        return PackUp_skillNode();

    // Cleared before packing up, since PackUp_skillNode() redraws the gauge from the player's
    // energy and should draw it empty.
    player->setSp(0);
    PackUp_skillNode();
    // In a match the skill is only announced over the network here, while in other battles it
    // plays at once.
    if (PVPBattle::isMatchRunning())
        GameNetSend::getInstance()->send_pvp_Exskill(killSkillId());
    else
        battle->play_Killskills(killSkillId(), player);
}
