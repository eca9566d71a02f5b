/*
 * Turns touches into a shot: a press near the submarine begins a pull, moving the finger sets
 * direction and power, and the release fires, takes the pull back or lets the turn run out. While
 * a novice or profit battle runs, the touches are handed to it instead. The pull lives in m_aim,
 * where pulling links the three touch methods and fired bars a second shot. playAutoattackStat
 * reaches the same fire method without a touch.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/Audio.h"
#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Engine/Core/Clock.h"
#include "UI/Controls/DrawBzNode.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// How far beside the submarine a pull may begin.
constexpr float kGripMargin = 60;
/// A shorter pull is taken back.
constexpr float kLeastPull = 20;
/// A pull that is over this fast is a flick, which fires with about half the power however long it was.
constexpr int kFlickMs = 49;

void setAimingTouch(bool aiming)
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->setAimingTouch(aiming);
}

/// Takes away the shade that lies on the background during a pull.
void clearShade()
{
    CMapMgr::getSingleton()->setBackImgColos(255, 0);
}

} // namespace

void BattleMge::clickToPoint(Point point)
{
    if (Novicebattle::isRunning())
        return Novicebattle::getSingleton()->clickToPoint(point);
    if (Profitbattle::isRunning())
        return Profitbattle::getSingleton()->clickToPoint(point);

    // A second finger must not take a pull away from the first.
    if (const ZRMainScene* layer = getRunningMainScene(); m_aim.pulling && layer && layer->isAimingTouch())
        return;
    // Kept for the release, which tells a flick from a pull by the time passed since.
    m_aim.pressMs = gameClock::milliseconds();
    // Cleared before the checks, so that a press which is refused leaves no old pull behind for
    // the move and release to work on.
    m_aim.pulling = false;
    CFighter* player = getcurPlay();
    if (!player || !mayTakeTouch())
        return;

    const CMapMgr* map = CMapMgr::getSingleton();
    const Point mapPoint = map->upPosToMapObjPos(point);
    // In move mode a press sends the submarine to the point and never starts a pull.
    if (m_turn.moveMode) {
        BattleUIMge::getSingleton()->showTouchPos(map->getPosToMapObjPos(mapPoint));
        player->moveToPosition(point);
    } else if (m_progress.state != BattleState::Lesson1 && !m_turn.locked &&
               player->isWithinGrip(mapPoint, kGripMargin)) {
        beginPull(*player, point);
    }
}

bool BattleMge::mayTakeTouch() const
{
    // In a match the turn alone decides; the flags below are not looked at.
    if (PVPBattle::isMatchRunning())
        return PVPBattle::isOwnTurn();
    return getcurIsHeroplayAttack() && !m_aim.fired && !m_turn.betweenRounds && !m_progress.isOver();
}

void BattleMge::beginPull(CFighter& player, Point point)
{
    m_aim.pulling = true;
    m_aim.pullSoundPlayed = false;
    m_aim.pressPoint = point;
    // The first move is measured from the press itself.
    m_aim.lastPoint = point;
    m_aim.power = 0;
    setAimingTouch(true);

    BattleUIMge::getSingleton()->createXuli();
    setVnode(false);
    // The countdown rests during a pull. With no time left its tick stays scheduled, because
    // TouchEndMapToPoint leaves the end of the turn to it.
    if (m_countdown.seconds > 0)
        unschedule(&BattleMge::upBattleTime);
    unschedule(&BattleMge::upNoviceBattleTime);
    BattleUIMge::getSingleton()->delplayImg();
    player.setPlayArmatureAction(Pose::ChargeLow);
    player.GanEffectActionShow(false);
}

void BattleMge::TouchMoveAtMapToPoint(Point point)
{
    if (Novicebattle::isRunning())
        return Novicebattle::getSingleton()->TouchMoveAtMapToPoint(point);
    if (Profitbattle::isRunning())
        return Profitbattle::getSingleton()->TouchMoveAtMapToPoint(point);
    CFighter* player = m_aim.pulling ? getcurPlay() : nullptr;
    if (!player)
        return;

    // The submarine faces away from the finger, like a catapult.
    const Facing facing = facingTowards(point, m_aim.pressPoint);
    if (facing != player->getDirection())
        player->setDirection(facing);
    player->drawnode();

    // Only the way since the last move counts, and only sideways. With a facing sign of 1, going
    // from x 200 to 185 adds 15, and going back takes it off again.
    const float pulled = (std::exchange(m_aim.lastPoint, point).x - point.x) * facingSign(facing);
    // Fractions of each step are dropped, so 4.8 adds 4. The sum stays between 0 and kFullPull.
    m_aim.power = std::clamp(m_aim.power + std::trunc(pulled), 0.0f, kFullPull);
    // The flag is touched only once there is power, so the sound plays once a pull, at its first
    // real movement.
    if (m_aim.power > 0 && !std::exchange(m_aim.pullSoundPlayed, true))
        playEffectMusic("zhuangtian.mp3");

    m_hints.hasAimed = true;
    BattleUIMge::getSingleton()->updateXuli(m_aim.power);
    CMapMgr::getSingleton()->setBackImgColos(0, 80 + static_cast<int>(m_aim.power / kFullPull));
    player->setPlayArmatureAction(chargePose(m_aim.power));
}

void BattleMge::TouchEndMapToPoint(Point point)
{
    if (Novicebattle::isRunning())
        return Novicebattle::getSingleton()->TouchEndMapToPoint(point);
    if (Profitbattle::isRunning())
        return Profitbattle::getSingleton()->TouchEndMapToPoint(point);
    // A release without a pull, such as after a refused press, ends here.
    if (!std::exchange(m_aim.pulling, false))
        return;

    BattleUIMge::getSingleton()->colseXuli();
    clearShade();
    // Reset here, so each way out below leaves no power behind; the value itself is still needed.
    const float power = std::exchange(m_aim.power, 0);
    CFighter* player = getcurPlay();
    if (!player)
        return;

    if (m_countdown.seconds <= 0) {
        // The countdown's next tick ends the turn, unless it has done so already.
        m_turn.locked = true;
        player->setPlayArmatureAction(Pose::Stand);
        setVnode(false);
        CMapMgr::getSingleton()->centerOn(player->getPosition());
    } else if (power < kLeastPull) {
        cancelPull(*player);
    } else {
        // Tested after the least pull, so even a flick has to cover 20 to fire.
        const bool isFlick = gameClock::milliseconds() - m_aim.pressMs <= kFlickMs;
        fire(*player, (isFlick ? static_cast<float>(90 + randomBelow(10)) : power) / kFullPull);
    }
}

// Undoes what beginPull changed on the player and starts the countdown again with one tick a
// second.
void BattleMge::cancelPull(CFighter& player)
{
    setVnode(true);
    player.setPlayArmatureAction(Pose::Stand);
    player.GanEffectActionShow(true);
    setsotpBattleTime(false);
    schedule(&BattleMge::upBattleTime, 1);
}

void BattleMge::fire(CFighter& player, float power)
{
    // Set before the rest, so that mayTakeTouch outside a match and playAutoattackStat refuse
    // another shot from here on.
    m_aim.fired = true;
    m_aim.pulling = false;
    m_turn.locked = true;
    setAimingTouch(false);
    stopChargeSound();

    BattleUIMge* display = BattleUIMge::getSingleton();
    display->ClosePvPPrepare();
    display->stopBz();
    if (DrawBzNode* editor = display->getbattleBzNodeUI())
        editor->setSecondFraction(0);
    player.unShowBubble();

    const auto [p1, p2, p3] = getBznum();
    // Only the heights of the three points matter for the shot. They are handed over before the
    // target and the power, which is a fraction of the full pull.
    player.setBZoffsetPosY(p1.y, p2.y, p3.y);
    player.setMoveTopos(kFreeShotTarget, power);
}

std::array<Point, 3> BattleMge::getBznum() const
{
    const DrawBzNode* editor = BattleUIMge::getSingleton()->getbattleBzNodeUI();
    // Without an editor or a player, and during the editor's guide, default points are returned.
    if (!editor || !getcurPlay() || m_progress.nextStep == GuidedStep::EditorGuide)
        return {};
    return {editor->getBZPos(2), editor->getBZPos(3), editor->getBZPos(4)};
}

void BattleMge::playAutoattackStat()
{
    CFighter* player = getcurPlay();
    if (!m_aim.autoAttack || !player || !getcurIsHeroplayAttack() || m_aim.fired)
        return;

    // Stays 0 if no target is found or the reach is 0; the shot is then fired with no power.
    long percent = 0;
    for (const AutoAim& aim : CMapMgr::getSingleton()->mapTemplate().autoAims) {
        const CFighter* target = aim.typeId > 0 ? getcurTypeBattlePlay(aim.typeId) : nullptr;
        if (!target)
            continue;
        // The first entry whose target is present decides; later ones are ignored.
        BattleUIMge::getSingleton()->updateBzData(aim.heights[0], aim.heights[1], aim.heights[2]);
        player->drawnode();
        // Multiplied before dividing, as whole numbers would otherwise give 0 for targets within
        // reach. A distance of 300 with a reach of 400 gives 75, so a power of 0.75; 500 gives
        // 125, which is cut to 100 below.
        if (player->getskillDist() > 0)
            percent = 100L * wholeDistance(player->getPosition(), target->getPosition()) / player->getskillDist();
        break;
    }
    fire(*player, static_cast<float>(std::min(percent, 100L)) / 100);
}

void BattleMge::onEndMoveClicked()
{
    CFighter* player = getcurPlay();
    if (!player)
        return;
    player->EndMovePaoPao();
    player->setPlayArmatureAction(Pose::Stand);
    player->setIsMapCenter(false);
    player->setMoving(false);
    if (m_progress.nextStep == GuidedStep::MoveGuide && player->info().nCurrMana <= 0) {
        // Moved on before the call, so that a further click does not enter this step again.
        m_progress.nextStep = GuidedStep::AwaitLastShot;
        LevelAction_7_2();
    }
}
