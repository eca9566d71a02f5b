/*
 * Fills the player's SP gauge with orbs that fly from the player to the gauge. setPlayManaNode and
 * setSpimgode decide whether and how many orbs start, addSpData sends each one off, and UpSpData
 * credits the SP when an orb lands.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/Flights.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/ItemProcessor.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kOrbsPerHit = 5;
constexpr float kOrbStagger = 0.05f;

} // namespace

void BattleMge::setPlayManaNode()
{
    if (ItemProcessor::getSingleton()->getstprepareInfo().unique_skill != 0)
        setSpimgode(kOrbsPerHit);
}

void BattleMge::setSpimgode(int orbs)
{
    const CFighter* player = getcurPlay();
    if (!player || BattleUIMge::getSingleton()->isSkillPanelRaised())
        return;
    const Point start = hud::screenPointOf(*player);

    // More than these would add nothing to a gauge that was empty.
    const int count = std::min(orbs, kFullSp / kSpPerOrb);
    // Counting from 1 staggers the orbs: with the 0.2 added in addSpData, the first gets 0.25 and
    // the fifth 0.45.
    for (int i = 1; i <= count; ++i)
        addSpData(start, kOrbStagger * static_cast<float>(i), orbs);
}

void BattleMge::addSpData(Point start, float delay, int tag)
{
    KXImage* orb = hud::addImage(hud::gameRoot(), "img/img1220.png", {.at = start, .tag = tag});
    // If the image cannot be made, the SP is credited at once instead of being lost.
    if (!orb)
        return UpSpData();
    hud::run(orb, {hud::flightBetween(start, hud::spGaugePoint(), delay + 0.2f), act::call(this, &BattleMge::UpSpData),
                   act::removeSelf()});
}

void BattleMge::UpSpData()
{
    CFighter* player = getcurPlay();
    // The player may have left the map while the orb was in flight; its SP is then dropped.
    if (!player)
        return;
    player->setSp(std::min(kFullSp, player->getSp() + kSpPerOrb));
    BattleUIMge::getSingleton()->showSp(player->getSp());
    // SP from an item comes during the player's turn, when the skill can be offered at once.
    if (player->getSp() == kFullSp && std::exchange(m_turn.skillUsed, false))
        BattleUIMge::getSingleton()->setShowSpSkill();
}
