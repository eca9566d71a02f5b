/*
 * Takes the game into a map, sets up the battle there and clears it away again. An entry point
 * notes the mode in m_flags and starts the load through lualaunchMap; the layer then calls back
 * launchMapFinish, which chooses the set-up from those flags, or returnToHall on an error.
 * releaseObj resets the flags, but it hides the layer instead of destroying it, and prepareLayer
 * brings it back for the next map.
 */
#include "World/CMapMgr.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/Novicebattle.h"
#include "Battle/Objects/BattleOccludedOBJMge.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMonsterMgr.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

/// The window heights at which a map and a background are shown at their own size.
constexpr float kMapDesignHeight = 640;
constexpr float kBackgroundDesignHeight = 800;

// Number 12 with ".tmx" asks for common/map/12.tmx. Callers take an empty result to mean that
// there is no such resource.
std::string mapResource(long number, const char* ending)
{
    return resourcePath("common/map/" + std::to_string(number) + ending);
}

void endMatch()
{
    if (PVPBattle* pvp = PVPBattle::existingSingleton())
        pvp->setActive(false);
}

} // namespace

// Returns false only for a missing tile map, and before the layer is touched. A failure after that
// arrives through the layer's error callback instead.
bool CMapMgr::lualaunchMap(unsigned mapId, unsigned tmxNo, const char* name, unsigned value, int background)
{
    const std::string path = mapResource(tmxNo, ".tmx");
    if (path.empty())
        return false;

    prepareLayer();
    m_layer->removeAllChildrenWithCleanup();
    m_layer->setMapInfo({static_cast<int>(mapId), static_cast<int>(tmxNo), name, static_cast<int>(value)});
    // Cleared before the launch starts and set again by launchMapFinish.
    m_layer->setIsLaunchMapFinish(false);
    m_layer->launchMap(path);
    showBackground(background);
    return true;
}

// A visible layer keeps its scale. A new or hidden one starts again at the least scale, which is
// why releaseObj hides it.
void CMapMgr::prepareLayer()
{
    if (m_layer && m_layer->isVisible())
        return;
    if (!m_layer)
        createLayer();
    // The least scale is derived from the greatest, so this has to come first. A window 960 high
    // gives 1.5 as the greatest and 1.05 as the least.
    m_layer->setMaxScale(director().winSize().height / kMapDesignHeight);
    m_layer->setScale(m_layer->getMinScale());
    m_layer->setVisible(true);
}

void CMapMgr::createLayer()
{
    m_layer = makeRef<ZRMainScene>();
    // Anchored at its corner, the layer scales away from its origin, and the offsets worked out in
    // setMapCenter count on that.
    m_layer->setAnchorPoint({0, 0});
    m_layer->setSelectorOnFinishLaunching(this, &CMapMgr::launchMapFinish);
    m_layer->setSelectorOnLaunchingError(this, &CMapMgr::returnToHall);
    m_layer->setSelectorOnTouchAtMap(this, &CMapMgr::OnTouchAtmap);
    m_layer->setDoubleclickTouchAtMap(this, &CMapMgr::onDoubleclickTouchAtMap);
    m_layer->setSlideTouchAtMap(this, &CMapMgr::onSlideTouchAtMap);
    m_layer->setTouchMoveAtMap(this, &CMapMgr::onTouchMoveAtMap);
    m_layer->setTouchEndMap(this, &CMapMgr::onTouchEndMap);
    createGameScene();
    m_gameScene->addChild(m_layer, 0, ZRMainScene::kTag);
}

void CMapMgr::showBackground(int number)
{
    // The old picture goes first, so a map without one of its own shows none rather than the last
    // map's.
    m_gameScene->removeChildByTag(kBackgroundTag);
    const std::string path = mapResource(number, ".jpg");
    KXImage* image = path.empty() ? nullptr : KXImage::imageWithFile(path.c_str());
    if (!image)
        return;
    // Enlarges but never shrinks: a window 1200 high gives 1.5, one 640 high stays at 1.
    image->setScale(std::max(1.0f, director().winSize().height / kBackgroundDesignHeight));
    m_gameScene->addChild(image, -1, kBackgroundTag);

    KXDragNode* overlay = KXDragNode::node();
    overlay->setContentSize(image->getContentSize());
    // As a child of the image, the overlay slides and scales with it. setBackImgColos finds it by
    // this tag to tint the background.
    image->addChild(overlay, 0, kOverlayTag);
}

bool CMapMgr::enterMap(const __mapTemp__& instance, const __mapDatainfo__& map)
{
    if (!lualaunchMap(instance.id, map.tmxNo, map.name.getData(), map.extraValue, map.bgNo))
        return false;
    KXDragNode* cover = KXDragNode::node();
    cover->setBackgroundColor(Color::black());
    getUIRoot()->addChild(cover, 0, BattleTag::LoadingCover);
    return true;
}

void CMapMgr::removeLoadingCover()
{
    if (KXNode* root = getUIRoot())
        root->removeChildByTag(BattleTag::LoadingCover);
}

void CMapMgr::getMapScreen(int index)
{
    const ItemProcessor::Dungeon* dungeon = ItemProcessor::getSingleton()->getDungeon(index);
    if (!dungeon) {
        showMessage(languageText("str2040"));
        return;
    }
    // Both modes are cleared because startBattleMode and launchMapFinish read them later; a
    // leftover oneOnOne would set this dungeon up as a duel.
    m_flags.roomPvp = false;
    m_flags.oneOnOne = false;
    endMatch();

    m_template = dungeon->mapTemplate;
    m_flags.fullPreview = m_template.shotPreview != 0;
    BattleMge::getSingleton()->setCurrentPlan(CurrentPlan::of(m_template));
    Hero::getSingleton()->setStartPoint({m_template.startX, m_template.startY});

    // When the launch is refused, no callback follows to set up or to leave the map, so the
    // monsters are removed here.
    if (enterMap(m_template, dungeon->map))
        playBackgroundMusic((dungeon->map.music + ".mp3").getData(), true);
    else
        CMonsterMgr::getSingleton()->removeAllMonster();
}

// The flag makes launchMapFinish call Lua. startBattleMode does not look at it, so the map can be
// laid out as an ordinary battle first, which initPvPMapInfo allows for.
void CMapMgr::getPvPMapScreen()
{
    m_flags.roomPvp = true;
    enterPvpMap();
}

void CMapMgr::getPvP_1v1_MapScreen()
{
    m_flags.oneOnOne = true;
    m_flags.roomPvp = false;
    endMatch();
    enterPvpMap();
}

// PVPBattle must already hold the template and the map data, since both are read from it here.
void CMapMgr::enterPvpMap()
{
    BattleMge* battle = BattleMge::getSingleton();
    battle->progress().state = BattleState::Playing;
    battle->result().pickupsCollected = 0;
    const PVPBattle* pvp = PVPBattle::getSingleton();
    enterMap(pvp->mapTemplate(), pvp->mapData());
}

void CMapMgr::launchMapFinish()
{
    // Whatever the template said: it takes an item, or the first run, to see the whole path.
    m_flags.fullPreview = false;
    BattleMge::getSingleton()->aim().autoAttack = false;
    BattleUIMge::getSingleton()->clearTrail();
    BattleUIMge::getSingleton()->initBzXuliN();
    if (m_flags.roomPvp)
        lua::callGlobal("pvp1v1OpenGame");

    startBattleMode();

    // The scene stays on between battles, so it is run only when another one, or none, is showing.
    if (m_gameScene && director().runningScene() != m_gameScene)
        director().runScene(m_gameScene);
    if (m_layer) {
        TableParser::getSingleton()->inituserMapitem();
        m_layer->setTouchEnabled(true);
        m_layer->setIsLaunchMapFinish(true);
    }
    m_luaOnLaunchFinish.call();
}

// The order decides when several modes hold: a profit battle goes before a duel, and a duel before
// a novice battle. What is left is an ordinary battle with the map's monsters.
void CMapMgr::startBattleMode()
{
    if (Profitbattle::isRunning()) {
        m_flags.battle = true;
        Profitbattle::getSingleton()->initProfitbattleData();
    } else if (m_flags.oneOnOne) {
        pvp_1v1indfMap();
    } else if (Novicebattle::isRunning()) {
        m_flags.battle = true;
        Novicebattle::getSingleton()->initNovicebattleData();
    } else {
        CMonsterMgr::getSingleton()->addMonster_MainScreen();
        initMapInfo();
    }
}

void CMapMgr::initMapInfo()
{
    BattleMge* battle = BattleMge::getSingleton();
    // Tells initPvPMapInfo that the map is laid out already, so that its objects are not created
    // twice.
    m_flags.battleOpen = true;
    battle->progress().state = BattleState::Playing;
    battle->BattlestepManagement(BattleStep::SetUp);
    layOutMap();
    log("initMapInfo  ==444");
    m_flags.battle = true;
    battle->result().pickupsCollected = 0;
    removeLoadingCover();
}

void CMapMgr::layOutMap()
{
    // The records of the previous map go before the new objects are created.
    BattleOccludedOBJMge::getSingleton()->delALLOccludedOBJInfo();
    BattleMge::getSingleton()->createMapPlayobj(mapId());
}

void CMapMgr::initPvPMapInfo()
{
    // The map comes laid out when it was set up as an ordinary battle's first.
    if (!m_flags.battleOpen)
        layOutMap();
    const bool ready = PVPBattle::getSingleton()->CreateAttackobj();
    if (ready)
        lua::callGlobal("GameHallOpenPvp");
    finishPvpSetUp(ready);
}

void CMapMgr::pvp_1v1indfMap()
{
    layOutMap();
    const bool ready = PVPBattle::getSingleton()->createpvp_1v1_Attackobj();
    if (ready)
        PVPBattle::getSingleton()->pvpBattlestepManagement(PvpStep::SetUp);
    finishPvpSetUp(ready);
}

void CMapMgr::finishPvpSetUp(bool succeeded)
{
    if (succeeded) {
        removeLoadingCover();
    } else {
        // The message comes last, since leaving the map empties the UI root.
        returnToHall();
        showMessage(languageText("str6020"));
    }
    m_flags.battle = true;
}

// The order matters: releaseObj empties the UI root, so a hall opened before it would be swept
// away as well.
void CMapMgr::returnToHall()
{
    releaseObj();
    lua::callGlobal("openGameScreen_Wnd");
}

// The first lesson map wins over the duel flag. The ordinary opening also switches off a match
// that may still be active.
void CMapMgr::statecopyMap()
{
    if (mapId() == LessonMap::First) {
        BattleMge::getSingleton()->BattlestepManagement(BattleStep::Lesson1);
    } else if (m_flags.oneOnOne) {
        PVPBattle::getSingleton()->pvpBattlestepManagement(PvpStep::TurnBanner);
    } else {
        endMatch();
        BattleMge::getSingleton()->BattlestepManagement(BattleStep::Opening);
    }
}

void CMapMgr::releaseObj()
{
    // Stops the zoom timers too, which would otherwise go on changing the scale of a layer that is
    // being cleared.
    unscheduleAll();
    BattleMge::getSingleton()->forgetBattle();
    if (getRunningMainScene())
        clearLayer();

    delAllCacheImg();
    if (KXNode* root = getUIRoot())
        root->removeAllChildrenWithCleanup();
    // Comes after clearLayer, which still reads oneOnOne to stop the duel's clock. Everything but
    // fullPreview falls back to its default.
    m_flags = {.fullPreview = m_flags.fullPreview};
    endMatch();
    if (Profitbattle::isRunning())
        Profitbattle::purgeSingleton();
    // The time scale acts on the director's scheduler, so a slowed battle would leave the hall
    // slow as well.
    setTimeScale(1);
    if (m_layer)
        m_layer->setVisible(false);
}

void CMapMgr::clearLayer()
{
    // A zoom or shake still running would overwrite the scale and position that are reset below.
    m_layer->stopAllActions();
    m_layer->setScale(1);
    m_layer->setAimingTouch(false);
    CMonsterMgr::getSingleton()->removeAllMonster();
    m_layer->removeAllElements();
    m_gameScene->removeChildByTag(kBackgroundTag);
    m_gameScene->setPosition(0, 0);
    if (m_flags.oneOnOne)
        PVPBattle::getSingleton()->colsePvp_1v1Time();

    BattleMge* battle = BattleMge::getSingleton();
    battle->removeAllUseMapitem();
    battle->colseAllMoshuiobj();
}
