/*
 * Runs a profit battle from the server's message to the report of the haul. getprofitbattleData
 * makes a fresh instance and launches the map, and initProfitbattleData then adds the player, the
 * display and the timers for the clock, waves and curtain; the glide starts once the curtain has
 * lifted. m_playerPosition leads the unit, the camera and the waves. Touches either fire the one
 * reused torpedo or, during the kill skill, sweep up treasure directly, and the flags for a shot,
 * the kill skill and the end decide which is allowed.
 */
#include "Battle/Profit/Profitbattle.h"

#include "App/Support/Audio.h"
#include "App/Support/PlaneGeometry.h"
#include "App/Support/Resources.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/ScriptedBattle.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXDragNode.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

constexpr unsigned kMapNumber = 100019;
constexpr int kBackgroundNumber = 100800;

/// Loaded ahead, so that the first shot does not stutter.
constexpr const char* kShotImages[] = {
    "ani/armature/boom01/boom010.pn",
    "ani/armature/boom02/boom020.pn",
    "ani/armature/torpedo_005/torpedo_0050.pn",
    "ani/img/206901.pn",
    "ani/img/203401.pn",
};

constexpr int kCurtainTag = 70022;
constexpr int kCurtainEndAlpha = 150;
constexpr float kClockInterval = 0.99f;

constexpr int kLeastAimDistance = 100;
constexpr int kBubbleAnimation = 206901;
constexpr Point kUnseenTorpedoPosition{10, 10};

constexpr int kKillSkillTicks = 6;
constexpr int kSweepAnimation = 500401;
constexpr int kSweepMarkSpacing = 32;
/// The marks of a sweep count their tags up from the first, and start again after this.
constexpr int kLastSweepMarkTag = 15510;

} // namespace

Profitbattle::Profitbattle() = default;

Profitbattle::~Profitbattle()
{
    endProfitbattle();
}

void Profitbattle::endProfitbattle()
{
    // Timers stop before the rest is let go. Running this twice is harmless, which matters because
    // the destructor calls it too.
    endGame();
    m_active = false;
    m_torpedo = nullptr;
}

CFighter* Profitbattle::player()
{
    return BattleMge::getSingleton()->getcurBattlePlay(scripted::kPlayerId);
}

// The start

void Profitbattle::getprofitbattleData(WSTransData* message)
{
    // Held in a local, since the instance that will own the terms does not exist until the old one
    // has been purged.
    ProfitTerms terms = ProfitTerms::read(*message);
    CMapMgr::getSingleton()->releaseObj();
    lua::callGlobal("colseAllBattlWnd");

    purgeSingleton();
    // A new instance starts from the default members, so no counter, flag or wave number carries
    // over from the last battle.
    Profitbattle* battle = getSingleton();
    battle->m_terms = std::move(terms);
    battle->MapCreation();
}

void Profitbattle::MapCreation()
{
    // Set before the launch, so that isRunning already answers true while the map is being set up.
    m_active = true;
    if (!scripted::launchMap(kMapNumber, kBackgroundNumber))
        return BattleMge::getSingleton()->onColseBattleScreenClicked();
    for (const char* image : kShotImages)
        CacheImg(image);
}

void Profitbattle::initProfitbattleData()
{
    // The order matters: the player must exist before the first wave, which stops the waves if it
    // finds none and starts from m_playerPosition, and the bar must exist before the clock draws
    // on it.
    createUserData();
    createUI();
    schedule(&Profitbattle::UpdateTime, kClockInterval);
    StartMoveGlod();
    initWnode();
    playBackgroundMusic(scripted::kMusic);
    placeUnseenTorpedo();
}

/// A torpedo that is never drawn stays on the map, so that the torpedo's skeleton and images are ready for the first
/// shot.
void Profitbattle::placeUnseenTorpedo()
{
    ZRMainScene* layer = getRunningMainScene();
    SkillFighter* torpedo = SkillFighter::createSkill(scripted::kTorpedoLook);
    if (!layer || !torpedo)
        return;
    torpedo->setMainScene(layer);
    torpedo->setPosition(kUnseenTorpedoPosition);
    torpedo->setIsDraw(false);
    layer->addElement(torpedo);
}

void Profitbattle::createUserData()
{
    const int modelId = ItemProcessor::getSingleton()->getstprepareInfo().submarineid;
    const __battleFighterInfo__ submarine = Hero::getSingleton()->getTypeIDSubInfo(modelId);
    // The scripted record supplies the base, and only the look, name, portrait and position are
    // replaced, using the submarine chosen in the preparation.
    __battleFighterInfo__ record = scripted::playerRecord();
    record.nLookface = submarine.nLookface;
    record.szName = submarine.szName;
    record.poto_icon = submarine.submodedata.fetter_photo;
    record.usPosX = record.usPosY = 18;

    CFighter* unit = scripted::addPlayer(record);
    if (!unit)
        return;
    unit->setPlayArmatureAction(Pose::Move);
    hud::addLabel(unit->getUINode(), record.szName.getData(), 15, {.at = {0, 100}, .anchor = hud::kCentre});
    // From now on this copy is the one that moves; the unit is set from it.
    m_playerPosition = unit->getPosition();
    followPlayer();
}

/// The camera stays ahead of the unit.
void Profitbattle::followPlayer() const
{
    // In a window 1000 wide the camera centres 600 points to the right of the unit, leaving the
    // view open to what comes towards it.
    CMapMgr::getSingleton()->centerOn(m_playerPosition + Point(hud::windowSize().width / 2 + 100, 0));
}

void Profitbattle::initWnode()
{
    const Point centre = hud::windowSize().center();
    KXNode* curtain = hud::addGroup(hud::gameRoot(), hud::windowSize(), {.tag = kCurtainTag});
    if (!curtain)
        return;
    curtain->setBackgroundColor({m_curtainAlpha, m_curtainAlpha, m_curtainAlpha, m_curtainAlpha});
    hud::addSkeleton(curtain, "object_0022", "object_0022_01", {.at = centre});
    // These two are never seen: they keep the skeletons of the boxes and the gold loaded.
    hud::addSkeleton(curtain, "object_0078", "object_0078_01", {.at = centre, .tag = 2, .visible = false});
    hud::addSkeleton(curtain, "object_1000", "object_1000_01", {.at = centre, .tag = 3, .visible = false});
    schedule(&Profitbattle::updateYunNode, 0.1f);
}

void Profitbattle::updateYunNode()
{
    m_curtainAlpha -= 10;
    // Starting at 250 and losing 10 a step, the curtain reaches 150 on the tenth step, after about
    // a second.
    const bool lifted = m_curtainAlpha <= kCurtainEndAlpha;
    if (KXNode* curtain = hud::findNode(hud::gameRoot(), {kCurtainTag})) {
        curtain->setBackgroundColor({m_curtainAlpha, m_curtainAlpha, m_curtainAlpha, m_curtainAlpha});
        // Hidden and not removed, because the unseen skeletons that it holds must stay loaded.
        curtain->setVisible(!lifted);
    }
    if (lifted) {
        unschedule(&Profitbattle::updateYunNode);
        // The glide waits for the curtain, so the player does not travel behind it.
        schedule(&Profitbattle::autoMove);
    }
}

void Profitbattle::autoMove()
{
    CFighter* unit = player();
    if (!unit)
        return unschedule(&Profitbattle::autoMove);
    m_playerPosition.x += 1;
    unit->setPosition(m_playerPosition);
    followPlayer();
}

// The clock

void Profitbattle::UpdateTime()
{
    // The test precedes the countdown, so 0 is shown for a full interval: from 2 the calls show 1
    // and 0, and the third ends the battle.
    if (m_terms.seconds < 1) {
        // Stopping the timers first keeps the clock from reporting twice, and also drops a shot
        // still waiting for its delay.
        endGame();
        return EndBattle();
    }
    --m_terms.seconds;
    showSeconds();
}

/// The server's reply releases the map.
void Profitbattle::EndBattle()
{
    // Touches and button clicks are not timers and can still arrive, so they check this flag.
    m_ended = true;
    // The exchange hands the list over and leaves an empty one behind.
    GameNetSend::getInstance()->send_ProfitbattleData(m_goldCollected, m_boxesBroken, std::exchange(m_brokenBoxes, {}));
}

// The torpedo

void Profitbattle::clickToPoint(const Point& point)
{
    // Stored before any check, because the kill skill measures its sweep from here even when the
    // touch may not fire.
    m_lastTouch = point;
    const CFighter* unit = player();
    if (!unit || m_shotInFlight || m_ended || m_killSkillActive)
        return;

    // The touch is a point on the screen, while the unit stands on the map, so it is converted
    // before angle and distance are taken.
    const Point target = CMapMgr::getSingleton()->upPosToMapObjPos(point);
    m_aimAngle = static_cast<int>(getAngle(unit->getPosition(), target));
    m_aimDistance = wholeDistance(unit->getPosition(), target);
    // A tap at distance 99 is ignored and leaves the player free to fire; 100 is enough.
    if (m_aimDistance < kLeastAimDistance)
        return;
    m_shotOrigin = scripted::muzzleOf(*unit);
    // Raised before the delay, so that another tap in the meantime cannot change the aim of this
    // shot.
    m_shotInFlight = true;
    scheduleOnce(&Profitbattle::u_skill, 0.1f);
}

void Profitbattle::u_skill()
{
    const CFighter* unit = player();
    if (m_torpedoLaunched || !unit)
        return;
    // Created on the first shot and then kept, so each later shot reuses the same torpedo.
    if (!m_torpedo)
        m_torpedo = SkillFighter::createSkill(scripted::kTorpedoLook);
    if (!m_torpedo)
        return;
    // Actions left from the last flight would otherwise go on moving the torpedo after it has been
    // placed anew.
    m_torpedo->removeAllActions();
    if (scripted::placeTorpedo(*m_torpedo, m_shotOrigin, unit->getDirection(), kBubbleAnimation)) {
        m_torpedo->setNovicebattle(m_shotOrigin, static_cast<float>(m_aimDistance), static_cast<float>(m_aimAngle));
        m_torpedoLaunched = true;
    }
}

// The kill skill

void Profitbattle::KillSkillClicked()
{
    // The button returns after the skill even with no uses left, so the count has to be checked
    // here.
    if (m_ended || m_killSkillUses < 1)
        return;
    --m_killSkillUses;
    m_killSkillActive = true;
    // The ticks must be set before the first call below, which would take 0 as the end of the
    // skill.
    m_killSkillTicks = kKillSkillTicks;
    KillSkillUptime();
    showKillSkillButton(false);
}

void Profitbattle::KillSkillUptime()
{
    // Shows first and counts afterwards: six calls show 6 down to 1, and the seventh finds 0,
    // clears the digit, ends the skill and brings the button back. At 0.98 seconds each, the skill
    // lasts nearly six seconds.
    showKillSkillTick();
    m_killSkillActive = m_killSkillTicks > 0;
    if (m_killSkillActive)
        --m_killSkillTicks;
    else
        showKillSkillButton(true);
}

void Profitbattle::TouchMoveAtMapToPoint(const Point& point)
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer || !m_killSkillActive || m_ended)
        return;
    const Point mapPoint = CMapMgr::getSingleton()->upPosToMapObjPos(point);
    // Measured between touches and not on the map, which scrolls under a resting finger. A
    // distance of 32 leaves no new mark, 33 does.
    if (wholeDistance(point, m_lastTouch) > kSweepMarkSpacing) {
        markSweep(mapPoint);
        m_lastTouch = point;
    }

    // No explosion follows that would bring the counters up to date.
    const int gold = m_goldShown;
    const int boxes = m_boxesBroken;
    setCollisionPosition(mapPoint);
    // Redrawing gold also plays a sound, so it is skipped when the move picked up nothing.
    if (m_goldShown != gold)
        UpGlodDataNode();
    if (m_boxesBroken != boxes)
        UpBoxDataNode();
}

/// Where the finger has passed, for a moment.
void Profitbattle::markSweep(Point mapPoint)
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    const int tag = m_sweepMarkTag;
    if (++m_sweepMarkTag > kLastSweepMarkTag)
        m_sweepMarkTag = kFirstSweepMarkTag;
    KXNode* mark = KXNode::node();
    mark->setPosition(layer->flipMapY(mapPoint));
    // The tag serves as the drawing order too, so a newer mark lies above the older ones until the
    // tags start again.
    layer->addChild(mark, tag, tag);
    hud::addFrameAnimation(mark, {kSweepAnimation}, {});
    hud::run(mark, {act::delay(0.1f), act::call(this, &Profitbattle::closeTouchPlist)});
}

void Profitbattle::closeTouchPlist(Node* mark)
{
    mark->removeFromParentAndCleanup();
}
