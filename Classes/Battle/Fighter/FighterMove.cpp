/*
 * Walks a unit across the map and keeps the HUD, the camera and the other side of a match in step
 * with it. moveToPosition starts a walk, the scheduled moveUpdate takes one step a frame through
 * takeMoveStep, and sotpPlayMove ends it and, once the energy is gone, the turn as well. m_move
 * holds the target, the heading and the time since the last report. Moves received in a match and
 * the tutorial's scripted walks go through the action queue instead.
 */
#include "Battle/Fighter/CFighter.h"

#include "App/Support/PlaneGeometry.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "KX/KXMainScene.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

/// Each step takes one frame and one point of energy.
constexpr int kStepLength = 4;
// Wider than one step of 4, so a walk cannot step over its target and go on. The heading is cut to
// a whole number and may miss the exact point by a little.
constexpr int kCloseEnough = 19;
constexpr float kReportInterval = 0.15f;

} // namespace

void CFighter::moveToPosition(Point touch)
{
    if (m_move.forced)
        return;
    setPlayArmatureAction(Pose::Move);
    const Point target = CMapMgr::getSingleton()->upPosToMapObjPos(touch);
    m_move = {.target = target, .angle = static_cast<int>(getAngle(getPosition(), target))};
    schedule(&CFighter::moveUpdate);
    setDirection(facingTowards(getPosition(), target));
    reportPosition();
    drawnode();
}

void CFighter::moveUpdate(float elapsed)
{
    if (!takeMoveStep())
        return sotpPlayMove();

    m_move.secondsSinceReport += elapsed;
    if (m_move.secondsSinceReport >= kReportInterval)
        reportPosition();
    setHeroMana();
    OnMovePaoPao(m_facing);
    MonsterPosFace::GetInstance()->moveMonsterPosition();
    CMapMgr::getSingleton()->centerOn(getPosition());
    BattleMge::getSingleton()->getGoldattackobj(this);
}

// Pays for the step before trying it, so a blocked step costs a point too and the last point buys
// no movement: 5 points give 4 steps, or 16 units.
bool CFighter::takeMoveStep()
{
    if (!getMainScene() || wholeDistance(getPosition(), m_move.target) <= kCloseEnough)
        return false;
    m_info.nCurrMana = std::max(m_info.nCurrMana - 1, 0);
    if (m_info.nCurrMana == 0)
        return false;

    // Only the terrain stops the player; units and map objects do not.
    const Point next = getAnglePoint(m_move.angle, kStepLength, getPosition());
    if (getMainScene()->isPassMaskPos(next))
        return false;
    setPosition(next);
    return true;
}

void CFighter::sotpPlayMove()
{
    unschedule(&CFighter::moveUpdate);
    // A replayed unit ends exactly on the last received point, which pvp_moveToPosition left in
    // m_move.
    if (PVPBattle::isReplaying())
        setPosition(m_move.target);
    else
        stand();
    reportPosition();
    if (PVPBattle::isOwnTurn())
        EndMovePaoPao();
    if (m_info.nCurrMana > 0)
        return;

    BattleMge* battle = BattleMge::getSingleton();
    const int state = battle->progress().state;
    if (state >= BattleState::Lesson2 && state < BattleState::Lesson3)
        battle->onNextTimeClicked();
    else if (PVPBattle::isOwnTurn())
        BattleUIMge::getSingleton()->on_pvp_NextBattleClicked();
    else
        battle->endCurBallte(this);
}

void CFighter::onMoveCollisionEnd()
{
    m_move.forced = false;
    stand();
    reportPosition();
}

void CFighter::reportPosition()
{
    m_move.secondsSinceReport = 0;
    if (PVPBattle::isOwnTurn()) {
        PVPBattle::getSingleton()->pvp_sendMoveData(static_cast<int>(getPosition().x),
                                                    static_cast<int>(getPosition().y), static_cast<int>(m_facing));
    }
}

void CFighter::stand()
{
    setPlayArmatureAction(Pose::Stand);
}

// The 0.1 seconds are shorter than the 0.15 between reports, so the queue can finish one move
// before the next arrives.
void CFighter::pvp_moveToPosition(Point point)
{
    m_move.target = point;
    setDirection(facingTowards(getPosition(), point));
    OnMovePaoPao(m_facing);
    queueMove(0.1f, point);
}

void CFighter::setNovicebattleMoveAction(Point point, float seconds)
{
    stand();
    queueMove(seconds, point);
    queueCall(&CFighter::onNovicebattleMoveActionEnd);
}

// Both points are worked out from where the unit stands while the moves are being queued: from
// (100, 500) it goes to (452, 500) and then to (452, 276).
void CFighter::setNovicebattleBossMoveAction()
{
    setIsMapCenter(true);
    queueDelay(0.8f);
    queueCall(&CFighter::onNoviceBossMoveAction1);
    queueMove(1.8f, getPosition() + Point(352, 0));
    queueMove(0.9f, getPosition() + Point(352, -224));
    queueCall(&CFighter::onNoviceBossMoveActionEnd);
}

void CFighter::onNoviceBossMoveAction1()
{
    stand();
    setDirection(Facing::Right);
}

void CFighter::onNoviceBossMoveActionEnd()
{
    setDirection(Facing::Left);
    setIsMapCenter(false);
    Novicebattle::getSingleton()->MonsterBossMoveEnd();
}
