/*
 * Decides what a monster does with its turn. autoAttack resets the attack state and works out a
 * destination, then monsterOnTime uses items and picks a movement, unless a kill skill comes
 * first. The paths lead either to autoattackCall, which may switch to the line attack and
 * schedules the launch, or to autoattackEndCall, which hands the turn back to BattleMge. The
 * delays between steps are why the target is looked up by id each time instead of being kept as a
 * pointer.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/PlaneGeometry.h"
#include "Battle/BattleRules.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/ItemProcessor.h"
#include "KX/KXMainScene.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A target is in range within this share of the attack distance, and this far above or below.
constexpr double kRangeShare = 0.9;
constexpr float kRangeHeight = 200;
/// A monster that lines up keeps this far from the map's top and bottom.
constexpr float kEdgeMargin = 120;

bool chancePerMille(int chance)
{
    return randomBelow(1000) < chance;
}

/// For the chances of the AI table, which hold even at 0 once in a long while.
bool tableChance(int chance)
{
    // The comparison includes the chance itself, so a table value of 500 succeeds for draws from 0
    // to 500.
    return randomBelow(10000) <= chance;
}

// The time depends on where the destination lies on the map, not on how far away it is: x 250
// takes 1.5 seconds, 400 takes 2 and 600 takes 1.
float approachSeconds(Point destination)
{
    if (destination.x < 100 || destination.x >= 500)
        return 1;
    return destination.x < 300 ? 1.5f : 2;
}

} // namespace

// Null also when this fighter itself is dead, so callers need just one check before they end the
// turn or skip the shot.
CFighter* CFighter::attackTarget() const
{
    return isAlive() ? BattleMge::getSingleton()->getcurBattlePlay(m_attack.targetId) : nullptr;
}

void CFighter::faceTarget(const CFighter& target)
{
    // A target straight above or below gives no side to turn to, so the facing stays.
    if (target.getPosition().x != getPosition().x)
        setDirection(facingTowards(getPosition(), target.getPosition()));
}

int CFighter::getBossCurAction(int pose) const
{
    return bossPose(pose, lifePercent());
}

void CFighter::setBossStandAction()
{
    setPlayArmatureAction(getBossCurAction(m_skillMode == Waves ? BossPose::Stand : BossPose::SkillStand));
}

void CFighter::standReady()
{
    if (isBoss())
        setBossStandAction();
    else
        stand();
}

void CFighter::autoattackEndCall()
{
    BattleMge::getSingleton()->endCurBallte(this);
}

void CFighter::autoAttack(int targetId)
{
    // Replaces the whole attack state, including the wave count. The move target starts as the
    // present position, so a monster already in range has nowhere else to go.
    m_attack = {.targetId = targetId, .moveTarget = getPosition()};
    if (isPlayStatus())
        return;
    const CFighter* target = attackTarget();
    if (!target)
        return autoattackEndCall();

    faceTarget(*target);
    const bool pve = CMapMgr::getSingleton()->isPveBattle();
    if (pve)
        CMapMgr::getSingleton()->centerOn(getPosition());

    const Point aim = target->getPosition();
    // With an attack distance of 500, a target up to 450 away is in range, provided it is within
    // 200 in height.
    const bool inRange = wholeDistance(getPosition(), aim) <= kRangeShare * m_info.attackDistance &&
                         std::abs(getPosition().y - aim.y) <= kRangeHeight;
    if (!inRange && m_ai.movement != __monster_AI__::LineUp) {
        // The angle is cut to whole degrees, and the destination lies one approachStep along it.
        const int angle = static_cast<int>(getAngle(getPosition(), aim));
        m_attack.moveTarget = getAnglePoint(angle, m_ai.approachStep, getPosition());
        standReady();
    }

    // Only a duel's opponent has a submarine model; the monsters of the tables have no kill skill.
    const int killSkill = m_info.submodedata.base_star;
    // This path goes straight to autoattackCall, so the turn's table items and movement are
    // skipped.
    if (pve && !isAnchored() && m_sp >= kFullSp && killSkill > 0) {
        BattleMge::getSingleton()->play_Killskills(killSkill, this);
        queueDelay(0.06f);
        queueCall(&CFighter::autoattackCall);
    } else {
        scheduleOnce(&CFighter::monsterOnTime, 0.1f);
    }
}

void CFighter::monsterOnTime()
{
    const CFighter* target = attackTarget();
    if (!target)
        return autoattackEndCall();
    faceTarget(*target);
    // Items for each turn are used even if the next check then gives up the attack.
    monsterUseItem();
    if (monsterUseItem2())
        return;

    switch (m_ai.movement) {
    case __monster_AI__::Stay:
        return scheduleOnce(&CFighter::autoAttackCallTime, 0.4f);
    case __monster_AI__::Approach:
        return approach(*target);
    case __monster_AI__::LineUp:
        return lineUp(*target);
    default:
        return autoattackEndCall();
    }
}

void CFighter::useSkillItem(int itemId)
{
    BattleMge::getSingleton()->useItemSkill(ItemProcessor::getSkillItem(itemId), this);
}

void CFighter::monsterUseItem()
{
    for (const MonsterItemUse& use : m_ai.itemUses) {
        if (use.kind == MonsterItemUse::EveryTurn)
            useSkillItem(use.itemId);
    }
}

bool CFighter::monsterUseItem2()
{
    for (const MonsterItemUse& use : m_ai.itemUses) {
        // True tells the caller that the turn has already ended. Entries after this one are not
        // looked at, but earlier InRound items may have been used.
        if (use.kind == MonsterItemUse::InsteadOfAttack && tableChance(use.chance)) {
            useSkillItem(use.itemId);
            autoattackEndCall();
            return true;
        }
        if (use.kind == MonsterItemUse::InRound && tableChance(use.chance) &&
            use.round == BattleMge::getSingleton()->progress().round)
            useSkillItem(use.itemId);
    }
    return false;
}

void CFighter::approach(const CFighter& target)
{
    removeAllActions();
    const bool pve = CMapMgr::getSingleton()->isPveBattle();
    // Below 40 percent life the chance is 70 percent, otherwise 50. useOwnItem stands last because
    // it uses up an item, so the other conditions must hold first.
    if (chancePerMille(lifePercent() < 40 ? 700 : 500) && pve && useOwnItem())
        return queueCall(&CFighter::autoattackCall);
    if (isAnchored()) {
        removeXuLiBuf();
        return autoattackEndCall();
    }

    setIsMapCenter(true);
    if (!isBoss())
        setPlayArmatureAction(Pose::Move);
    setDirection(facingTowards(getPosition(), target.getPosition()));
    // Moving costs the attack, since that path ends the turn. It is taken 20 percent of the time,
    // or 70 percent below 20 percent life.
    if (!chancePerMille(lifePercent() < 20 ? 700 : 200))
        return queueCall(&CFighter::autoattackCall);

    queueMove(approachSeconds(m_attack.moveTarget), m_attack.moveTarget);
    if (pve)
        queueDelay(0.1f);
    queueCall(&CFighter::autoattackEndCall);
}

bool CFighter::useOwnItem()
{
    const auto slot = std::ranges::find_if(m_ai.itemIds, [](int id) { return id > 0; });
    if (slot == m_ai.itemIds.end())
        return false;
    // The slot is cleared as it is read, so an item is tried once. The result is true even if the
    // item is not found.
    if (const Item* item = ItemProcessor::getSingleton()->getItem(static_cast<unsigned>(std::exchange(*slot, 0))))
        BattleMge::getSingleton()->useItemSkill(*item, this);
    return true;
}

void CFighter::lineUp(const CFighter& target)
{
    removeAllActions();
    const Point at = getPosition();
    const int gap = std::abs(static_cast<int>(at.y - target.getPosition().y) + m_info.attack_offsetY);

    // It dives straight to the target's depth; but rising, or being there already, it only drifts.
    int shift = at.y > target.getPosition().y ? -gap : gap;
    // At y 300 with a target at 420 and no offset, the shift is 120 and stays. A negative or small
    // shift becomes a random drift of up to 149 either way.
    if (shift < 10) {
        shift = randomBelow(150);
        if (!chancePerMille(500))
            shift = -shift;
    }
    if (chancePerMille(400))
        shift = 0;

    const float deepest = getMainScene()->getMapSize().height - kEdgeMargin;
    // Keeps the depth between 120 and the map height less 120, so 120 to 780 on a map 900 high. On
    // a map too low for both margins, the top one wins.
    queueMove(2, {at.x, std::max(kEdgeMargin, std::min(at.y + static_cast<float>(shift), deepest))});
    queueCall(&CFighter::autoattackCall);
}

void CFighter::autoattackCall()
{
    unShowSPbuf();
    remove_FighterAni();
    if (isAnchored())
        return autoattackEndCall();

    // The line attack needs both its chance and a life percentage at or below the table's limit.
    // autoAttackCallTime and bossAttack_action read the mode set here.
    if (tableChance(m_ai.lineChance) && lifePercent() <= m_ai.lineLifePercent) {
        m_skillMode = LineAttack;
        setIsMapCenter(false);
        CMapMgr::getSingleton()->centerOn(getPosition() + Point(lineOffsetX() - 250, 0));
    }
    scheduleOnce(&CFighter::autoAttackCallTime, 0.1f);
}
