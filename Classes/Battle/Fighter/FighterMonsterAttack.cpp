/*
 * Carries out a monster's attack, either as waves of shots or as a line beam. autoAttackCallTime
 * queues the launch pose, then bossAttack_action follows m_skillMode. Waves repeat through
 * autoattackEx on a timer; the beam goes through angleImg and ends in colselineAttackCall, which
 * places the blast. If nothing could be fired, these methods end the turn themselves through
 * autoattackEndCall.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/PlaneGeometry.h"
#include "App/Support/Resources.h"
#include "Battle/BattleRules.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/ItemProcessor.h"
#include "KX/KXMainScene.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// The `chargeType` of a skill.
struct ChargeLook {
    enum : int { Armature = 1, Frames = 2 };
};

constexpr int kSpPerWave = 25;
/// On the map layer.
constexpr int kBeamTag = 1200;
/// A scatter shot that passes the target within this many degrees stops at its distance.
constexpr float kScatterAimTolerance = 15;

bool oneInTen()
{
    return randomBelow(1000) < 100;
}

/// From 0 towards `limit`, which it never reaches.
int randomTowards(int limit)
{
    // randomTowards(30) gives 0 to 29 and randomTowards(-30) gives 0 to -29. The remainder takes
    // its sign from lrand48, which is never negative, so the sign is put back by hand. Zero is
    // handled apart because a remainder by 0 is undefined.
    return limit == 0 ? 0 : static_cast<int>(lrand48() % limit) * (limit < 0 ? -1 : 1);
}

} // namespace

void CFighter::autoAttackCallTime()
{
    // The fighter may have been anchored or have died since the turn began; the turn is then given
    // up.
    if (isAnchored() || !isAlive())
        return autoattackEndCall();
    if (isBoss()) {
        queuePose(getBossCurAction(m_skillMode == Waves ? BossPose::Launch : BossPose::SkillLaunch));
    } else {
        removeAllActions();
        XuLiBuf();
        queuePose(Pose::Launch);
    }
    queueCall(&CFighter::bossAttack_action);
}

void CFighter::XuLiBuf()
{
    const __BombSkillInfo__ skill = shotSkill();
    // Any earlier charge effect goes first, so two are never left under the same tag. Other charge
    // types show nothing.
    removeXuLiBuf();
    if (skill.chargeType == ChargeLook::Frames) {
        hud::addFrameAnimation(m_frontNode, {.id = skill.chargeName.toInt()},
                               {.at = {90, -115}, .anchor = Point(), .tag = FighterTag::Charge});
    } else if (skill.chargeType == ChargeLook::Armature) {
        hud::addSkeleton(m_frontNode, skill.chargeName.str(), "", {.at = {-20, 80}, .tag = FighterTag::Charge});
    }
}

void CFighter::bossAttack_action()
{
    removeXuLiBuf();
    if (m_skillMode == Waves)
        return autoattackEx();
    const Point offset(lineOffsetX(), m_info.attack_offsetY);
    // When angleImg succeeds, the beam's own action sequence carries the turn on. Otherwise the
    // mode is reset and the turn ends here.
    if (m_ai.attackGroup == 0 || !angleImg(toLayerSpace(getPosition()) + offset)) {
        m_skillMode = Waves;
        autoattackEndCall();
    }
}

int CFighter::lineOffsetX() const
{
    return m_facing == Facing::Right ? -m_info.attack_offsetX : m_info.attack_offsetX;
}

bool CFighter::angleImg(Point point)
{
    const std::string path = resourcePath("img/img1199.png");
    KXImage* beam = path.empty() ? nullptr : KXImage::imageWithFile(path.c_str());
    if (!beam)
        return false;
    beam->setRotation(180);
    beam->setAnchorPoint(hud::kLeft);
    beam->setPosition(point);
    getMainScene()->addChild(beam, 0, kBeamTag);
    hud::run(beam, {act::scaleBy(1, 60, 10), act::scaleBy(0.1f, 1, 0.1f),
                    act::call(this, &CFighter::colselineAttackCall), act::removeSelf()});
    return true;
}

void CFighter::colselineAttackCall()
{
    // Reset before the early returns, so that the next attack starts in wave mode again.
    m_skillMode = Waves;
    if (!isStarted())
        return;
    __BombSkillInfo__ skill;
    ItemProcessor::getBombSkilldata(m_ai.lineSkillId, skill);
    skill.Distance = m_skillTorpedo.Distance;
    MapobjFighter* blast = MapobjFighter::createSkillobj(skill, true);
    if (!blast)
        return autoattackEndCall();
    blast->setPosition(getPosition());
    blast->setAttackRangeType(MapobjFighter::Line);
    blast->setSkillByFighter(this);
    getMainScene()->addElement(blast);
}

void CFighter::autoattackEx()
{
    CMapMgr::getSingleton()->setMainTouchAction(false);
    bool fired = false;
    if (m_ai.attackGroup != 0) {
        // The |= evaluates its right side each time, so the remaining attacks still fire after one
        // has succeeded.
        for (const __m_monster_attack_AI__& attack : m_ai.attacks)
            fired |= Use_magicAttack(attack);
        m_sp = std::min(kFullSp, m_sp + kSpPerWave);
    }

    // With 3 waves and a pause of 500 ms, this runs three times, half a second apart. autoAttack
    // resets wavesFired for each turn.
    if (++m_attack.wavesFired < m_ai.waves)
        return scheduleOnce(&CFighter::autoattackEx, static_cast<float>(m_ai.wavePauseMs) / 1000);
    standReady();
    // Otherwise the last wave's blast ends the turn.
    if (!fired)
        autoattackEndCall();
}

bool CFighter::Use_magicAttack(const __m_monster_attack_AI__& attack)
{
    const CFighter* target = attackTarget();
    if (!target)
        return false;
    const bool scatters = attack.mode == __m_monster_attack_AI__::Scatter;
    if (!scatters && attack.mode != __m_monster_attack_AI__::Aimed)
        return false;

    // A chosen torpedo's skill takes precedence over the one in the attack table.
    __BombSkillInfo__ skill = m_currentTorpedo.bombSkill;
    if (!hasChosenTorpedo())
        ItemProcessor::getBombSkilldata(attack.skillId, skill);
    if (!scatters)
        skill.nLookface = m_info.bomblook;

    const Point muzzle =
        getPosition() + Point(static_cast<float>(m_info.attack_offsetX) * facingSign(m_facing), m_info.attack_offsetY);
    SkillFighter* shot = placeShot(SkillFighter::createSkill(skill), muzzle);
    if (!shot)
        return false;
    handSkillModeTo(*shot);

    if (scatters) {
        const auto angle = static_cast<float>(attack.scatterAngle);
        const Point aim = target->getPosition();
        // The bearing is shifted by 90 degrees to compare it with the table's angle: a bearing of
        // 130 and a scatter angle of 30 differ by 10, so the shot stops at the target's distance.
        // Outside the tolerance it gets the full attack distance.
        const bool onTarget = std::abs(getAngle(getPosition(), aim) - 90 - angle) < kScatterAimTolerance;
        shot->setScatter(onTarget ? (aim - muzzle).length() : static_cast<float>(m_info.attackDistance), angle);
        shot->setIsMapCenter(attack.camera == 0 || attack.camera == 1);
    } else {
        // An aimed shot needs its curve before it is launched; a scatter shot gets its course from
        // setScatter and skips launch.
        shot->setBZoffsetPos(monsterCurve(attack, *target));
        launch(*shot);
        shot->setIsMapCenter(true);
    }
    return true;
}

ShotCurve CFighter::monsterCurve(const __m_monster_attack_AI__& attack, const CFighter& target) const
{
    float rise = getPosition().y - target.getPosition().y;
    std::array<float, 2> heights{0, rise};
    // The table's heights are normally used. Only if the target is less than 50 above or below,
    // and then one time in ten, does the plain pair of 0 and `rise` stay. A nonzero table height
    // is itself replaced by a random part of it one time in ten.
    if (!oneInTen() || std::abs(rise) >= 50) {
        std::ranges::transform(attack.heights, heights.begin(), [](int height) {
            return static_cast<float>(height != 0 && oneInTen() ? randomTowards(height) : height);
        });
    }
    heights[0] += static_cast<float>(randomTowards(attack.spreads[0]));
    heights[1] += static_cast<float>(randomTowards(attack.spreads[1]));
    randomTowards(attack.spreads[2]); // drawn like the others, but the end of the path stays on the target

    auto distance = static_cast<float>(m_info.attackDistance);
    const float gap = std::trunc(std::abs(getPosition().x - target.getPosition().x));
    // A target nearer than the attack distance shortens the shot to the gap, shifted by 60 times
    // the facing sign: a gap of 300 and a sign of 1 give 360.
    if (gap < distance)
        distance = gap + 60 * facingSign(m_facing);
    BattleMge::getSingleton()->setFlowAttackData(m_facing, distance, heights[0], heights[1], rise);
    return launchCurve(distance, heights[0], heights[1], -rise);
}
