/*
 * Charges a shot tick by tick and fires it once it may leave. Each tick raises the shared power,
 * which drives both the trajectory editor and the gauge, and the shot later takes that same power.
 * Release and camera readiness are separate flags, so a timer polls until both are set.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/LanguageTextParser.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;

namespace {

// From empty, about 50 ticks fill the charge.
constexpr float kChargePerTick = 0.02f;
constexpr float kGaugeWidth = 520;

} // namespace

void BattleMge::upPower()
{
    if (m_fireButton.charge >= 1)
        return;
    m_fireButton.charge += kChargePerTick;
    m_fireButton.power = std::min(m_fireButton.charge, 1.0f);

    KXNode* root = hud::gameRoot();
    // The editor is updated before the check below, so the path follows the power even without a
    // player or gauge.
    if (auto* editor = hud::findAs<DrawBzNode>(root, {BattleTag::PathEditor}))
        editor->setSecondFraction(m_fireButton.power);

    const CFighter* player = getcurPlay();
    KXNode* gauge = hud::findNode(root, {BattleTag::PowerGauge});
    if (!player || !gauge)
        return;
    gauge->setScaleX(facingSign(player->getDirection()));
    gauge->setPosition(player->getDirection() == Facing::Left ? Point(762, 105) : Point(20, 100));

    // The mark shows how far this torpedo gets, compared with the farthest there is.
    const auto farthest = static_cast<float>(KXString(languageText("str6013")).toInt());
    const auto range = static_cast<float>(player->info().battleTorpedoinfo.Distance);
    const float width = m_fireButton.power * kGaugeWidth;
    // At half power the bar is 260 wide; a range of 600 against a farthest of 1200 then puts the
    // mark at -130. A farthest of 0 gives 0 instead of a division by zero.
    showPowerGauge(width, farthest > 0 ? -width * std::min(range / farthest, 1.0f) : 0);
}

void BattleMge::showPowerGauge(float width, float markX)
{
    auto* bar = hud::findAs<KXImage>(hud::gameRoot(), {BattleTag::PowerGauge, FireButton::kBarTag});
    if (!bar)
        return;
    bar->setImage(Rect(0, 0, width, FireButton::kBarHeight));
    if (Node* mark = bar->getChildByTag(FireButton::kMarkTag))
        mark->setPosition(markX, 0);
}

void BattleMge::onAttackTime()
{
    CFighter* player = getcurPlay();
    if (!player || !m_fireButton.released || !m_fireButton.ready)
        return;
    // Flags and timer are cleared before the attack, so one release fires one shot.
    m_fireButton.released = false;
    m_fireButton.ready = false;
    unschedule(&BattleMge::onAttackTime);
    player->attackRun(kFreeShotTarget, m_fireButton.power);
}

void BattleMge::unShowSkill()
{
    hud::showChildren(hud::findNode(hud::gameRoot(), {BattleTag::FireControl}), {FireButton::kHighlightTag}, false);
    if (CFighter* player = getcurPlay())
        player->removeChildByTag(FighterTag::ShotPreview);
}
