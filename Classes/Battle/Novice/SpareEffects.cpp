/*
 * Holds effects that stand apart from one another: a charge bar, a looping aim arrow, a strike
 * that wounds a monster, an endless chain of explosions, and orbs that fill the energy gauge. They
 * put nodes on the screen, mostly tagged, and the longer ones go on through callbacks in node
 * actions. The charge bar must be created before it is updated, as updateXuli finds the fill by
 * its tags. Of the fields of m_battle only the energy is written here, when an orb arrives.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/Flights.h"
#include "Battle/Novice/NoviceStage.h"
#include "Battle/ScriptedBattle.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kChargeFillImage = "img/img1400.pn";
constexpr Size kChargeFillSize{198, 19};
constexpr int kChargeFillTag = 1;

constexpr int kStrikeTag = 7;
constexpr int kSmokeAnimation = 204001;
constexpr unsigned kStrikeDamage = 1000;

constexpr int kEnergyPerOrb = 5;

void removeAfter(Node* node, float seconds)
{
    run(node, {act::delay(seconds), act::removeSelf()});
}

/// Its tag counts the explosions that are still to follow it.
KXNode* addChainedExplosion(Point at, int tag)
{
    return addFrameAnimation(gameRoot(), {scripted::kExplosionAnimation}, {.at = at, .tag = tag, .z = -1});
}

} // namespace

// The charge bar

void Novicebattle::createXuli()
{
    if (!m_battle.player)
        return;
    m_battle.player->removeItemIcon();
    colseXuli();
    const Size window = windowSize();
    KXNode* bar = addImage(gameRoot(), "img/img1399.pn",
                           {.at = {(window.width - 276) / 2, window.height * 0.7f}, .tag = NoviceTag::ChargeBar});

    const bool rightward = m_battle.player->getDirection() == Facing::Right;
    // Facing left, the fill hangs by its right corner and is mirrored below, so a wider cut grows
    // leftward from x 268.
    const Place place = rightward ? Place{.at = {72, 26}, .tag = kChargeFillTag}
                                  : Place{.at = {268, 26}, .anchor = kBottomRight, .tag = kChargeFillTag};
    if (KXImage* fill = addImage(bar, kChargeFillImage, place)) {
        cutImage(fill, kChargeFillImage, rightward ? Rect(0, 0, 1, 87) : Rect(0, 0, 0, kChargeFillSize.height));
        fill->setFlipX(!rightward);
    }

    // The badge marks the power that the lesson asks for.
    if (m_battle.action == NoviceAction::StraightShot || m_battle.action == NoviceAction::CurvedShot)
        addImage(bar, "img/img1036.pn", {.at = {m_battle.action == NoviceAction::StraightShot ? 170 : 260, 50}});
}

void Novicebattle::updateXuli(float percent)
{
    // A percent of 50 cuts 99 of the fill's width of 198.
    cutImage(findNode(gameRoot(), {NoviceTag::ChargeBar, kChargeFillTag}), kChargeFillImage,
             {0, 0, percent / 100 * kChargeFillSize.width, kChargeFillSize.height});
}

void Novicebattle::colseXuli()
{
    removeChildren(gameRoot(), {NoviceTag::ChargeBar});
}

void Novicebattle::playimgCall()
{
    // Looked up anew in each round, so the loop ends by itself once the player or the arrow is
    // gone.
    if (KXNode* arrow = m_battle.player ? findNode(m_battle.player->getUINode(), {NoviceTag::AimArrow}) : nullptr) {
        arrow->setScaleY(0.1f);
        run(arrow, {act::scaleTo(0.6f, 1), act::call(this, &Novicebattle::playimgCall)});
    }
}

// Explosions on the screen

void Novicebattle::CrSkill(Point point)
{
    // Smoke joins after 0.7 s, the explosion goes after 1 s, and the smoke follows at about 1.3 s.
    run(addFrameAnimation(gameRoot(), {scripted::kExplosionAnimation},
                          {.at = point + Point(20, -40), .tag = kStrikeTag}),
        {act::delay(0.7f), act::call(this, &Novicebattle::skillAction2_end), act::delay(0.3f),
         act::call(this, &Novicebattle::skillAction_end)});

    // Units stand in map coordinates, so the hit test needs the converted point. It leaves out the
    // offset given to the explosion.
    const Point mapPoint = CMapMgr::getSingleton()->upPosToMapObjPos(point);
    for (CFighter* unit : monsters()) {
        if (!unit->isWithinGrip(mapPoint, 0))
            continue;
        unit->doDamage(kStrikeDamage, false, ScriptedHit::Wound);
        playEffectMusic("boom_01.mp3");
        // Returning here limits the strike to one monster, the first within its grip; monsters()
        // lists the left group first.
        return removeAfter(addFrameAnimation(unit->getUINode(), {novice::kFireballAnimation},
                                             {.at = {-90, 140}, .tag = kStrikeTag, .scale = 1.5f}),
                           0.6f);
    }
}

void Novicebattle::skillAction_end(Node* blast)
{
    if (KXNode* root = gameRoot())
        root->removeChild(blast);
}

void Novicebattle::skillAction2_end(Node* blast)
{
    const Place above{.at = blast->getPosition() + Point(0, 140), .tag = kStrikeTag, .z = -1};
    run(addFrameAnimation(gameRoot(), {kSmokeAnimation}, above),
        {act::delay(0.6f), act::call(this, &Novicebattle::skillAction3_end)});
}

void Novicebattle::skillAction3_end(Node* smoke)
{
    skillAction_end(smoke);
}

void Novicebattle::CrSkillNode()
{
    const Size window = windowSize();
    // In a window 960 wide, x falls between 911 and 1110, so a chain may begin beyond the right
    // edge and come in as it steps left.
    const Point at{static_cast<int>(window.width) - randomBelow(200) + 150,
                   static_cast<int>(window.height) + randomBelow(20)};
    lrand48(); // the chain draws four numbers and uses three
    run(addChainedExplosion(at, 12 + randomBelow(6)),
        {act::delay(0.1f), act::call(this, &Novicebattle::skillAction4_end), act::delay(0.4f), act::removeSelf()});
}

void Novicebattle::skillAction4_end(Node* blast)
{
    // Tag 1 ends the chain: the blast goes at once, along with its remaining actions, and a new
    // chain starts. One begun with tag 12 has shown 12 explosions by then, the last 440 to the
    // left of the first and 550 below it.
    if (blast->getTag() <= 1) {
        blast->removeFromParentAndCleanup();
        return CrSkillNode();
    }
    run(addChainedExplosion(blast->getPosition() - Point(40, 50), blast->getTag() - 1),
        {act::delay(0.3f + static_cast<float>(randomBelow(300)) / 1000),
         act::call(this, &Novicebattle::skillAction4_end), act::delay(1), act::removeSelf()});
}

// The energy gauge

void Novicebattle::setSpimgode(int orbs)
{
    // Three orbs get 1.05, 1.1 and 1.15 s for the flight, so they arrive one after another.
    // Without a player the loop does not start.
    for (int i = 1; m_battle.player && i <= orbs; ++i)
        addSpData(screenPointOf(*m_battle.player), kEnergyPerOrb, 0.05f * static_cast<float>(i));
}

void Novicebattle::addSpData(Point start, int tag, float delay)
{
    run(addImage(gameRoot(), "img/img1220.png", {.at = start, .tag = tag}),
        {flightBetween(start, spGaugePoint(), delay + 1), act::call(this, &Novicebattle::UpSpData)});
}

void Novicebattle::UpSpData(Node* orb)
{
    orb->removeFromParentAndCleanup();
    m_battle.energy = std::min(kFullEnergy, m_battle.energy + kEnergyPerOrb);
    setxuliImgaction();
}

void Novicebattle::setxuliImgaction()
{
    constexpr Size kFull = novice::kEnergyFillSize;
    KXNode* gauge = findNode(gameRoot(), {NoviceTag::EnergyGauge});
    // Multiplied before dividing, since integer division would give 0 until the gauge is full.
    // Half the full energy gives 66 of 132, and the cut starts at y 66, which takes the lower half
    // of the image.
    const int height = m_battle.energy * static_cast<int>(kFull.height) / kFullEnergy;
    cutImage(findNode(gauge, {NoviceTag::EnergyFill}), novice::kEnergyFillImage,
             {0, kFull.height - static_cast<float>(height), kFull.width, height});
    // The marker climbs one unit for each point of energy, starting from y 12.
    if (KXNode* marker = findNode(gauge, {NoviceTag::EnergyMarker}))
        marker->setPosition({92, m_battle.energy + 12});
}

void Novicebattle::closeAction_end(Node* node)
{
    if (KXNode* gauge = findNode(gameRoot(), {NoviceTag::EnergyGauge}))
        gauge->removeChild(node);
}
