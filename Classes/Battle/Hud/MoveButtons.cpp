/*
 * Lets the player walk during a turn against other players. set_pvp_BattleNode_action() builds the
 * buttons on first use and offers the move button. Clicking it switches on the turn's moveMode and
 * puts the end button in its place. Clicking that one marks the shot as fired, locks the turn and
 * ends it after a short delay, either directly in a room battle or by telling the other side in a
 * match. Both buttons and the hint bubble live in one group, found again by its tag.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXDragNode.h"

#include <utility>

using namespace engine;
using namespace hud;

namespace {

// Both where the bubble rests and the lower end of its bob.
constexpr Point kHintPosition{20, 170};
constexpr float kHintBob = 5;

KXNode* moveButtons()
{
    return findNode(gameRoot(), {RootTag::MoveButtons});
}

KXButton* addIconButton(KXNode* group, const char* icon, int tag)
{
    KXButton* button = addButton(group, "battle/bat04.pn", {.tag = tag});
    button->setTouchForce(true);
    addImage(button, icon, {.at = {53, 49}, .anchor = kCentre});
    return button;
}

void addHintBubble(KXNode* group)
{
    constexpr Size kSize{180, 80};
    KXNode* bubble = addGroup(group, kSize, {.at = kHintPosition, .tag = MoveButtonTag::Hint, .visible = false});
    addImage(bubble, "img/img1080.pn", {.at = kSize.center(), .anchor = kCentre, .scale = 0.5f});
    addLabel(bubble, languageText("str1021"), 8, {.at = kSize.center(), .anchor = kCentre}, Color::black());
    addImage(bubble, "img/img1052.pn", {.at = {70, 10}, .anchor = kTop});
}

} // namespace

// Builds the group once; later calls leave the existing one as it is.
void BattleUIMge::show_pvp_moveNode()
{
    if (moveButtons())
        return;
    KXNode* group = addGroup(gameRoot(), {107, 98},
                             {.at = {windowSize().width / 2 + 340, 110}, .anchor = kLeft, .tag = RootTag::MoveButtons});
    if (!group)
        return;
    addIconButton(group, "img/img1288.pn", MoveButtonTag::Move)
        ->setSelectorOnButtonClicked(this, &BattleUIMge::open_pvp_MoveClicked);
    addIconButton(group, "img/img1533.pn", MoveButtonTag::EndMove)
        ->setSelectorOnButtonClicked(this, &BattleUIMge::on_pvp_NextBattleClicked);
    addHintBubble(group);
}

void BattleUIMge::set_pvp_BattleNode_action(bool show)
{
    // Other battles never get the buttons.
    if (!PVPBattle::isMatchRunning() && !isRoomPvp())
        return;
    // Has to come first, since the lines after it find the buttons by tag and would have nothing
    // to show on the first call.
    show_pvp_moveNode();
    showChildren(gameRoot(), {RootTag::MoveButtons}, show);
    // Offering the buttons anew means the player is not walking yet, so a mode left on from an
    // earlier turn is cleared.
    if (show)
        BattleMge::getSingleton()->turn().moveMode = false;
    off_pvp_moveImgNode(show);
}

/// Offers either the move button or the one that ends the move.
void BattleUIMge::off_pvp_moveImgNode(bool show)
{
    showChildren(moveButtons(), {MoveButtonTag::Move}, show);
    showChildren(moveButtons(), {MoveButtonTag::EndMove}, !show);
    // The flag is only touched when the end button is offered, because the exchange is skipped
    // while `show` is true. It returns the old value, so the branch is taken once and then not
    // again while the flag stays set.
    if (!show && !std::exchange(BattleMge::getSingleton()->hints().moveHintShown, true))
        showpvp_moveImgTipNode(false);
}

void BattleUIMge::showpvp_moveImgTipNode(bool show)
{
    KXNode* bubble = findNode(moveButtons(), {MoveButtonTag::Hint});
    if (!bubble)
        return;
    // A leg still running would go on moving the bubble after it was put back, and would call for
    // another leg at its end.
    bubble->stopAllActions();
    bubble->setPosition(kHintPosition);
    bubble->setVisible(show);
    // Does nothing for a bubble that was just hidden.
    showpvp_moveImgTipNodecall();
}

/// One leg of the bubble's bob.
void BattleUIMge::showpvp_moveImgTipNodecall()
{
    KXNode* bubble = findNode(moveButtons(), {MoveButtonTag::Hint});
    if (!bubble || !bubble->isVisible())
        return;
    // The direction follows from where the bubble is, so no state is kept: from y 170 it rises to
    // 175, and from there it sinks back. Hiding the bubble ends the chain at the next call.
    const bool raised = bubble->getPositionY() > kHintPosition.y;
    run(bubble, {act::moveTo(0.6f, kHintPosition + Point(0, raised ? 0 : kHintBob)),
                 act::call(this, &BattleUIMge::showpvp_moveImgTipNodecall)});
}

void BattleUIMge::off_pvp_NextBattleNode()
{
    showChildren(gameRoot(), {RootTag::MoveButtons}, false);
}

void BattleUIMge::open_pvp_MoveClicked()
{
    BattleMge* battle = BattleMge::getSingleton();
    // While this is on, UseSkillClicked() ignores clicks on the kill skill.
    battle->turn().moveMode = true;
    off_pvp_moveImgNode(false);
    showEffectTip(languageText("str6136"));
    battle->setBzVnode(false);
    // Only a one-on-one match reports the player's state this way.
    if (!isRoomPvp())
        PVPBattle::getSingleton()->pvp_1v1_send_state(PvpStatus::Moving);
    ClosePvPPrepare();
}

// Ends the walk and with it the turn. A second click is ignored because aim().fired is already
// set. In a room battle the turn ends here after 2.2 seconds; in a match the new state is sent at
// once and the end of the attack follows 0.1 seconds later.
void BattleUIMge::on_pvp_NextBattleClicked()
{
    BattleMge* battle = BattleMge::getSingleton();
    // The turn ends a little later. Until then neither a shot nor the last of the energy may end it again.
    if (std::exchange(battle->aim().fired, true))
        return;
    battle->turn().locked = true;
    battle->turn().moveMode = false;
    // A scheduled moveUpdate means the unit is still walking, so it is stopped before the turn
    // closes.
    if (CFighter* player = playerUnit(); player && player->isScheduled(&CFighter::moveUpdate))
        player->sotpPlayMove();
    showEffectTip(languageText("str6137"));
    battle->setVnode(false);
    delplayImg();

    // The delays run on the buttons, so that leaving the battle takes them along.
    if (isRoomPvp())
        return run(moveButtons(), {act::delay(2.2f), act::call(this, &BattleUIMge::on_pvp_moveEnd)});
    off_pvp_NextBattleNode();
    PVPBattle::getSingleton()->pvp_1v1_send_state(PvpStatus::MoveOver);
    run(moveButtons(), {act::delay(0.1f), act::call(this, &BattleUIMge::on_pvp_PvPAttackEnd)});
}

// The unit is looked up when the delay is over, not when the button was clicked.
void BattleUIMge::on_pvp_moveEnd()
{
    BattleMge::getSingleton()->endCurBallte(playerUnit());
}

void BattleUIMge::on_pvp_PvPAttackEnd()
{
    GameNetSend::getInstance()->sendPvPAttackEnd();
    PVPBattle::getSingleton()->setpvpMoveEnd();
}

void BattleUIMge::showPvPWatTip()
{
    // Taking the old strip away first keeps repeated calls from stacking strips.
    colsePvPWatTip();
    const Size window = windowSize();
    KXNode* strip = addGroup(gameRoot(), {window.width, 100},
                             {.at = {0, window.height - 90}, .tag = RootTag::WaitingStrip, .z = 1});
    addLabel(strip, languageText(""), 12, {.at = {window.width / 2, 50}, .anchor = kCentre}, kNoticeColor);
}

void BattleUIMge::colsePvPWatTip()
{
    removeChildren(gameRoot(), {RootTag::WaitingStrip});
}
