/*
 * Builds the player's unit and the battle interface, and takes them down again. createMapPlayobj
 * turns the prepared loadout into fighter data through testData, puts the fighter on the running
 * scene, and lets getPlayPosDataInfo apply what the map prescribes. createBattleUI and setVnode
 * look after the panels around the turns. EndGame clears the display, informs the server where
 * another player is involved, and releases the map, while forgetBattle cancels timers and resets
 * the state that must not reach the next battle.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/TableParser.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

#include <cmath>

using namespace engine;

namespace {

/// Loaded ahead, so that the first shot does not stutter.
constexpr std::array kShotImages{
    "ani/img/201401.pn",
    "ani/img/201201.pn",
    "ani/armature/boom01/boom010.pn",
    "ani/armature/boom02/boom020.pn",
    "ani/armature/torpedo_002/torpedo_0020.pn",
    "ani/armature/torpedo_001/torpedo_0010.pn",
    "ani/armature/torpedo_003/torpedo_0030.pn",
    "ani/armature/torpedo_004/torpedo_0040.pn",
};

} // namespace

BattleMge::BattleMge() = default;
BattleMge::~BattleMge() = default;

__battleFighterInfo__ BattleMge::testData() const
{
    Hero* hero = Hero::getSingleton();
    const stprepareInfo& loadout = ItemProcessor::getSingleton()->getstprepareInfo();

    // The submarine supplies the base record, which the lines below complete. Skill and look are
    // copied out of the torpedo, so the torpedo has to be filled in first.
    __battleFighterInfo__ info = hero->getTypeIDSubInfo(loadout.submarineid);
    info.idRole = static_cast<unsigned>(hero->getID());
    info.battleTorpedoinfo = hero->getTypeIDTorpedoInfo(loadout.bombid);
    info.bombSkill = info.battleTorpedoinfo.bombSkill;
    info.bomblook = info.battleTorpedoinfo.nLookface;
    // The cast to int drops the fraction, so 812.7 becomes 812. It also keeps a negative
    // coordinate defined, which a direct conversion from float to an unsigned type would not be.
    info.usPosX = static_cast<std::uint16_t>(static_cast<int>(hero->getStartPoint().x));
    info.usPosY = static_cast<std::uint16_t>(static_cast<int>(hero->getStartPoint().y));
    const bool roomPvp = CMapMgr::getSingleton()->flags().roomPvp;
    info.ucDir = static_cast<std::uint8_t>(roomPvp ? hero->getDir() : static_cast<int>(Facing::Right));
    // Runs last, on a record that is otherwise complete.
    hero->setSubLevelData(info);
    return info;
}

bool BattleMge::createMapPlayobj()
{
    ZRMainScene* layer = getRunningMainScene();
    // Without a running scene nothing is created and m_turn.playerId keeps its old value.
    // Copy_Resurgenceobj relies on the false to leave the battle ended.
    if (!layer)
        return false;

    const __battleFighterInfo__ info = testData();
    CFighter* player = CFighter::create(info);
    // Outside a match, getcurPlay finds the player by this id, so it must be replaced whenever a
    // new unit is made, also after a revival.
    m_turn.playerId = player->getId();
    layer->addElement(player, player->getId());
    player->setType(UnitType::Player);
    player->setIsMapCenter(true);
    player->setDirection(Facing::Right);
    player->addSkillinfo(info.battleTorpedoinfo);
    player->initZoomPos();

    __playSound_Data__ sounds;
    getplaySound_Info(player->getId(), sounds);
    player->setSoundData(sounds);
    player->setHeroMana(true);
    player->showName();
    player->setMonsterLifeNode(info.nMaxLife, info.nMaxLife, true);

    if (CMapMgr::getSingleton()->flags().roomPvp)
        PVPBattle::getSingleton()->addpvp_1v1_objInfo(info);
    // Comes after the general values, so that the map's own row can override position, torpedo,
    // energy, attack and defence.
    getPlayPosDataInfo(*layer, *player);

    m_result.playerLook = info.nLookface;
    m_result.playerLife = info.nCurrLife;
    Hero::getSingleton()->rememberBattleStartExp();
    return true;
}

/// Some maps put the player somewhere else, with other numbers and another torpedo.
void BattleMge::getPlayPosDataInfo(const ZRMainScene& layer, CFighter& player)
{
    const TableRow row = TableParser::getSingleton()->row(layer.getMapInfo().id, TableId::PlayerStart);
    // A map without a row keeps the player exactly as createMapPlayobj set it up.
    if (!row)
        return;
    __TorpedoInfo__ torpedo;
    getYuLeiInfo(row.number(3), torpedo);
    player.addSkillinfo(torpedo);
    player.info().nCurrMana = row.number(5);
    player.setAtk_Def(row.number(6), row.number(7), row.number(8));
    player.info().bomblook = row.text(9);

    // Columns 1 and 2 count map cells, not points. Column 1 holding 3 with cells 42.5 wide gives
    // 127.5, cut to 127.
    const Size cell = layer.getCellSize();
    player.setPosition(Point(std::trunc(static_cast<float>(row.number(1)) * cell.width),
                             std::trunc(static_cast<float>(row.number(2)) * cell.height)));
    // createMapPlayobj has called this already, but for the position before the move.
    player.initZoomPos();
}

void BattleMge::createBattleUI()
{
    CMapMgr* map = CMapMgr::getSingleton();
    BattleUIMge* display = BattleUIMge::getSingleton();
    display->battleUIBzInterfaceNode();
    for (const char* image : kShotImages)
        CacheImg(image);
    map->setMainTouchAction(false);

    // The states from Lesson1 upwards get a button that cannot be used, so a lesson cannot be left
    // half way.
    addExitButton(m_progress.state < BattleState::Lesson1);
    display->showKillSkillNode();
    // Automatic attack is offered only when no other player is the opponent.
    if (!map->flags().roomPvp && !PVPBattle::isMatchRunning())
        display->createAutoAttackNodeScreen();
}

void BattleMge::addExitButton(bool enabled)
{
    const Size window = hud::windowSize();
    // The button is anchored at its top right corner, 20 points in from both edges. In a window of
    // 960 by 640 that corner lies at 940, 620.
    KXButton* exit = hud::addButton(
        hud::gameRoot(), "battle/bat02.pn",
        {.at = {window.width - 20, window.height - 20}, .anchor = Point(1, 1), .tag = BattleTag::ExitButton});
    if (!exit)
        return;
    exit->setTouchForce(true);
    // A disabled button is still drawn, but has no click handler.
    if (enabled)
        exit->setSelectorOnButtonClicked(this, &BattleMge::TwiceConfirmExit);
}

void BattleMge::setVnode(bool show)
{
    BattleUIMge* display = BattleUIMge::getSingleton();
    if (show)
        display->UpBZNodeAction();
    else
        display->DownBZNodeAction();
    // Touches on the map are allowed again whether the panel goes up or down; createBattleUI had
    // turned them off.
    CMapMgr::getSingleton()->setMainTouchAction(true);
    display->set_pvp_BattleNode_action(show);

    const CFighter* player = getcurPlay();
    if (!player)
        return;
    const bool hasFullSp = player->getSp() >= kFullSp;
    // With a full gauge the skill is offered as the panel comes up, and m_turn.skillUsed stays as
    // it is. In the other cases the flag is cleared below.
    if (show && hasFullSp)
        return display->setShowSpSkill();
    m_turn.skillUsed = false;
    // A full gauge gets here only when the panel is being hidden, since the case with show has
    // returned above.
    if (hasFullSp && display->isSkillPanelRaised())
        display->PackUp_skillNode();
}

void BattleMge::setBzVnode(bool keepSkillPanel)
{
    BattleUIMge::getSingleton()->DownBZNodeAction();
    if (!keepSkillPanel)
        BattleUIMge::getSingleton()->PackUp_skillNode();
}

void BattleMge::EndGame()
{
    MonsterPosFace::DestroyObject();
    hud::removeChildren(hud::gameRoot(), {BattleTag::PowerPanel, BattleTag::ExitButton, BattleTag::ExitDialog});
    // Either sign of an opponent is enough, the running match or the room flag, so that the server
    // learns of the exit in both cases.
    if (PVPBattle::isMatchRunning() || CMapMgr::getSingleton()->flags().roomPvp)
        GameNetSend::getInstance()->send_pvp_exit();
    // Before the map is released, which deletes the profit battle.
    if (Profitbattle::isRunning())
        Profitbattle::getSingleton()->endGame();
    onColseBattleScreenClicked();
    BattleUIMge::getSingleton()->setSkillPanelRaised(false);
}

void BattleMge::onColseBattleScreenClicked()
{
    CMapMgr::getSingleton()->releaseObj();
    lua::callGlobal("openGameScreen_Wnd");
}

void BattleMge::forgetBattle()
{
    // Delayed result windows, zoom timers and the wait for a room reward all hang on this object.
    // Left running, they could fire into the next battle.
    unscheduleAll();
    // Must come before m_fireButton is reset: the reset clears the sound id, and the sound could
    // then no longer be stopped.
    stopChargeSound();
    m_fireButton = {};
    m_pendingEffects = {};
    m_turn.acted.clear();
    m_turn.betweenRounds = false;
    m_aim.pulling = false;
    m_current = {};
    m_toolTargets.clear();
}

void BattleMge::stopChargeSound()
{
    // Zero means that no sound is playing. The id is cleared as it is read, so a second call does
    // nothing.
    if (m_fireButton.soundId != 0)
        stopEffect(std::exchange(m_fireButton.soundId, 0));
}
