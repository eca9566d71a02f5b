/*
 * Shows the turn clock and the hints that go with it. Opening works as a toggle on the clock's
 * tag: a clock that is up is taken down with its one-second timer, so two openings in a row leave
 * none. Starting one also arms a single delayed hint, which is then chosen by the battle's hint
 * flags. The big number in the middle of the screen is separate: it reads the same seconds but
 * removes itself when its animation ends.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/ResourceNodes.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Engine/Script/Lua.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kMatchTurnSeconds = 30;
/// How long a player may hesitate before a hint shows.
constexpr float kHintDelay = 5;
/// Up to this level the player is shown where to touch.
constexpr int kLastBeginnerLevel = 4;

} // namespace

void BattleMge::openBattleTime(bool show)
{
    KXNode* root = hud::gameRoot();
    if (!root)
        return;
    if (root->getChildByTag(BattleTag::Countdown)) {
        root->removeChildByTag(BattleTag::Countdown);
        unschedule(&BattleMge::upBattleTime);
    } else if (show) {
        startCountdown();
    } else {
        BattleUIMge::getSingleton()->delplayImg();
        BattleUIMge::getSingleton()->setmoveBznode(false);
    }
}

void BattleMge::startCountdown()
{
    // Only a running match refills the clock, to 30; elsewhere it starts from whatever the seconds
    // already hold.
    if (PVPBattle::isMatchRunning()) {
        m_countdown.seconds = kMatchTurnSeconds;
        m_countdown.timedOut = false;
    }
    KXNode* clock = hud::addSkeleton(hud::gameRoot(), "object_1002", "object_1002_02",
                                     {.at = {45, hud::windowSize().height - 130}, .tag = BattleTag::Countdown});
    hud::addLabel(clock, std::to_string(m_countdown.seconds).c_str(), 15,
                  {.at = {50, 50}, .anchor = hud::kCentre, .tag = TurnCountdown::kLabelTag}, {228, 0, 255});
    schedule(&BattleMge::upBattleTime, 1);
    scheduleOnce(&BattleMge::upNoviceBattleTime, kHintDelay);

    // The limit is inclusive: level 4 still gets the hint, level 5 does not.
    if (Hero::getSingleton()->getLeval() <= kLastBeginnerLevel)
        BattleUIMge::getSingleton()->setplayImg();
    if (!m_countdown.enabled)
        lua::callGlobal("nbRole_openWnd");
}

void BattleMge::closeBattleTime()
{
    hud::removeChildren(hud::gameRoot(), {BattleTag::OldCountdown});
    unschedule(&BattleMge::upBattleTime);
}

void BattleMge::openWinNumTime()
{
    const Point middle = hud::windowSize().center();
    // A negative count would turn into a huge unsigned number, so -1 is drawn as 0.
    KXNode* number = getNumImage("img/img0060.png", static_cast<unsigned>(std::max(m_countdown.seconds, 0)), 73, 101);
    hud::attach(hud::gameRoot(), number,
                {.at = {std::trunc(middle.x), std::trunc(middle.y)}, .anchor = hud::kCentre, .scale = 0.1f});
    // From a scale of 0.1 the number grows 15 times, to 1.5, before the callback removes it.
    hud::run(number, {act::scaleBy(0.1f, 15), act::delay(0.1f), act::call(this, &BattleMge::EndWinNumTime)});
}

void BattleMge::EndWinNumTime(Node* number)
{
    number->removeFromParentAndCleanup();
}

void BattleMge::upNoviceBattleTime()
{
    if (CMapMgr::getSingleton()->flags().roomPvp && !m_hints.moveHintShown)
        BattleUIMge::getSingleton()->showpvp_moveImgTipNode(true);
    else if (m_hints.hasAimed && !m_hints.hasEditedPath)
        BattleUIMge::getSingleton()->setmoveBznode(true);
}
