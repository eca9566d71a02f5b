/*
 * Sends the local player's shots and damage to the server, and replays other players' shots from
 * its messages. Own damage is gathered in m_ownDamage, with direct hits also sent as they happen.
 * For a replay, m_turn.replayedShot holds the shot, and the damage is looked up by unit id in two
 * lists of reports, one for direct hits and one for blasts. A report is used up when it is taken,
 * and a hit that finds none counts as 0.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/MapUnits.h"
#include "Battle/Shot/SkillFighter.h"
#include "Engine/Core/Log.h"
#include "Net/GameNetSend.h"

#include <algorithm>

using namespace engine;

namespace {

/// The `flag` of a damage entry.
enum DamageSource : int { kDirectHit = 1, kBlast = 2 };

// Takes the oldest report for the unit and removes it, so repeated hits use the reports in the
// order of arrival. With reports of 30 and 40 for unit 5, three calls for 5 return 30, 40 and 0.
int takeDamage(std::vector<__hurtInfo__>& reports, int unitId)
{
    const auto report = std::ranges::find(reports, unitId, &__hurtInfo__::unitId);
    if (report == reports.end())
        return 0;
    // Copied before the erase, which invalidates the iterator.
    const int damage = report->damage;
    reports.erase(report);
    return damage;
}

} // namespace

// The local player's shot

void PVPBattle::setBzPosData(Point position, int kind, Point, Point p1, Point p2, Point p3, int samples,
                             int powerPercent)
{
    // Only the heights of the three control points travel, cut to whole numbers, so 152.8 goes out
    // as 152. The skill and item come from m_ownShot and must be set before the shot.
    GameNetSend::getInstance()->send_pvpData(position, kind, samples, static_cast<int>(p1.y), static_cast<int>(p2.y),
                                             static_cast<int>(p3.y), powerPercent, 0, 0, 0, m_ownShot.skillId,
                                             m_ownShot.itemId);
}

int PVPBattle::pvp_skillattackC_Hurt(int unitId, int damage)
{
    return pvp_skillattackHurt(unitId, damage, kDirectHit);
}

int PVPBattle::pvp_skillattackHurt(int unitId, int damage, int kind)
{
    // A kind other than a direct hit is stored as a blast, so the list holds just these two flags.
    m_ownDamage.push_back({unitId, damage, kind == kDirectHit ? kDirectHit : kBlast});
    // A direct hit goes out at once; a blast waits for pvp_sendHurtdata. That call sends the whole
    // list, direct hits included, and pvp_1v1_CallHurt filters those out on arrival.
    if (kind == kDirectHit)
        GameNetSend::getInstance()->send_pvp_ct_hurtdata(m_ownDamage.back());
    return 1;
}

void PVPBattle::pvp_sendHurtdata()
{
    log("pvp_sendHurtdata  -- skill hurt===");
    GameNetSend::getInstance()->send_pvp_hurtdata(m_ownDamage);
}

void PVPBattle::getpvp_1v1_SendData(int height1, int height2, int height3, int powerPercent)
{
    m_ownShot.heights = {height1, height2, height3};
    m_ownShot.powerPercent = powerPercent;
}

void PVPBattle::addSkillobj(SkillFighter* shot)
{
    m_ownTorpedo = shot;
}

void PVPBattle::pvpskill_Hurtattackobj(SkillFighter* shot, Point point)
{
    if (!shot)
        return;
    // Reset first, so that a shot that reaches nobody ends with target 0 and no damage instead of
    // the last shot's values.
    m_ownShot.targetId = 0;
    m_ownShot.damage = 0;
    for (const CFighter* unit : unitsOnMap()) {
        // The edge of the range counts as a hit: distance 80 with range 80 is enough. When several
        // units are in range, the last one visited is kept.
        if (unit->isCombatant() && wholeDistance(point, unit->getPosition()) <= shot->skill().attackRange) {
            m_ownShot.targetId = unit->getId();
            m_ownShot.damage = shot->getSkillHurt(unit);
        }
    }
}

// Another player's shot

void PVPBattle::pvp_1v1_CallAction(Message* message)
{
    const __pvp_1v1_attackInfo__ shot = pvp::readShot(*message);
    m_attackerId = shot.unitId;
    // The order matters on both sides. The attacker is set before, because catchUpWith ignores
    // other units; the shot is stored after, because starting the turn resets m_turn and would
    // wipe it.
    catchUpWith(shot.unitId);
    m_turn.replayedShot = shot;
    UsePvPAttackItem();
}

void PVPBattle::UsePvPAttackItem()
{
    // A double or triple blast does not start the replay from here; other items, and shots without
    // one, go straight to it.
    const ItemEffect item{m_turn.replayedShot.itemId};
    if (item != ItemEffect::DoubleBlast && item != ItemEffect::TripleBlast)
        setNextPvpAction(PvpStep::ReplayShot);
}

void PVPBattle::PvPAttackE_S_skill()
{
    const __pvp_1v1_attackInfo__& shot = m_turn.replayedShot;
    CFighter* shooter = unitOf(shot.unitId);
    if (!shooter)
        return;

    // shotKind carries either a direction or a special shot. A value that is not Left or Right is
    // passed on as Facing::None, and it counts as special only if the matching tool was used in
    // this turn. A power of 75 percent becomes 0.75.
    const Facing facing{shot.shotKind};
    const bool isPerformance = m_turn.tool == ItemEffect::KillDamageBoost && shot.shotKind == SkillKind::Special;
    const auto [y1, y2, y3] = shot.heights;
    shooter->setBZoffsetPosY(static_cast<float>(y1), static_cast<float>(y2), static_cast<float>(y3));
    shooter->pvpAttackEx(facing == Facing::Left || facing == Facing::Right ? facing : Facing::None, shot.position,
                         static_cast<float>(shot.powerPercent) / 100,
                         isPerformance ? SkillKind::Special : SkillKind::Ordinary);
}

void PVPBattle::pvp_1v1_CallBattle_ct_hurt(Message* message)
{
    // The message has no flag of its own, so the kind of hit is filled in here.
    __hurtInfo__ hit{.flag = kDirectHit};
    message->read(hit.unitId, hit.damage);
    m_reportedHits.push_back(hit);
}

void PVPBattle::pvp_1v1_CallHurt(Message* message)
{
    // The replay of a twin or triple shot runs behind its reports, so the earlier ones may still be needed.
    if (m_turn.shotsLeft == 0)
        m_reportedBlasts.clear();
    message->forEachEntry(message->ReadInt(), [&] {
        __hurtInfo__ hit;
        message->read(hit.unitId, hit.damage, hit.flag);
        // The list repeats the direct hits, which were reported as they happened.
        if (hit.flag != kDirectHit)
            m_reportedBlasts.push_back(hit);
    });
}

int PVPBattle::get_pvp_ct_battle_hurt(int unitId)
{
    return takeDamage(m_reportedHits, unitId);
}

int PVPBattle::getpvp_skillBomHurt(int unitId)
{
    return takeDamage(m_reportedBlasts, unitId);
}
