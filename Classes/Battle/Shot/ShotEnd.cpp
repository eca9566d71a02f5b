/*
 * Settles what happens where a shot stops: it reports the spot to a scripted battle, moves its
 * shooter there, or leaves blasts that carry the attack on. removePr is the way in; with a shooter
 * on the map it waits a moment before callremovePr picks the outcome, otherwise endWithoutShooter
 * runs at once. The shot leaves the layer on each of these paths, and where a known shooter's shot
 * leaves no blast, the code here has to move the battle on itself.
 */
#include "Battle/Shot/SkillFighter.h"

#include "Battle/BattleRules.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Battle/Shot/UnitHits.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

constexpr float kLandingDelay = 0.02f;

Point randomBlastOffset()
{
    constexpr int kSpread = 100;
    Point offset;
    // Each axis gets a size from 0 to 99 and then an even chance of a minus sign, so a blast can
    // fall on any side of the impact.
    offset.x = static_cast<float>(randomBelow(kSpread));
    offset.y = static_cast<float>(randomBelow(kSpread));
    for (float* coordinate : {&offset.x, &offset.y}) {
        if (randomBelow(100) < 50)
            *coordinate = -*coordinate;
    }
    return offset;
}

} // namespace

void SkillFighter::removePr()
{
    // Halts the flight first, so that the shot does not travel on during the landing delay.
    stopAction();
    if (shooter())
        scheduleOnce(&SkillFighter::callremovePr, kLandingDelay);
    else
        endWithoutShooter();
}

void SkillFighter::endWithoutShooter()
{
    // Leaving the layer may drop the last other reference, and members are still read after it.
    const Ref<SkillFighter> keepAlive(this);
    stopSound();
    if (Novicebattle::isRunning())
        Novicebattle::getSingleton()->skillposEnd(getPosition());
    if (Profitbattle::isRunning())
        Profitbattle::getSingleton()->skillEnd(getPosition());
    leaveLayer();

    // A nonzero id here means that the shooter left the map during the flight. Its attack must
    // still be ended, while a scripted shot has id 0 and no attack to end.
    const bool shooterWasLost = m_shooterId != 0;
    if (shooterWasLost)
        endAttackOf(m_shooterId, m_skill.idRole, 0);
}

void SkillFighter::callremovePr()
{
    // Looked up again, since the shooter may have gone during the landing delay; the reference
    // then holds it through the calls below.
    const Ref<CFighter> attacker = shooter();
    if (!attacker)
        return endWithoutShooter();

    stopSound();
    if (m_performance) {
        attacker->SkillPerformanceEnd(m_variant);
        return leaveLayer();
    }
    if (isTransfer()) {
        transfer(*attacker);
        return leaveLayer();
    }

    const bool blasted = placeBlasts(*attacker);
    BattleMge::getSingleton()->setImpactPoint(getPosition());
    leaveLayer();
    if (!blasted)
        endAttackOf(m_shooterId, m_skill.idRole, m_variant);
}

bool SkillFighter::isTransfer() const
{
    constexpr auto kTransfer = static_cast<int>(ItemEffect::Transfer);
    // In a replay the effect of the turn's tool counts as well as the skill's own item id.
    return m_skill.itemid == kTransfer ||
           (PVPBattle::isReplaying() && PVPBattle::getSingleton()->turnToolEffect() == kTransfer);
}

void SkillFighter::transfer(CFighter& attacker)
{
    attacker.setPosition(getPosition());
    // No blast follows a transfer, so the turn is handed on here.
    if (PVPBattle::isMatchRunning()) {
        PVPBattle::getSingleton()->pvp_sendHurtdata();
        PVPBattle::getSingleton()->pvp_1v1_BomAttackNextBattleObj();
    } else {
        BattleMge::getSingleton()->endCurBallte(&attacker);
    }
}

bool SkillFighter::placeBlasts(CFighter& attacker)
{
    for (int i = 0; i < m_blastCount; ++i) {
        MapobjFighter* blast = MapobjFighter::createSkillobj(m_skill, true);
        // With no blast at all, false makes callremovePr end the attack. If an earlier one was
        // placed, that one does it and the result stays true.
        if (!blast)
            return i > 0;
        if (const __Additional_state__& carried = state(); actsThroughBlast(carried.effect))
            blast->setSkillInfo_action(carried.effect, carried.rounds, carried.value, carried.extra1, carried.extra2);
        // The first blast sits exactly on the impact; only the others are scattered around it.
        blast->setPosition(getPosition() + (i > 0 ? randomBlastOffset() : Point()));
        blast->setNoParticle(m_scatter);
        blast->setVariant(m_variant);
        blast->setSkillByFighter(&attacker);
        getRunningMainScene()->addElement(blast);
    }
    return true;
}
