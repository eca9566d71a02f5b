/*
 * Carries the tutorial's shots from the touch to the landing. A press near the player starts the
 * charge, dragging changes m_battle.power, and the release plays the launch and creates the
 * torpedo a second later. skillposEnd takes the landing and goes by m_battle.action to decide what
 * it means, such as a hit on the boss, a wound for the player or the change into sheep.
 * shotInFlight bars new aiming from the release until the landing, and the boss's shots pass
 * through the same landing code.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "App/Support/PlaneGeometry.h"
#include "Battle/BattleRules.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Novice/NoviceStage.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/ScriptedBattle.h"
#include "Battle/Shot/SkillFighter.h"
#include "UI/Controls/DrawBzNode.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGripMargin = 110;
constexpr int kFullPower = static_cast<int>(kFullPull);
/// The first lesson fills half the bar.
constexpr int kStraightPower = kFullPower / 2;

constexpr int kMuzzleGlowAnimation = 201401;
constexpr int kTrailAnimation = 205601;
constexpr float kStraightReach = 500;
/// Any other shot flies as far as this power carries it.
constexpr int kSheepShotPower = 180;
constexpr int kReachPerPower = 5;
constexpr int kCurveSamples = 30;
constexpr float kSalvoAngles[] = {10, -10, 0, -20, -30};

constexpr int kBossRadius = 249;
constexpr unsigned kShotDamage = 1000;
constexpr unsigned kBossShotDamage = 800;
constexpr unsigned kBossSalvoDamage = 2500;

SkillFighter* launchTorpedo(const CFighter& shooter, Facing facing)
{
    SkillFighter* torpedo = SkillFighter::createSkill(scripted::kTorpedoLook);
    // Null when the torpedo could not be placed, so callers must test the result before they set
    // its flight.
    return scripted::placeTorpedo(*torpedo, scripted::muzzleOf(shooter), facing, kTrailAnimation) ? torpedo : nullptr;
}

void wound(CFighter* unit, unsigned damage)
{
    if (unit)
        unit->doDamage(damage, false, ScriptedHit::Wound);
    playEffectMusic("blow_02.mp3");
}

} // namespace

// Aiming

bool Novicebattle::mayAim() const
{
    const int action = m_battle.action;
    return m_battle.player && !m_battle.shotInFlight &&
           (action == NoviceAction::StraightShot || action == NoviceAction::CurvedShot ||
            action == NoviceAction::SheepShot);
}

void Novicebattle::clickToPoint(const Point& point)
{
    if (!m_battle.player || m_battle.shotInFlight)
        return;
    m_battle.charging = false;
    m_battle.chargeSoundPlayed = false;
    ZRMainScene* layer = getRunningMainScene();
    if (!layer || !mayAim())
        return;

    CMapMgr* map = CMapMgr::getSingleton();
    // Only a press within the grip margin starts a charge; otherwise the moves and the release
    // that follow are ignored.
    m_battle.charging = m_battle.player->isWithinGrip(map->upPosToMapObjPos(point), kGripMargin);
    m_battle.lastTouch = point;
    layer->setAimingTouch(m_battle.charging);
    map->setMainTouchAction(true);
    if (m_battle.charging) {
        m_battle.power = 0;
        BattleUIMge::getSingleton()->createXuli();
    }
}

void Novicebattle::TouchMoveAtMapToPoint(const Point& point)
{
    if (!mayAim() || !m_battle.charging)
        return;
    CFighter& player = *m_battle.player;

    bool pullsLeftward = player.getDirection() == Facing::Right;
    // In this lesson the finger's side decides: left of the player the pull counts leftward, right
    // of the player rightward.
    if (m_battle.action == NoviceAction::SheepShot)
        pullsLeftward = player.getPosition().x > CMapMgr::getSingleton()->upPosToMapObjPos(point).x;
    if (pullsLeftward || m_battle.action != NoviceAction::SheepShot)
        player.setDirection(Facing::Right);

    // lastTouch moves along with each call, so power adds up steps: in a leftward pull, going from
    // x 400 to 380 adds 20 and going back takes 20 off. The clamp keeps the sum between 0 and the
    // lesson's limit, which is half the bar for the straight shot.
    const float leftward = std::exchange(m_battle.lastTouch, point).x - point.x;
    m_battle.power = std::clamp(m_battle.power + static_cast<int>(pullsLeftward ? leftward : -leftward), 0,
                                m_battle.action == NoviceAction::StraightShot ? kStraightPower : kFullPower);
    // The exchange runs only when power is above 0, so the sound comes with the first real pull
    // and once per press.
    if (m_battle.power > 0 && !std::exchange(m_battle.chargeSoundPlayed, true))
        playEffectMusic("zhuangtian.mp3");

    const auto pull = static_cast<float>(m_battle.power);
    player.unShowBubble();
    BattleUIMge::getSingleton()->updateXuli(pull);
    player.setPlayArmatureAction(chargePose(pull));
}

/// However hard the pull was, each lesson's shot flies its own fixed way.
void Novicebattle::TouchEndMapToPoint(const Point&)
{
    // Clearing charging within the test makes a second release do nothing. No least pull is asked
    // for, so a press and release without a drag fires too.
    if (!mayAim() || !std::exchange(m_battle.charging, false))
        return;
    if (m_battle.action == NoviceAction::StraightShot)
        m_battle.power = std::min(m_battle.power, kStraightPower);
    else if (m_battle.action == NoviceAction::CurvedShot)
        m_battle.power = std::max(m_battle.power, kFullPower);
    m_battle.shotAngle = 0;
    m_battle.shotInFlight = true;
    CMapMgr::getSingleton()->setMainTouchAction(false);
    BattleUIMge::getSingleton()->colseXuli();
    playXuli();
    hud::removeChildren(m_battle.player->getUINode(), {NoviceTag::AimArrow, NoviceTag::AimFinger});
    m_battle.player->setType(UnitType::Player);
    m_battle.player->showName();
}

// Flights

void Novicebattle::playXuli()
{
    m_battle.player->setPlayArmatureAction(Pose::Launch);
    playEffectMusic("Skills.mp3");
    hud::addFrameAnimation(m_battle.player->getUINode(), {kMuzzleGlowAnimation},
                           {.at = {210, 0}, .tag = NoviceTag::MuzzleGlow});
    // shotInFlight is already set, so the player cannot aim again during this second.
    scheduleOnce(&Novicebattle::createSkillobj, 1);
}

void Novicebattle::createSkillobj()
{
    CFighter& player = *m_battle.player;
    player.setPlayArmatureAction(Pose::Stand);
    player.removeChildByTag(NoviceTag::MuzzleGlow);
    SkillFighter* torpedo = launchTorpedo(player, player.getDirection());
    if (!torpedo)
        return;

    if (m_battle.action == NoviceAction::StraightShot) {
        torpedo->setNovicebattle(torpedo->getPosition(), kStraightReach, static_cast<float>(m_battle.shotAngle));
    } else if (m_battle.action == NoviceAction::CurvedShot) {
        // The editor counts its heights upward, the map downward. Without it the torpedo stays where it is.
        const auto* editor = hud::findAs<DrawBzNode>(hud::gameRoot(), {NoviceTag::CurvePanel, NoviceTag::CurveEditor});
        if (!editor)
            return;
        // The settled heights 120, 170 and 350 become -120, -170 and -350 on the map.
        const auto depth = [editor](int number) { return -editor->getBZPos(number).y; };
        // Whole-number division, giving 1 at kFullPower and 0 below it. TouchEndMapToPoint has
        // raised a curved shot to kFullPower, so the factor here is 1.
        const auto factor = static_cast<float>(m_battle.power / kFullPower);
        torpedo->setBzNovicebattle(factor, {{{0, 0}, {315, depth(2)}, {630, depth(3)}, {900, depth(4)}}},
                                   kCurveSamples);
    } else {
        // Replaces whatever the pull reached: 180 at 5 per power gives a reach of 900.
        m_battle.power = kSheepShotPower;
        torpedo->setNovicebattle(torpedo->getPosition(), static_cast<float>(m_battle.power * kReachPerPower),
                                 static_cast<float>(m_battle.shotAngle));
    }
}

void Novicebattle::juejiattackobj(const CFighter& shooter, const CFighter& target, Facing facing, float angleOffset)
{
    if (SkillFighter* torpedo = launchTorpedo(shooter, facing)) {
        // The reach is measured from the muzzle, but the angle from the shooter's own position. An
        // offset of 0 keeps to the line between the two fighters.
        const Point muzzle = torpedo->getPosition();
        torpedo->setNovicebattle(muzzle, static_cast<float>(wholeDistance(muzzle, target.getPosition())),
                                 getAngle(shooter.getPosition(), target.getPosition()) + angleOffset);
    }
}

void Novicebattle::monsterAttackInit_2()
{
    if (const CFighter* shooter = boss())
        createBossSkillobj(*shooter);
}

void Novicebattle::createBossSkillobj(const CFighter& shooter)
{
    for (const float offset : kSalvoAngles) {
        if (m_battle.player)
            juejiattackobj(shooter, *m_battle.player, shooter.getDirection(), offset);
    }
    // The first landing of the salvo turns this true. Without the reset a further salvo would do
    // no damage.
    m_battle.bossShotLanded = false;
    m_battle.action = NoviceAction::BossSalvo;
}

// Landings

void Novicebattle::skillposEnd(Point point)
{
    CMapMgr* map = CMapMgr::getSingleton();
    createBomobj(point, scripted::kExplosionAnimation, 0.7f);
    m_battle.shotInFlight = false;
    map->mapDT();

    switch (m_battle.action) {
    case NoviceAction::StraightShot:
        // On a miss the action stays StraightShot, which lets the player aim again.
        if (!hitBoss(point))
            return;
        Battle_Boss_plot();
        m_battle.action = NoviceAction::BossHit;
        break;
    case NoviceAction::CurvedShot:
        if (hitBoss(point)) {
            Battle_Boss_plot2();
            m_battle.player->removeChildByTag(FighterTag::ShotPreview);
            // The action stays until the boss fires, but the lesson's shot is spent.
            m_battle.shotInFlight = true;
        }
        return;
    case NoviceAction::BossSalvo:
        // Up to five torpedoes land, but only the first counts: the player is dealt 2500 once, not
        // 12500, and the next step is asked for once.
        if (std::exchange(m_battle.bossShotLanded, true))
            return;
        exInit_tip5_NodeUI();
        wound(m_battle.player, kBossSalvoDamage);
        break;
    case NoviceAction::UltimateSalvo:
        // Adds a second, longer burst, shifted at random by less than 200 on either axis.
        createBomobj(point + Point{randomBelow(200), randomBelow(200)}, scripted::kExplosionAnimation, 1.6f);
        break;
    case NoviceAction::BossShot:
        exInit_tip3_NodeUI();
        setSpimgode(10);
        wound(m_battle.player, kBossShotDamage);
        break;
    case NoviceAction::SheepShot:
        allmonsterVariable_sheep();
        CrSkillNodeUI();
        m_battle.action = NoviceAction::SheepMade;
        break;
    }
    // The cases that return above leave the view where it is.
    if (m_battle.player)
        map->centerOn(m_battle.player->getPosition());
}

/// A miss asks for another try.
bool Novicebattle::hitBoss(Point point)
{
    CFighter* target = boss();
    // wholeDistance drops the fraction, so 249.9 still hits and 250 misses. With no boss on the
    // map the shot counts as a miss.
    const bool hit = target && wholeDistance(point, target->getPosition()) <= kBossRadius;
    if (hit)
        wound(target, kShotDamage);
    else
        exInit_tip6_NodeUI();
    return hit;
}

void Novicebattle::createBomobj(Point point, int animation, float seconds)
{
    // The burst's particles and the frame animation added below share one map object, so a single
    // position places both.
    MapobjFighter* burst = MapobjFighter::createParticleSystemobj("5008", "5006", seconds);
    if (!burst)
        return;
    burst->setPosition(point);
    burst->setParticleSystemobj(0.1f);
    hud::addFrameAnimation(burst->getUINode(), {animation}, {.scale = scripted::kExplosionScale});
    getRunningMainScene()->addElement(burst, scripted::kTorpedoSortKey);
}
