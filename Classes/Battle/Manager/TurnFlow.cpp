/*
 * Carries a battle from the end of one attack to the start of the next. Attacks, burns, the
 * countdown and skipped monsters report to endCurBallte, which settles on a result, a guided step
 * or the next turn. After the player, passTurnOn gives the monsters their turns one by one and
 * notes them in m_turn.acted; when no monster is left to act, beginRound returns the turn to the
 * player. m_turn.actorId names the acting unit and is what late reports are checked against. In a
 * networked match PVPBattle takes over these decisions.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/Audio.h"
#include "Battle/Fighter/Actions/CNBActionCallFunc.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Engine/Script/Lua.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

#include <string>
#include <utility>

namespace {

constexpr int kWarningSeconds = 5;

} // namespace

void BattleMge::endCurBallte(CFighter* unit)
{
    if (PVPBattle::isMatchRunning())
        return PVPBattle::getSingleton()->pvp_1v1_EndAttack(unit);

    // One attack can report its end several times: through its blasts, a freeze, a burn or a death. Only the first
    // report finds its unit still acting.
    const CFighter* actor = getcurBattlePlay(m_turn.actorId);
    const bool actorLives = actor && actor->isAlive();
    // If unit 9 is acting and alive, a report for unit 7 only leads to a check for a result. A
    // dead or missing actor lets any report through, since the turn would otherwise never end.
    if (m_turn.betweenRounds || (unit && unit != actor && actorLives)) {
        declareOutcome();
        return;
    }

    m_turn.locked = false;
    const bool playersTurn = getcurIsHeroplayAttack();
    // Only the player's turn is judged here. After a monster's turn, passTurnOn notices that no
    // monsters are left and beginRound that the player is dead.
    if (playersTurn && declareOutcome())
        return;
    // Comes after the check for a result, so a last shot that kills the last monster wins the
    // battle instead of losing it.
    if (playersTurn && isOutOfShots())
        return BattlestepManagement(BattleStep::Defeat);

    tidyAfterTurn();
    // The guided shots leave the usual order of turns here, and no unit gets the next turn before
    // the scene has played.
    if (m_progress.nextStep == GuidedStep::AwaitFirstShot)
        return BattlelevelManagement(GuidedStep::MonsterTaunts);
    if (m_progress.nextStep == GuidedStep::AwaitLastShot)
        return BattlelevelManagement(GuidedStep::MonsterSinks);
    // Without a unit, and with the actor still alive, the report only tidies up. The turn stays
    // where it is.
    if (!unit && actorLives)
        return;

    if (unit)
        unit->setShowHeader(false);
    if (playersTurn)
        endPlayerTurn();
    else
        passTurnOn();
}

/// True when the battle is lost or won.
bool BattleMge::declareOutcome()
{
    // The player is looked at first, so a blast that kills both sides counts as a defeat.
    const CFighter* player = getcurPlay();
    if (!player || !player->isAlive())
        BattlestepManagement(BattleStep::Defeat);
    else if (getmonsterSize() == 0)
        BattlestepManagement(BattleStep::Victory);
    else
        return false;
    return true;
}

void BattleMge::tidyAfterTurn()
{
    if (CFighter* player = getcurPlay()) {
        player->unShowMoveTip();
        engine::lua::callGlobal("unShowMoveTip");
        player->EndMovePaoPao();
    }
    m_turn.moveMode = false;
    delAllAttackSkillobj();
}

void BattleMge::endPlayerTurn()
{
    // A turn without a shot leaves its countdown up, and the next turn would then switch it off instead of on.
    openBattleTime(false);
    m_zoom.zoomedOut = false;
    m_turn.side = BattleTurn::kMonsterSide;
    setPlayattackZoomSuoPlay();
    // In the second guided level the monsters get no turn; the script goes straight back to its
    // lesson.
    if (m_progress.nextStep == GuidedStep::EditorShot)
        return BattlelevelManagement(GuidedStep::EditorGuide);
    // Emptied once per round, just before the monsters' phase, so that each of them can act again.
    m_turn.acted.clear();
    passTurnOn();
}

/// To the next monster, or after the last one to a new round.
void BattleMge::passTurnOn()
{
    if (getmonsterSize() == 0)
        return BattlestepManagement(BattleStep::Victory);
    CFighter* monster = getBattleobj();
    if (!monster)
        return beginRound();

    // Set before the sheep case below. endCurBallte compares its unit with this id and would
    // otherwise take the report for a late one.
    m_turn.actorId = monster->getId();
    m_turn.acted.push_back(monster->getId());
    // A sheep loses its turn at once. endCurBallte comes back to passTurnOn, so several sheep in a
    // row are skipped by nested calls, and each must already be in the acted list.
    if (monster->itemEffect() == ItemEffect::Sheep)
        endCurBallte(monster);
    else
        BattlestepManagement(BattleStep::StartTurn);
}

void BattleMge::beginRound()
{
    CFighter* player = getcurPlay();
    if (!player || !player->isAlive())
        return BattlestepManagement(BattleStep::Defeat);

    ++m_progress.round;
    giveTurnTo(*player);
    // While this is set, endCurBallte only checks for a result, so an effect that finishes between
    // two rounds can't use up the player's new turn.
    m_turn.betweenRounds = true;
    player->info().nCurrMana = kFullEnergy;
    CMapMgr::getSingleton()->centerOn(player->getPosition());
    BattlestepManagement(BattleStep::NewRound);
}

void BattleMge::endCurBallteUpTime()
{
    unschedule(&BattleMge::endCurBallteUpTime);
    endCurBallte(getcurBattlePlay(m_turn.actorId));
}

void BattleMge::monsterAttack()
{
    if (const CFighter* actor = getcurBattlePlay(m_turn.actorId)) {
        CMapMgr::getSingleton()->centerOn(actor->getPosition());
        return BattlestepManagement(BattleStep::StartTurn);
    }
    CFighter* player = getcurPlay();
    if (!player)
        return BattlestepManagement(BattleStep::Defeat);
    // The acting unit is gone, so its turn is ended through another unit of the side to move.
    // endCurBallte accepts that because it finds no living actor. If the monsters' side has nobody
    // left, the battle is won.
    if (CFighter* unit = m_turn.side == player->info().ucCamp ? player : firstLivingMonster())
        endCurBallte(unit);
    else
        BattlestepManagement(BattleStep::Victory);
}

void BattleMge::setExpression()
{
    if (CFighter* actor = getcurBattlePlay(m_turn.actorId))
        actor->setExpression();
    else
        endCurBallte(nullptr);
}

void BattleMge::delBurnNum()
{
    // Only the last effect ends the turn: with three pending, the first two calls return here and
    // the third goes on.
    if (--m_pendingEffects.count > 0)
        return;
    // The record is emptied before the turn ends, because the next turn may start effects of its
    // own and must count them from zero.
    const int unitId = std::exchange(m_pendingEffects, {}).unitId;
    if (unitId == 0)
        return;
    // The other players learn of a turn's end only through the server.
    if (PVPBattle::isMatchRunning())
        PVPBattle::getSingleton()->pvp_1v1_BomAttackNextBattleObj();
    else
        endCurBallte(getcurBattlePlay(unitId));
}

void BattleMge::upBattleTime()
{
    KXNode* root = hud::gameRoot();
    if (!root || !m_countdown.enabled)
        return;
    // Tested before the label is counted down, so 0 stays on display for one interval and the time
    // runs out at the tick after it.
    if (m_countdown.seconds <= 0)
        return timeOut();
    if (!getcurPlay())
        return unschedule(&BattleMge::upBattleTime);

    auto* label = hud::findAs<KXLabel>(root, {BattleTag::Countdown, TurnCountdown::kLabelTag});
    // Without a label the seconds aren't counted down either, so the time stands still until the
    // label is back.
    if (!label)
        return;
    label->setText(std::to_string(--m_countdown.seconds).c_str());
    // The sound plays at 5, 4, 3, 2, 1 and also at 0, since the number has already been lowered.
    if (m_countdown.seconds <= kWarningSeconds) {
        playEffectMusic("countdown_01.mp3");
        openWinNumTime();
    }
}

void BattleMge::timeOut()
{
    m_countdown.timedOut = true;
    if (PVPBattle::isMatchRunning()) {
        PVPBattle::getSingleton()->pvp_playAttackTimeout();
    } else {
        // onNextTimeClicked ends the turn itself besides leaving the move mode, so only one of
        // these two calls may run.
        if (m_turn.moveMode)
            onNextTimeClicked();
        else
            endCurBallte(getcurPlay());
        BattleUIMge::getSingleton()->ClosePvPPrepare();
        setVnode(false);
    }
    hud::removeChildren(hud::gameRoot(), {BattleTag::Countdown});
    unschedule(&BattleMge::upBattleTime);
}

void BattleMge::onNextTimeClicked()
{
    constexpr int kMovedState = BattleState::Lesson2 + 2;
    if (m_progress.guided && m_progress.state == kMovedState) {
        m_progress.guided = false;
        // Raises the state from Lesson2 + 2 to Lesson2 + 3 and reports the new value. The flag is
        // cleared first, so a later click skips this block.
        BattleUIMge::getSingleton()->NoviceLevelMag(++m_progress.state);
    }

    endCurBallte(getcurPlay());
    m_turn.moveMode = false;
    MonsterPosFace::GetInstance()->unShowMonsterPosition();
    engine::lua::callGlobal("unShowMoveTip");
    // Looked up only now, because ending the turn can also end the battle.
    if (CFighter* player = getcurPlay(); player && player->isPlayer()) {
        player->unShowMoveTip();
        player->EndMovePaoPao();
        faceMonsters(*player);
    }
}

void BattleMge::attackMoveTpPos()
{
    CFighter* actor = getcurBattlePlay(m_turn.actorId);
    if (!actor)
        return;
    const CMapMgr* map = CMapMgr::getSingleton();
    actor->queueMove(1, map->upPosToMapObjPos(map->tapPoint()));
    actor->addAction(CNBActionCallFunc::create(this, &BattleMge::endattackMoveTpPos));
}

void BattleMge::getMonsterPositionInfo(std::vector<__MonsterPos__>& positions) const
{
    const bool roomPvp = CMapMgr::getSingleton()->flags().roomPvp;
    for (const CFighter* monster : unitsOnMap(UnitType::Monster)) {
        // In a room match the monsters all share one icon. Otherwise the name comes from the unit,
        // so a strPosFace of "wolf" gives "item/wolf.pn".
        const KXString icon = roomPvp ? KXString("item/laoda.pn") : "item/" + monster->info().strPosFace + ".pn";
        positions.push_back({monster->getPosition(), icon, monster->getId()});
    }
}
