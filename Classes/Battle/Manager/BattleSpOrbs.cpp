#include "Battle/Manager/BattleMge.h"

#include "App/Support/ResourceNodes.h"
#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/ItemProcessor.h"
#include "UI/Widgets/KXImage.h"
#include "World/ZRMainScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kOrbsPerHit = 5;
constexpr float kOrbStagger = 0.05f;

/// Along one axis, where a map position shows while the camera is on it as far as the map reaches.
float onScreen(float at, float mapLength, float windowLength)
{
    const float half = windowLength / 2;
    return at < half ? at : half + std::max(0.0f, at - (mapLength - half));
}

template <class T> T either(T first, T second)
{
    return randomBelow(2) == 0 ? first : second;
}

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
    const Size map = player->getMainScene()->getMapSize();
    const Size window = hud::windowSize();
    const Point start(onScreen(player->getPosition().x, map.width, window.width),
                      onScreen(player->getPosition().y, map.height, window.height));

    // More than these would add nothing to a gauge that was empty.
    const int count = std::min(orbs, kFullSp / kSpPerOrb);
    for (int i = 1; i <= count; ++i)
        addSpData(start, kOrbStagger * static_cast<float>(i), orbs);
}

void BattleMge::addSpData(Point start, float delay, int tag)
{
    KXImage* orb = hud::addImage(hud::gameRoot(), "img/img1220.png", {.at = start, .tag = tag});
    if (!orb)
        return UpSpData();
    const Point gauge(64, hud::windowSize().height - 120);
    const float bulge = start.y / either(2.0f, 3.0f);
    const Point firstControl(-start.x / either(3.0f, 5.0f), bulge * either(1.0f, -1.0f));
    hud::run(orb, {makeBezierBy(delay + 0.2f, gauge - start, firstControl, {-start.x / 2, start.y / 2 - 50}),
                   act::call(this, &BattleMge::UpSpData), act::removeSelf()});
}

void BattleMge::UpSpData()
{
    CFighter* player = getcurPlay();
    if (!player)
        return;
    player->setSp(std::min(kFullSp, player->getSp() + kSpPerOrb));
    BattleUIMge::getSingleton()->showSp(player->getSp());
    // SP from an item comes during the player's turn, when the skill can be offered at once.
    if (player->getSp() == kFullSp && std::exchange(m_turn.skillUsed, false))
        BattleUIMge::getSingleton()->setShowSpSkill();
}
