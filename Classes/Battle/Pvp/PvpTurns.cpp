/*
 * Runs a match turn by turn: a banner, the start of the turn, the attacker's deeds, the end, and
 * the banner of the next attacker. Steps go through pvpBattlestepManagement, and timers supply the
 * pauses between them. m_attackerId says whose turn it is, while m_turn holds what concerns a
 * single turn and is reset when one starts. In a match between players, a turn passes once the
 * attack has ended here and the server has named the next attacker, in whichever order the two
 * occur; an absent attacker is not waited for.
 */
#include "Battle/Pvp/PVPBattle.h"

#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Core/Log.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXDragNode.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

constexpr float kFirstTurnDelay = 1;
constexpr float kBannerSeconds = 2.6f;
constexpr float kBannerHeight = 60;
constexpr float kPollInterval = 0.2f;
constexpr float kGlanceSeconds = 0.6f;

// A null unit has no presence, so the result of a lookup can be passed in unchecked.
bool hasPresence(const CFighter* unit, int presence)
{
    return unit && unit->info().status == presence;
}

/// Between two turns the local player may count as the attacker, but must neither fire nor run out of time.
void suspendPlayer()
{
    BattleMge* battle = BattleMge::getSingleton();
    battle->turn().locked = true;
    battle->openBattleTime(false);
}

} // namespace

// A step without a case is ignored. Stored is one of these, since setNextPvpAction replaces it
// with the remembered step.
void PVPBattle::pvpBattlestepManagement(int step)
{
    switch (step) {
    case PvpStep::SetUp:
        return pvp_1v1_init();
    case PvpStep::TurnBanner:
        return showPvPHuiheNode();
    case PvpStep::StartTurn:
        return pvp_battleStart();
    case PvpStep::Defeat:
        return pvpgameOver();
    case PvpStep::Victory:
        return pvpgameTvictory();
    case PvpStep::ReplayItem:
        return UsePvPAttackItem();
    case PvpStep::ReplayShot:
        return UsePvPAttackSkill();
    }
}

void PVPBattle::setNextPvpAction(int step)
{
    // This is how the end of a banner reaches the start of the turn: showPvPHuiheNode leaves
    // StartTurn in m_storedStep.
    if (step == PvpStep::Stored)
        return pvpBattlestepManagement(m_storedStep);
    pvpBattlestepManagement(step);
    m_storedStep = step;
}

// Null when the attacker's unit is no longer there, which the callers have to allow for.
CFighter* PVPBattle::getpvpBattleobj() const
{
    return unitOf(m_attackerId);
}

void PVPBattle::pvp_1v1_init()
{
    // Nothing of an earlier match may carry over. An unused report, for example, would give its
    // damage to the first hit on a unit with the same id.
    m_turn = {};
    m_reportedHits.clear();
    m_reportedBlasts.clear();
    m_pendingStatuses.clear();
    m_queuedStatuses.clear();
    suspendPlayer();

    BattleMge* battle = BattleMge::getSingleton();
    battle->setCurUseTorpedoId(0);
    battle->createBattleUI();
}

void PVPBattle::colsePvp_1v1Time()
{
    m_pendingCurrent = {};
    unschedule(&PVPBattle::getPvPupdate);
    unschedule(&PVPBattle::pvp_1v1_updateBomAttackNextBattleObj);
    unschedule(&PVPBattle::pvp_OfflineHuiheEnd);
}

// The start of a turn

void PVPBattle::statePvpsendTime()
{
    scheduleOnce(&PVPBattle::getPvPupdate, kFirstTurnDelay);
}

void PVPBattle::showPvPHuiheNode()
{
    m_storedStep = PvpStep::StartTurn;
    suspendPlayer();

    // A banner that is overtaken, as when the attacker drops out during it, must not start the turn a second time.
    hud::removeChildren(hud::gameRoot(), {hud::RootTag::TurnBanner});
    const Size window = hud::windowSize();
    KXNode* banner =
        hud::addGroup(hud::gameRoot(), {window.width, kBannerHeight},
                      {.at = window.center() + Point(0, 100), .anchor = hud::kCentre, .tag = hud::RootTag::TurnBanner});
    hud::addSkeleton(banner, "object_1033", isLocalAttacker() ? "object_1033_03" : "object_1033_04",
                     {.at = {window.width / 2, kBannerHeight / 2}});
    hud::run(banner, {act::delay(kBannerSeconds), act::call(this, &PVPBattle::endpvpshowHeroBattleNode)});
}

void PVPBattle::endpvpshowHeroBattleNode(Node* banner)
{
    // The banner has to go before the turn starts, because catchUpWith takes one that is still
    // there as a sign that the turn is yet to begin.
    banner->removeFromParentAndCleanup();
    showPvPplaypos();
    setNextPvpAction(PvpStep::Stored);
}

/// The attacker's device may be ahead of this one. The start of a turn forgets what came before it, so it has to come
/// before the attacker's first deed, even if that cuts the banner short.
void PVPBattle::catchUpWith(int unitId)
{
    // The turn has been announced but not started if either the first turn's timer is running or a
    // banner is up.
    const bool waiting =
        isScheduled(&PVPBattle::getPvPupdate) || hud::findNode(hud::gameRoot(), {hud::RootTag::TurnBanner});
    // The local player's own turn keeps its full banner, and a unit that is not the current
    // attacker cannot start the turn early.
    if (!waiting || !isReplaying() || unitId != m_attackerId)
        return;
    // Both ways to a regular start are removed. If one remained, the turn would start again later
    // and wipe the shot or tool that is about to be stored.
    unschedule(&PVPBattle::getPvPupdate);
    hud::removeChildren(hud::gameRoot(), {hud::RootTag::TurnBanner});
    showPvPplaypos();
    pvp_battleStart();
}

void PVPBattle::pvp_battleStart()
{
    BattleMge* battle = BattleMge::getSingleton();
    battle->turn().locked = false;
    battle->aim().fired = false;
    pvp_battle_update_broadcast_Status();
    // This also forgets the next attacker, so the end of this turn waits for a new message instead
    // of passing to the unit named last time.
    m_turn = {};
    // The replay of a warp shot reports this list, which must not hold the last own shot's damage by then.
    pvp_ClearData();
    m_localUnitId = Hero::getSingleton()->getID();

    // Without an attacker there is nobody to aim or to wait for, so the turn stays idle until the
    // server names the next unit.
    CFighter* attacker = getpvpBattleobj();
    if (!attacker)
        return;
    for (const __battleFighterInfo__& record : m_records) {
        if (CFighter* unit = unitOf(static_cast<int>(record.idRole)))
            unit->upHurStater();
    }
    faceOpponent(*attacker);
    attacker->showBubble();

    showTurnControls(isLocalAttacker());
    // An offline attacker gets 2 seconds plus randomBelow(2) before the owner's device ends the
    // turn for it; a draw of 1 makes that 3 seconds.
    if (standsInForAttacker())
        scheduleOnce(&PVPBattle::pvp_OfflineHuiheEnd, static_cast<float>(2 + randomBelow(2)));
    CMapMgr::getSingleton()->setMainTouchAction(true);

    // A pending current is used for one turn and then dropped. One with a strength below 1 is not
    // applied.
    if (m_pendingCurrent.waitsForTurn() && m_pendingCurrent.strength >= 1) {
        battle->setPvP_folwData(m_pendingCurrent.kind, m_pendingCurrent.strength);
        m_pendingCurrent = {};
    }
}

void PVPBattle::showTurnControls(bool ownTurn)
{
    BattleMge* battle = BattleMge::getSingleton();
    BattleUIMge* display = BattleUIMge::getSingleton();
    battle->setVnode(ownTurn);
    // The clock is stopped for both sides and then opened for the attacker alone, so it cannot run
    // on for a player who only watches.
    battle->openBattleTime(false);
    if (ownTurn) {
        display->showPvPPrepare();
        display->colsePvPWatTip();
        battle->openBattleTime(true);
    } else {
        display->ClosePvPPrepare();
        display->showPvPWatTip();
    }
}

void PVPBattle::showPvPplaypos()
{
    if (const CFighter* attacker = getpvpBattleobj())
        CMapMgr::getSingleton()->centerOn(attacker->getPosition());
}

void PVPBattle::glanceAt(const CFighter* unit)
{
    if (!unit)
        return;
    CMapMgr::getSingleton()->centerOn(unit->getPosition());
    scheduleOnce(&PVPBattle::showPvPplaypos, kGlanceSeconds);
}

// The end of a turn

/// The room's owner ends the turns of those who have gone offline.
bool PVPBattle::standsInForAttacker() const
{
    return hasPresence(getpvpBattleobj(), PvpPresence::Offline) &&
           hasPresence(unitOf(m_localUnitId), PvpPresence::RoomOwner);
}

void PVPBattle::pvp_OfflineHuiheEnd()
{
    GameNetSend::getInstance()->sendPvPAttackEnd();
}

void PVPBattle::pvp_1v1_BomAttackNextBattleObj()
{
    const int shooterId = m_turn.replayedShot.unitId;
    // An id of 0 means that no shot was replayed in this turn. The device that made the shot, or
    // that stands in for an offline attacker, tells the server that the attack is over; the others
    // only finish their replay.
    if (shooterId <= 0 || shooterId == m_localUnitId) {
        if ((shooterId == 0 && isLocalAttacker()) || standsInForAttacker())
            GameNetSend::getInstance()->sendPvPAttackEnd();
    } else if (m_turn.shotsLeft > 0) {
        // A triple shot starts at 3: the first two blasts leave 2 and 1 and return here, and the
        // third reaches 0 and lets the turn end.
        if (--m_turn.shotsLeft > 0)
            return log("m_pvp_skillhurtNum2  ==%d", m_turn.shotsLeft);
        log("m_pvp_skillhurtNum2<= 0");
    }
    setpvpMoveEnd();
}

void PVPBattle::setpvpMoveEnd()
{
    suspendPlayer();
    // The server may have answered while the shot was still under way, and then the turn passes at
    // once. Otherwise the answer is looked for every 0.2 seconds.
    if (m_turn.nextAttackerId != 0)
        pvp_1v1_CallNextBattleObj(0.0f);
    else
        schedule(&PVPBattle::pvp_1v1_updateBomAttackNextBattleObj, kPollInterval);
}

void PVPBattle::pvp_1v1_updateBomAttackNextBattleObj()
{
    if (m_turn.nextAttackerId > 0)
        pvp_1v1_CallNextBattleObj(0.0f);
}

void PVPBattle::pvp_1v1_CallNextBattleObj(Message* message)
{
    // With the attacker present, the id is only noted here; setpvpMoveEnd or its polling picks it
    // up when the attack has ended.
    m_turn.nextAttackerId = message->ReadInt();
    if (!m_active)
        return;
    // No shot or move of an absent attacker will end on this device and pass the turn.
    const CFighter* attacker = getpvpBattleobj();
    if (!attacker || hasPresence(attacker, PvpPresence::Offline) || m_turn.droppedAttackerId == m_attackerId)
        pvp_1v1_CallNextBattleObj(0.0f);
}

void PVPBattle::pvp_1v1_CallNextBattleObj(float)
{
    unschedule(&PVPBattle::pvp_1v1_updateBomAttackNextBattleObj);
    unschedule(&PVPBattle::pvp_OfflineHuiheEnd);
    // Done while m_attackerId still names the old attacker, because the lookup goes by that id.
    if (CFighter* attacker = getpvpBattleobj()) {
        attacker->addman();
        attacker->unShowBubble();
    }
    m_attackerId = m_turn.nextAttackerId;
    pvpBattlestepManagement(PvpStep::TurnBanner);
    // Reports that no hit has used must not supply the damage of the next turn.
    m_reportedHits.clear();
    m_reportedBlasts.clear();
}

void PVPBattle::pvp_1v1_EndAttack(CFighter*)
{
    // Here the turns alternate without waiting for the server. An attacker whose unit is gone has
    // lost, so the local player is defeated if the attacker was the local one and wins otherwise.
    if (!getpvpBattleobj())
        return setNextPvpAction(isLocalAttacker() ? PvpStep::Defeat : PvpStep::Victory);

    const int opponentId = getCampobjid(m_attackerId);
    // The other side is judged the same way: a missing or dead opponent means defeat only if it is
    // the local unit.
    if (const CFighter* opponent = unitOf(opponentId); !opponent || !opponent->isAlive())
        return setNextPvpAction(opponentId == m_localUnitId ? PvpStep::Defeat : PvpStep::Victory);

    m_attackerId = isLocalAttacker() ? opponentId : m_localUnitId;
    setNextPvpAction(PvpStep::TurnBanner);
}

void PVPBattle::pvp_playAttackTimeout()
{
    // Running out of time takes the same path as the button for the next turn, after a tip that
    // says why.
    BattleUIMge* display = BattleUIMge::getSingleton();
    display->showEffectTip(languageText("str6141"));
    display->on_pvp_NextBattleClicked();
}
