/*
 * Carries an attack from the aim to the end of its last shot. attackRun queues the launch pose,
 * attackEx and autoExSkill pick the kind of shot and fire the first, SkillPerformanceEnd adds the
 * further shots of a double or triple, and endskillAttack queues the choice of the next attack.
 * m_attack holds the target, the shot counter and the end flag of the running attack, and
 * m_aimOffsets the aimed heights that shots and reports share. Shots received in a match enter at
 * pvpAttackEx and are not reported again. The rest draws the dotted preview of the flight.
 */
#include "Battle/Fighter/CFighter.h"

#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/Hero.h"
#include "Engine/Actions/Actions.h"
#include "KX/KXMainScene.h"
#include "UI/Core/KXNode.h"
#include "World/CMapMgr.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kOrbsPerShot = 5;
constexpr int kPreviewDotSpacing = 60;

// The shot that shows a special skill off
constexpr float kPerformanceLead = 140;
constexpr int kPerformanceSamples = 40;
constexpr int kPerformanceSortKey = 1000;
constexpr int kPerformanceTrail = 205601;

/// The variant of the last shot of an attack.
constexpr int kLastShot = 0;

} // namespace

void CFighter::setBZoffsetPos(const ShotCurve& offsets)
{
    m_aimOffsets = offsets;
    BZDataUpdate();
}

// Spreads the points along the attack distance: at 400 they lie at 0, 100, 300 and 400.
void CFighter::setBZoffsetPosY(float y1, float y2, float y3)
{
    const auto distance = static_cast<float>(m_info.attackDistance);
    setBZoffsetPos({{{0, 0}, {0.25f * distance, y1}, {0.75f * distance, y2}, {distance, y3}}});
}

// Starts from m_aimOffsets, which stay unmirrored, so repeated turns do not add up: with a sign of
// -1 an x of 100 becomes -100 each time.
void CFighter::BZDataUpdate()
{
    m_flightPoints = m_aimOffsets;
    for (Point& point : m_flightPoints)
        point.x *= facingSign(m_facing);
}

void CFighter::setMoveTopos(int targetId, float power)
{
    m_attack.targetId = targetId;
    m_shotPower = power;
    // Target and power are stored first, because setMoveToposEnd takes no arguments and reads them
    // back.
    setMoveEnd(this, &CFighter::setMoveToposEnd);
    setMoveFighterPos(CMapMgr::getSingleton()->cameraPoint());
}

void CFighter::setMoveToposEnd()
{
    if (isMonster())
        return autoAttack(m_attack.targetId);
    if (!m_killSkillArmed)
        return attackRun(m_attack.targetId, m_shotPower);

    setPlayArmatureAction(Pose::ChargeLow);
    sotpSkillAnrAction();
    attackRun(m_attack.targetId, m_shotPower);
    CMapMgr::getSingleton()->centerOn(getPosition());
}

// Drops whatever the unit still had queued, so the launch pose comes next. For a player the
// isPlayStatus call can use up the turn, and then nothing is fired.
void CFighter::attackRun(int targetId, float power)
{
    removeAllActions();
    if (isPlayer()) {
        if (isPlayStatus())
            return;
        BattleMge::getSingleton()->setSpimgode(kOrbsPerShot);
        BattleMge::getSingleton()->openBattleTime(false);
    }
    // Sets the shot counter and the end flag back as well, so endskillAttack can queue one end for
    // this attack.
    m_attack = {.targetId = targetId};
    m_shotPower = power;

    queuePose(Pose::Launch);
    CMapMgr::getSingleton()->setGameScreenScale(CMapMgr::Zoom::In);
    removeXuLiBuf();
    showKillSkillBanner();
    queueCall(&CFighter::attackEx);
    CMapMgr::getSingleton()->setMainTouchAction(false);
}

void CFighter::attackEx()
{
    m_particleNode.reset();
    autoExSkill();
    CMapMgr::getSingleton()->setGameScreenScale(CMapMgr::Zoom::Out);
    if (isPlayer()) {
        Hero* hero = Hero::getSingleton();
        // Counts attacks and not shots: a triple shot adds 1.
        hero->setShotsUsed(hero->getShotsUsed() + 1);
        BattleMge::getSingleton()->showBombLimit();
    }
}

// Returns a copy, so the torpedo's data never overwrite m_info. The looks come from
// m_info.bomblook with or without a torpedo.
__BombSkillInfo__ CFighter::shotSkill() const
{
    __BombSkillInfo__ skill = m_info.bombSkill;
    if (hasChosenTorpedo()) {
        skill = m_currentTorpedo.bombSkill;
        skill.data1 = m_currentTorpedo.data1;
    }
    skill.nLookface = m_info.bomblook;
    return skill;
}

void CFighter::autoExSkill()
{
    setPlayArmatureAction(Pose::Stand);
    m_attack.skillKind = shotSkill().nsort;
    m_attack.shotCounter = 1;
    if (m_attack.skillKind == SkillKind::Special)
        Novicebattle::getSingleton()->juejiShowNode();
    // A double shot runs through the variants 1 and 0, a triple one through 1, 2 and 0;
    // SkillPerformanceattack supplies those after the first.
    const bool moreToCome = m_attack.skillKind == SkillKind::DoubleShot || m_attack.skillKind == SkillKind::TripleShot;
    OrdinarySkill(moreToCome ? m_attack.shotCounter : kLastShot);
}

// Waits on m_frontNode and not in the action queue, so a frozen queue does not hold up the next
// shot. A replay chains nothing here, since pvpAttackEx queues its shots one per call.
void CFighter::SkillPerformanceEnd(int)
{
    if (!PVPBattle::isReplaying())
        m_frontNode->runAction(act::sequence({act::delay(0.1f), act::call([this] { SkillPerformanceattack(); })}));
}

void CFighter::SkillPerformanceattack()
{
    switch (m_attack.skillKind) {
    case SkillKind::Special:
        if (++m_attack.shotCounter <= 1)
            return jueji1();
        Novicebattle::getSingleton()->juejiShowNode();
        return OrdinarySkill(kLastShot);
    case SkillKind::DoubleShot:
    case SkillKind::TripleShot: {
        const int shots = m_attack.skillKind == SkillKind::DoubleShot ? 2 : 3;
        ++m_attack.shotCounter;
        return OrdinarySkill(m_attack.shotCounter < shots ? m_attack.shotCounter : kLastShot);
    }
    }
}

// The caller supplies the heights and the distance. At a distance of 400 and a facing sign of 1
// the x values are 50, 140, 280 and 400.
ShotCurve CFighter::launchCurve(float distance, float y1, float y2, float y3) const
{
    return {{{50 * facingSign(m_facing), 0}, {0.35f * distance, y1}, {0.7f * distance, y2}, {distance, y3}}};
}

ShotCurve CFighter::aimedCurve(float distance) const
{
    // The aim counts its heights upward, the map downward.
    return launchCurve(distance, -m_aimOffsets[1].y, -m_aimOffsets[2].y, -m_aimOffsets[3].y);
}

// Returns null without a shot or a scene, so callers have to check before they aim or launch.
SkillFighter* CFighter::placeShot(SkillFighter* shot, Point start)
{
    if (!shot || !getMainScene())
        return nullptr;
    shot->setMainScene(getMainScene());
    shot->setPosition(start);
    getMainScene()->addElement(shot);
    shot->setDirection(m_facing);
    shot->setattackFighter(this);
    return shot;
}

SkillFighter* CFighter::aimShot()
{
    SkillFighter* shot = placeShot(SkillFighter::createSkill(shotSkill()), getPosition());
    if (!shot)
        return nullptr;
    shot->setShotPower(m_shotPower);

    // The heights keep the current's pull, so each further shot of an attack drifts more.
    auto distance = static_cast<float>(m_info.attackDistance);
    BattleMge::getSingleton()->setFlowAttackData(m_facing, distance, m_aimOffsets[1].y, m_aimOffsets[2].y,
                                                 m_aimOffsets[3].y);
    shot->setBZoffsetPos(aimedCurve(distance));
    return shot;
}

void CFighter::launch(SkillFighter& shot)
{
    if (isCarriedByShot(itemEffect())) {
        // The effect must reach the shot before upHurStater runs, which can clear the state and
        // resets the chosen torpedo.
        shot.setSkillCombustion_bomb_action(m_state.effect, m_state.rounds, m_state.value, m_state.extra1,
                                            m_state.extra2);
        upHurStater();
    }
    shot.ex_action();
}

void CFighter::handSkillModeTo(CFighter& shot)
{
    // The mode goes with one shot; the unit itself falls back to Waves.
    shot.m_skillMode = std::exchange(m_skillMode, Waves);
    BattleMge::getSingleton()->addAttackSkillobj(&shot);
}

void CFighter::reportShot(int kind) const
{
    if (!isPlayer() || !PVPBattle::isMatchRunning())
        return;
    const ShotCurve curve = aimedCurve(static_cast<float>(m_info.attackDistance));
    PVPBattle* pvp = PVPBattle::getSingleton();
    pvp->pvp_ClearData();
    // Distance and power travel as whole numbers: 400 is passed as 33 and a power of 0.75 as 75.
    pvp->setBzPosData(getPosition(), kind, curve[0], curve[1], curve[2], curve[3], m_info.attackDistance / 12,
                      static_cast<int>(m_shotPower * 100));
}

void CFighter::OrdinarySkill(int variant)
{
    // Comes before aimShot, which lets the current pull the stored heights. The report therefore
    // holds the aim without this shot's drift.
    reportShot(static_cast<int>(m_facing));
    if (SkillFighter* shot = aimShot()) {
        shot->setVariant(static_cast<std::uint8_t>(variant));
        launch(*shot);
    }
}

void CFighter::jueji1()
{
    performSpecialSkill(m_attack.shotCounter);
    reportShot(m_attack.skillKind);
}

void CFighter::performSpecialSkill(std::uint8_t variant)
{
    Novicebattle::getSingleton()->juejiShowNode();
    const float ahead = facingSign(m_facing);
    SkillFighter* shot = placeShot(SkillFighter::createSkill(shotSkill().nLookface.getData()),
                                   getPosition() + Point(kPerformanceLead * ahead, 0));
    if (!shot)
        return;

    float distance = static_cast<float>(m_info.attackDistance) * ahead;
    // These are copies, so the current's pull ends with this shot and m_aimOffsets keep their
    // heights.
    auto [y1, y2, y3] = std::array{m_aimOffsets[1].y, m_aimOffsets[2].y, m_aimOffsets[3].y};
    BattleMge::getSingleton()->setFlowAttackData(m_facing, distance, y1, y2, y3);
    shot->setBzNovicebattle(m_shotPower, launchCurve(distance, -y1, -y2, -y3), kPerformanceSamples);
    shot->setSortKey(kPerformanceSortKey);
    shot->setTrailAnimation(kPerformanceTrail);
    shot->setIsMapCenter(true);
    shot->setPerformance(true);
    shot->setVariant(variant);
}

void CFighter::endskillAttack(int)
{
    m_damageMultiplier = 0;
    // While autoattackEx is still scheduled or a shot is under way the attack is not over, and a
    // later call has to finish it.
    const bool wavesToCome = isScheduled(&CFighter::autoattackEx);
    if (wavesToCome || BattleMge::getSingleton()->getskillCurObj())
        return;
    setArmatureOpacity(255);
    m_currentTorpedo = {};
    // Several shots can end here, but only the first to get this far queues the next choice.
    if (!std::exchange(m_attack.endQueued, true)) {
        queueDelay(0.5f);
        queueCall(&CFighter::selectNextAttack);
    }
}

void CFighter::pvpAttackEx(Facing facing, Point point, float power, int kind)
{
    // Its own device has let it fire, and a frozen body would never get through its launch.
    removeIce();
    m_shotPower = power;
    if (facing > Facing::None && facing != m_facing)
        setDirection(facing);
    const auto whole = [](Point at) { return std::pair(static_cast<int>(at.x), static_cast<int>(at.y)); };
    // Positions are reported as whole numbers, so 120.7 and 120 count as the same place and queue
    // no move.
    if (whole(point) != whole(getPosition()))
        queueMove(0.1f, point);
    showKillSkillBanner();
    queueDelay(0.5f);
    queuePose(Pose::Launch);
    if (kind == SkillKind::Ordinary)
        queueCall(&CFighter::pvpCallAttackSkillEx);
    else if (kind == SkillKind::Special)
        queueCall(&CFighter::pvpPerformanceCallAttackSkillEx);
}

void CFighter::pvpCallAttackSkillEx()
{
    m_particleNode.reset();
    if (SkillFighter* shot = aimShot()) {
        shot->setIsMapCenter(true);
        handSkillModeTo(*shot);
        launch(*shot);
    }
}

void CFighter::pvpPerformanceCallAttackSkillEx()
{
    performSpecialSkill(1);
}

// The rectangle is centred on the unit's position: a body of 80 by 60 with a margin of 10 gives
// 100 by 80.
bool CFighter::isWithinGrip(Point point, float margin) const
{
    const Size body = boundingBox().size;
    const Size grip(body.width + 2 * margin, body.height + 2 * margin);
    return Rect(getPosition() - grip.center(), grip).contains(point);
}

// A distance of 400 gives 6 dots before the current acts on the number. The result is never
// negative, which drawnode needs because it casts it to unsigned.
int CFighter::previewDotCount() const
{
    int dots = m_info.attackDistance / kPreviewDotSpacing;
    BattleMge::getSingleton()->UpdatefolwMove(m_facing, dots);
    return std::max(dots, 0);
}

void CFighter::drawnode()
{
    if (Novicebattle::isRunning())
        return Novicebattle::getSingleton()->drawBznode();

    BattleMge* battle = BattleMge::getSingleton();
    const CFighter* player = battle->getcurPlay();
    if (Node* preview = player ? player->getUINode()->getChildByTag(FighterTag::ShotPreview) : nullptr)
        preview->setVisible(true);

    auto distance = static_cast<float>(m_info.attackDistance);
    auto [p1, p2, p3] = battle->getBznum();
    battle->setFlowAttackData(m_facing, distance, p1.y, p2.y, p3.y);
    distance *= facingSign(m_facing);
    BattleUIMge::getSingleton()->KxDrawCubicBezier({}, {std::trunc(0.35f * distance), p1.y},
                                                   {std::trunc(0.7f * distance), p2.y}, {distance, p3.y},
                                                   static_cast<unsigned>(previewDotCount()), this);
}

void CFighter::drawBzLineNode(int percent)
{
    const int dots = previewDotCount();
    // Multiplying before dividing keeps the share: 50 percent of 7 dots is 350 / 100, so 3 dots,
    // where 50 / 100 first would give 0.
    BattleUIMge::getSingleton()->updateBzDrawNode(std::clamp(percent, 0, 100) * dots / 100, dots);
}
