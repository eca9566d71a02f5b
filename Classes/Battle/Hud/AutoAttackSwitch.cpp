/*
 * Builds the auto attack switch of the battle screen and handles its clicks. autoattackClicked
 * checks the item and the turn, spends the item and calls switchAutoAttack, which updates the
 * buttons, stores the flag in the battle's aim and then calls the battle to act.
 * setCloseButAutoAttack switches it off without spending an item.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXDragNode.h"

#include <utility>

using namespace hud;

namespace {

/// Each automatic shot uses one up.
constexpr int kAutoAttackItem = 200005;

constexpr std::pair<int, const char*> kButtons[] = {
    {AutoAttackTag::SwitchOn, "newimg/img1868.pn"},
    {AutoAttackTag::SwitchOff, "newimg/img1869.pn"},
};

void switchAutoAttack(bool on)
{
    KXNode* group = findNode(gameRoot(), {RootTag::AutoAttackSwitch});
    // Without the switch on the screen nothing changes, the flag included.
    if (!group)
        return;
    showChildren(group, {AutoAttackTag::SwitchOn}, !on);
    showChildren(group, {AutoAttackTag::SwitchOff}, false);
    BattleMge* battle = BattleMge::getSingleton();
    battle->aim().autoAttack = on;
    battle->playAutoattackStat();
}

} // namespace

void BattleUIMge::createAutoAttackNodeScreen()
{
    // An earlier group is taken down first, so repeated calls leave one switch.
    removeChildren(gameRoot(), {RootTag::AutoAttackSwitch});
    KXNode* group =
        addGroup(gameRoot(), {100, 100}, {.at = {0, 160}, .anchor = kLeft, .tag = RootTag::AutoAttackSwitch});
    if (!group)
        return;
    for (const auto& [tag, image] : kButtons) {
        // The tag tells autoattackClicked whether a click means on or off.
        KXButton* button = addButton(
            group, image, {.at = {10, 50}, .anchor = kLeft, .tag = tag, .visible = tag == AutoAttackTag::SwitchOn});
        button->setTouchForce(true);
        button->setSelectorOnButtonClicked(this, &BattleUIMge::autoattackClicked);
    }
}

void BattleUIMge::setCloseButAutoAttack()
{
    switchAutoAttack(false);
}

void BattleUIMge::autoattackClicked(KXButton* button)
{
    if (!ItemProcessor::getSingleton()->getItem(kAutoAttackItem))
        return showTip(languageText("str6236"), 1.5f, {255, 0, 0});

    // Auto attack ends with the next turn's start, so outside a turn it would cost the item for nothing.
    BattleMge* battle = BattleMge::getSingleton();
    const bool mayFire = battle->getcurIsHeroplayAttack() && !battle->aim().fired && !battle->turn().betweenRounds;
    // A click while auto attack is already on stops here, before the item is sent, so it costs
    // nothing more.
    if (!mayFire || battle->countdown().timedOut || battle->aim().autoAttack)
        return;
    GameNetSend::getInstance()->send_useItem(kAutoAttackItem);
    switchAutoAttack(button->getTag() == AutoAttackTag::SwitchOn);
}
