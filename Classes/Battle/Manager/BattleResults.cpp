/*
 * Ends a battle in defeat or victory and brings it back when the player goes on. gameover and
 * gameTvictory show the outcome on the map, then schedule a second method that rates the battle
 * and either reports to the server or opens a script window. setPlayLevel reads the player from
 * the map, so the second methods call it before they release the map. The two Copy_ methods return
 * to play through resumeBattle, with one more shot or a new player unit.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/Audio.h"
#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "UI/Core/KXNode.h"
#include "UI/Tips/TipFunctions.h"
#include "World/CMapMgr.h"
#include "World/CMonsterMgr.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kDefeatWindowDelay = 2.01f;
constexpr float kVictoryWindowDelay = 1.01f;
/// How long a room battle waits for its reward before it is left without.
constexpr float kRewardPatience = 20;

void showResultCover(bool show)
{
    KXNode* root = CMapMgr::getSingleton()->getUIRoot();
    if (Node* cover = root ? root->getChildByTag(BattleTag::ResultCover) : nullptr)
        cover->setVisible(show);
}

void celebrate(CFighter& winner)
{
    CMapMgr::getSingleton()->centerOn(winner.getPosition());
    winner.setPlayArmatureAction(Pose::Win);
}

} // namespace

bool BattleMge::isOutOfShots() const
{
    return Hero::getSingleton()->isOutOfShots();
}

void BattleMge::showBombLimit()
{
    BattleUIMge::getSingleton()->UpdateTotalBomb();
}

void BattleMge::setPlayLevel(int stars)
{
    __battleItemRewardInfo__& reward = m_result.reward;
    reward.maplevel = 1;
    const CFighter* player = getcurPlay();
    // Without a player there is nothing to rate: the level becomes 0 and the drop info keeps its
    // earlier content.
    if (!player) {
        reward.level = 0;
        return;
    }
    // kRateStars asks for a level worked out from life, rounds and pickups. Another value is taken
    // as the level itself, with life counted as 100 percent.
    if (stars == kRateStars) {
        reward.rnum = lifePercent(player->info().nCurrLife, player->info().nMaxLife);
        reward.level = starsFor({reward.rnum, m_progress.round, m_result.pickupsPlaced, m_result.pickupsCollected});
    } else {
        reward.rnum = 100;
        reward.level = stars;
    }
    // The drop depends on the level, so it is looked up after the level is settled.
    reward.info = ItemProcessor::getMapDropItemInfo(static_cast<unsigned>(reward.mapid), reward.level);
}

void BattleMge::remove_Battleobj(CFighter* unit)
{
    CMonsterMgr::getSingleton()->remove_Monster(unit->getId());
    // Only the removal of the last monster rates the battle; until then the method just shortens
    // the list.
    if (!CMonsterMgr::getSingleton()->monsters().empty())
        return;
    setPlayLevel(m_progress.nextStep == GuidedStep::EditorShot ? kFullStars : kRateStars);
    openBattleTime(false);
}

void BattleMge::gameover()
{
    showResultCover(true);
    // The last actor is honoured only if it is a monster. After a defeat in the player's own turn
    // nobody celebrates.
    if (CFighter* actor = getcurBattlePlay(m_turn.actorId); actor && actor->isMonster())
        celebrate(*actor);
    MonsterPosFace::DestroyObject();
    openBattleTime(false);
    playEffectMusic("lost.mp3");
    // The delay leaves time for the pose and the sound. forgetBattle cancels the window through
    // unscheduleAll.
    scheduleOnce(&BattleMge::openOver_AchievementWnd, kDefeatWindowDelay);
}

void BattleMge::openOver_AchievementWnd()
{
    setPlayLevel(kRateStars);
    openBattleTime(false);

    // The map stays up where the scripts may offer to go on: with one more shot, or with a revival.
    // A player whom the last shot has sunk could not fire another.
    CMapMgr* map = CMapMgr::getSingleton();
    const CFighter* player = getcurPlay();
    // The order of the tests decides the window. A room battle is reported first and never gets an
    // offer. Out of shots with a living player leads to the offer of a shot, a player still on the
    // map in another condition closes the battle, and a player who is gone leads to the revival
    // window.
    if (map->flags().roomPvp) {
        map->releaseObj();
        reportRoomResult(false);
        lua::callGlobal("pvpReward_FailureWnd");
    } else if (isOutOfShots() && player && player->isAlive()) {
        lua::callGlobal("defeat_battle_yl_openWnd");
    } else if (player) {
        map->releaseObj();
        lua::callGlobal("AchievementWnd_fasle");
    } else {
        lua::callGlobal("defeat_battle_openWnd");
    }
}

void BattleMge::gameTvictory()
{
    CFighter* player = getcurPlay();
    if (!player) {
        // The victory step has already set the state to Won, so it is turned into Lost before the
        // defeat is shown.
        m_progress.state = BattleState::Lost;
        return gameover();
    }
    showResultCover(true);
    // The life is kept now because openAchievementWnd sends it to the server only after the delay.
    m_result.playerLife = player->info().nCurrLife;
    MonsterPosFace::DestroyObject();
    player->unShowBubble();
    celebrate(*player);
    openBattleTime(false);
    setPlayLevel(kRateStars);
    scheduleOnce(&BattleMge::openAchievementWnd, kVictoryWindowDelay);
    playEffectMusic("winner.mp3");
}

void BattleMge::openAchievementWnd()
{
    CMapMgr* map = CMapMgr::getSingleton();
    openBattleTime(false);
    // The guided editor battle always earns full stars and ends in its own window, with nothing
    // sent to the server from here.
    if (m_progress.nextStep == GuidedStep::EditorShot) {
        setPlayLevel(kFullStars);
        map->releaseObj();
        lua::callGlobal("AchievementnewLevel1_Wnd");
        return;
    }

    setPlayLevel(kRateStars);
    if (map->flags().roomPvp) {
        reportRoomResult(true);
        // If stopWatBattleGotoGameScreen is not called within these 20 seconds, the battle closes
        // by itself with a message.
        scheduleOnce(&BattleMge::WatBattleGotoGameScreen, kRewardPatience);
    } else {
        GameNetSend::getInstance()->send_winCopy(map->mapId(), m_result.pickupsCollected, m_result.playerLife,
                                                 Hero::getSingleton()->getShotsUsed());
    }
}

void BattleMge::reportRoomResult(bool won)
{
    PVPBattle* pvp = PVPBattle::getSingleton();
    const int opponentId = pvp->getCampobjid(m_turn.playerId);
    // setOutcome takes the winner first. With player 7 and opponent 9, a win passes 7, 9 and a
    // loss passes 9, 7.
    if (won)
        pvp->setOutcome(m_turn.playerId, opponentId);
    else
        pvp->setOutcome(opponentId, m_turn.playerId);
    GameNetSend::getInstance()->send_pvpReward(won, pvp->getCampobjName(opponentId));
}

void BattleMge::WatBattleGotoGameScreen()
{
    EndGame();
    showMessage(languageText("str6230"));
}

void BattleMge::stopWatBattleGotoGameScreen()
{
    unschedule(&BattleMge::WatBattleGotoGameScreen);
}

void BattleMge::Copy_BuyYuleiobj()
{
    if (!CMapMgr::getSingleton()->getUIRoot())
        return;
    Hero* hero = Hero::getSingleton();
    // At the largest int the limit stays as it is, since adding one would overflow. The battle
    // resumes all the same.
    if (hero->getShotLimit() < std::numeric_limits<int>::max())
        hero->setShotLimit(hero->getShotLimit() + 1);
    resumeBattle("str6248");
}

void BattleMge::Copy_Resurgenceobj()
{
    // The new unit must exist before the battle resumes, because resumeBattle hands the turn to
    // the id that createMapPlayobj has just stored.
    if (CMapMgr::getSingleton()->getUIRoot() && createMapPlayobj())
        resumeBattle("str6128");
}

void BattleMge::resumeBattle(const char* tipKey)
{
    showResultCover(false);
    BattleUIMge::getSingleton()->showTip(languageText(tipKey), 1, Color::white());
    // BattlestepManagement ignores steps while the battle counts as over, so the state goes back
    // to Playing before startBattle runs.
    m_progress.state = BattleState::Playing;
    // The last actor may have been a monster; the resumed turn belongs to the player.
    m_turn.actorId = m_turn.playerId;
    showBombLimit();
    startBattle();
}
