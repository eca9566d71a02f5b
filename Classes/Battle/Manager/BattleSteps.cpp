/*
 * Drives the battle as a chain of steps. BattlestepManagement carries out one step and, where that
 * takes time, notes the following one in m_progress.nextStep; a finished zoom or camera move then
 * calls setNextAction to go on. The opening leads by way of the start panel to the round banner,
 * and the end of the banner starts the turn of the unit in m_turn.actorId. startBattle splits this
 * into a player's and a monster's turn. Both zoom directions share m_zoom and stepZoom, and only
 * one of their timers may run at a time.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Core/Encoding.h"
#include "Engine/Script/Lua.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

constexpr int kTurnSeconds = 20;
constexpr float kZoomPerFrame = 0.02f;
constexpr float kZoomSettleSeconds = 0.03f;

} // namespace

void BattleMge::BattlestepManagement(int step)
{
    // Timers can still ask for a step after the battle is decided. Dropping it here keeps a battle
    // from ending twice.
    if (m_progress.isOver())
        return;

    // The next step is named before each step acts, since a zoom or a tip may be over at once.
    switch (step) {
    case BattleStep::SetUp:
        return setUpBattle();
    case BattleStep::Opening:
        m_progress.nextStep = BattleStep::StartPanel;
        return openBattle();
    case BattleStep::CameraToPlayer:
        m_progress.nextStep = BattleStep::RoundBanner;
        return moveMapToPos();
    case BattleStep::ZoomOutToPlayer:
        m_progress.nextStep = BattleStep::CameraToPlayer;
        return setZoomSuoPlay();
    case BattleStep::ReadyToFire:
        m_fireButton.ready = true;
        return;
    // No next step is named, because endshowHeroBattleNode asks for StartTurn directly.
    case BattleStep::RoundBanner:
    case BattleStep::RoundBannerAgain:
        return showHuiheNode();
    case BattleStep::StartTurn:
        return startBattle();
    case BattleStep::NewRound:
        m_progress.nextStep = BattleStep::RoundBanner;
        return setZoomSuoPlay();
    case BattleStep::Defeat:
        // The state changes before the result is shown, so steps that arrive during the delay of
        // the result window are ignored.
        m_progress.state = BattleState::Lost;
        return gameover();
    case BattleStep::Victory:
        m_progress.state = BattleState::Won;
        return gameTvictory();
    case BattleStep::MonsterAttack:
        return monsterAttack();
    case BattleStep::ZoomInToTurn:
        m_progress.nextStep = BattleStep::StartTurn;
        return setZoomFanPlay();
    case BattleStep::Expression:
        return setExpression();
    case BattleStep::Reenter:
        // The player already on the map is kept; only the interface and the round are set up
        // again. Side 0 lets moveToPosEnd hand the turn to the player afresh.
        prepareFirstRound();
        m_turn.side = 0;
        return BattlestepManagement(BattleStep::Opening);
    case BattleStep::StartPanel:
        m_progress.nextStep = BattleStep::RoundBanner;
        return BattleUIMge::getSingleton()->pvestatBattleNode();
    case BattleStep::Lesson1:
        return startLesson(BattleState::Lesson1);
    case BattleStep::Lesson2:
        return startLesson(BattleState::Lesson2);
    case BattleStep::Lesson3:
        // The third lesson begins with a full gauge. It starts even if there is no player to fill
        // it for.
        if (CFighter* player = getcurPlay())
            player->setSp(kFullSp);
        return startLesson(BattleState::Lesson3);
    }
}

void BattleMge::setNextAction()
{
    BattlestepManagement(m_progress.nextStep);
}

void BattleMge::setUpBattle()
{
    // Comes first, because giving the first turn needs the player on the map.
    createMapPlayobj();
    // Stays locked until startBattle opens a turn.
    m_turn.locked = true;
    tempClicked2();
    prepareFirstRound();
    if (const CFighter* player = getcurPlay())
        giveTurnTo(*player);
}

void BattleMge::tempClicked2()
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->setScale(layer->getMinScale());
}

void BattleMge::prepareFirstRound()
{
    createBattleUI();
    m_zoom.zoomedOut = false;
    m_progress.guided = false;
    lua::callGlobal("openBattleSkillWnd");
    m_progress.round = 1;
    showplaypos();
}

void BattleMge::giveTurnTo(const CFighter& unit)
{
    m_turn.side = unit.info().ucCamp;
    m_turn.actorId = unit.getId();
}

void BattleMge::openBattle()
{
    m_progress.state = BattleState::Playing;
    // setUpBattle has already put the map at its smallest scale. Marked as zoomed out, it lets the
    // next request to zoom out go straight on to the following step.
    m_zoom.zoomedOut = true;
    m_turn.moveMode = false;
    m_turn.skillUsed = false;
    // Counts as fired until startPlayerTurn clears the flag for the first real turn.
    m_aim.fired = true;
    m_torpedoId = 0;
    PVPBattle::getSingleton()->initPrepareinfo();

    CMapMgr* map = CMapMgr::getSingleton();
    // The length is taken from the decoded text, since a single character outside ASCII can fill
    // several bytes. Shorter names and room battles get the story tips instead.
    if (decodeText(map->mapName().str()).size() >= 2 && !map->flags().roomPvp)
        BattleUIMge::getSingleton()->showBattleTip(map->mapName().getData(), nullptr, nullptr, nullptr, true, 0.8f);
    else
        showStoryTips();

    m_hints = {};
    // A hero of level 1 plays without the countdown.
    m_countdown.enabled = Hero::getSingleton()->getLeval() > 1;
    ItemProcessor::getSingleton()->_UseItemInfo();
}

void BattleMge::startLesson(int state)
{
    m_progress.state = state;
    m_progress.guided = true;
    // Once zoomed out, the lesson goes on like a normal round: camera to the player, then the
    // banner, then the turn.
    m_progress.nextStep = BattleStep::CameraToPlayer;
    setZoomSuoPlay();
}

void BattleMge::moveMapToPos()
{
    moveToPosEnd(getcurPlay());
}

void BattleMge::moveToPosEnd(CFighter* unit)
{
    // Without a unit no further step is asked for from here.
    if (!unit)
        return;
    CMapMgr::getSingleton()->centerOn(unit->getPosition());
    // Side 0 means that nobody holds the turn yet, so the unit takes it and the noted step
    // follows. On the monsters' side only the banner is shown again, and on another side the
    // camera move is all that happens.
    if (m_turn.side == 0) {
        giveTurnTo(*unit);
        setNextAction();
    } else if (m_turn.side == BattleTurn::kMonsterSide) {
        BattlestepManagement(BattleStep::RoundBannerAgain);
    }
}

void BattleMge::showHuiheNode()
{
    const std::string text = languageText("str1002") + std::to_string(m_progress.round) + languageText("str1003");
    KXLabel* banner = hud::addLabel(hud::gameRoot(), text.c_str(), 30,
                                    {.at = hud::windowSize().center(), .anchor = hud::kCentre, .scale = 0.01f});
    if (!banner)
        return;
    if (getcurIsHeroplayAttack())
        hud::addSkeleton(banner, "object_1033", "object_1033_03", {.at = {banner->getContentSize().width / 2, -60}});
    // The label starts at scale 0.01, so scaling by 100 brings it to full size in 0.1 seconds. It
    // then stays for 2.5 seconds before the turn starts.
    hud::run(banner, {act::scaleBy(0.1f, 100), act::delay(2.5f), act::call(this, &BattleMge::endshowHeroBattleNode)});
}

void BattleMge::endshowHeroBattleNode(Node* banner)
{
    banner->removeFromParentAndCleanup();
    BattlestepManagement(BattleStep::StartTurn);
}

void BattleMge::startBattle()
{
    upMapobjFlow(nullptr);
    m_turn.locked = false;
    m_turn.betweenRounds = false;
    // The lock is already off here, even if the actor has gone and no turn begins.
    CFighter* actor = getcurBattlePlay(m_turn.actorId);
    if (!actor)
        return;
    actor->showBubble();
    actor->setShowHeader(true);
    if (getcurIsHeroplayAttack())
        startPlayerTurn(*actor);
    else
        startMonsterTurn(*actor);
}

void BattleMge::startMonsterTurn(CFighter& monster)
{
    const CFighter* player = getcurPlay();
    // A monster has nobody to attack once the player is dead or gone, so its turn becomes the
    // defeat.
    if (!player || !player->isAlive())
        return BattlestepManagement(BattleStep::Defeat);
    setVnode(false);
    if (!m_progress.guided)
        openBattleTime(false);
    monster.setMoveTopos(m_turn.playerId, 1);
}

void BattleMge::startPlayerTurn(CFighter& player)
{
    CMapMgr* map = CMapMgr::getSingleton();
    BattleUIMge* hud = BattleUIMge::getSingleton();
    map->centerOn(player.getPosition());
    UpdatefolwData();
    updateMoveBoxobj();
    faceMonsters(player);

    m_aim.fired = false;
    m_countdown.seconds = kTurnSeconds;
    m_countdown.timedOut = false;
    hud->showPvPPrepare();
    if (!map->flags().roomPvp)
        hud->setCloseButAutoAttack();
    // Under automatic attack the panel stays down, as the player has nothing to choose.
    if (!m_aim.autoAttack)
        setVnode(true);

    UpdateMoshuiobj();
    crareUseMapitem();
    playAutoattackStat();
    hud->statBz();
    // Guided battles run without the clock. The first two lessons show their guidance here, while
    // the third does not.
    if (!m_progress.guided)
        openBattleTime(true);
    else if (m_progress.state != BattleState::Lesson3)
        hud->NoviceLevelMag(m_progress.state);

    // Uses the indicator only if there already is one; asking for the ordinary singleton could
    // create it.
    if (MonsterPosFace* indicator = MonsterPosFace::existingSingleton())
        indicator->showMonsterPosition();
    if (map->getMapSi())
        hud->setLevel2Creat();
    player.upHurStater();
    // Energy is refilled at each turn of the player, before setHeroMana is called, so that the
    // call meets the full value.
    player.info().nCurrMana = kFullEnergy;
    player.setHeroMana();
    upetBattleobj();
}

void BattleMge::setZoomSuoPlay()
{
    const ZRMainScene* layer = getRunningMainScene();
    if (layer && !m_zoom.zoomedOut) {
        // The flag changes when the zoom starts, not when it ends. The opposite timer is stopped
        // first, or the two would pull the scale both ways.
        m_zoom = {layer->getScale(), true};
        unschedule(&BattleMge::updatezoomCurMapobjPos);
        schedule(&BattleMge::updatezoomMapobj);
    } else if (!isScheduled(&BattleMge::updatezoomMapobj)) {
        // A zoom that is still under way runs the next step itself.
        setNextAction();
    }
}

void BattleMge::setPlayattackZoomSuoPlay()
{
    if (!getRunningMainScene())
        return;
    // BattlestepManagement has no case for None, so the battle stands still after this zoom until
    // something else asks for a step.
    m_progress.nextStep = BattleStep::None;
    setZoomSuoPlay();
}

void BattleMge::setZoomFanPlay()
{
    const ZRMainScene* layer = getRunningMainScene();
    if (layer && m_zoom.zoomedOut) {
        m_zoom = {layer->getMinScale(), false};
        unschedule(&BattleMge::updatezoomMapobj);
        schedule(&BattleMge::updatezoomCurMapobjPos);
        return;
    }
    // Already zoomed in, or no scene to zoom: firing is allowed and the next step follows at once.
    m_fireButton.ready = true;
    setNextAction();
}

void BattleMge::updatezoomMapobj()
{
    const ZRMainScene* layer = getRunningMainScene();
    // Without a scene the current scale serves as the limit. One step down from 0.8 gives 0.78,
    // which is past it, so the zoom ends on its first frame and the chain does not hang.
    stepZoom(-kZoomPerFrame, layer ? layer->getMinScale() : m_zoom.scale, &BattleMge::updatezoomMapobj);
}

void BattleMge::updatezoomCurMapobjPos()
{
    const ZRMainScene* layer = getRunningMainScene();
    stepZoom(kZoomPerFrame, layer ? layer->getMaxScale() : m_zoom.scale, &BattleMge::updatezoomCurMapobjPos);
}

void BattleMge::stepZoom(float step, float limit, Selector timer)
{
    m_zoom.scale += step;
    // The scale seldom meets the limit exactly. Going from 1.0 down to 0.75, the twelfth frame
    // gives 0.76 and the thirteenth 0.74, which counts as arrived and is shown as 0.75.
    const bool arrived = step < 0 ? m_zoom.scale <= limit : m_zoom.scale >= limit;
    CMapMgr::getSingleton()->mapScale(arrived ? limit : m_zoom.scale, CMapMgr::ScaleMode::Settle, kZoomSettleSeconds);
    if (arrived) {
        // The timer must stop before the next step runs. setZoomSuoPlay checks whether it is
        // scheduled and would otherwise take the zoom for unfinished and not go on.
        unschedule(timer);
        setNextAction();
    }
}
