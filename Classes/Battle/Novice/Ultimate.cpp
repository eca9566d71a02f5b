/*
 * Stages the tutorial's ultimate skill, from the button that offers it to the slow-motion final
 * blow. CrSkillNodeUI builds the panel hidden, setjujiEndaction brings it in, and SkillClicked
 * starts a chain of scheduleOnce calls in which each step sets up the next and the salvos are
 * fired. The final blow is separate: juejiAction hits the monsters while TimeScaleMap brings the
 * map back to normal speed. The steps share m_battle, and its player may be null.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/NoviceStage.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/ScriptedBattle.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;
using namespace hud;

namespace {

/// How far below the window's top the skill panel's lower edge stands.
constexpr float kPanelStowed = 135;
// The panel's y is the window height minus this value. In a window 640 high it waits at 505 and is
// offered at 355, a slide of 150.
constexpr float kPanelOffered = 285;

constexpr const char* kBannerSkeleton = "object_1042";
constexpr const char* kIntroSkeleton = "object_1047";
constexpr float kSalvoInterval = 0.8f;
constexpr unsigned kFinalDamage = 30000;

void addEnergyGauge()
{
    KXNode* gauge = addGroup(gameRoot(), {40, 140},
                             {.at = {0, windowSize().height}, .anchor = kTopLeft, .tag = NoviceTag::EnergyGauge});
    addFrameAnimation(gauge, {204701}, {.at = {92, 65}});
    addImage(gauge, "img/img1570.pn", {.at = {92, 65}, .anchor = kCentre, .scale = 0.7f});
    KXNode* fill = addImage(gauge, novice::kEnergyFillImage,
                            {.at = {92, 22}, .anchor = kBottom, .tag = NoviceTag::EnergyFill, .scale = 0.7f});
    // A cut of zero height makes the gauge start empty. The fill is anchored at its bottom, so a
    // taller cut grows upwards.
    cutImage(fill, novice::kEnergyFillImage, {0, 0, novice::kEnergyFillSize.width, 0});
    addFrameAnimation(gauge, {204501}, {.at = {92, 12}, .tag = NoviceTag::EnergyMarker});
}

} // namespace

// The panel

void Novicebattle::CrSkillNodeUI()
{
    KXNode* panel = addImage(gameRoot(), "img/img1240.pn",
                             {.at = {0, windowSize().height - kPanelStowed},
                              .anchor = Point(),
                              .tag = NoviceTag::SkillPanel,
                              .visible = false});
    addFrameAnimation(panel, {202001, 202101}, {.at = {82, 75}});
    addLabel(panel, languageText("str6159"), 15, {.at = {100, -40}, .anchor = kCentre});
    if (KXButton* button = addButton(panel, "img/img1230.pn", {.at = {92, 65}, .anchor = kCentre})) {
        button->setTouchForce(true);
        button->setSelectorOnButtonClicked(this, &Novicebattle::SkillClicked);
    }
    addFrameAnimation(panel, {.id = novice::kPointerAnimation, .fps = 10}, {.at = {52, 15}});
    // The gauge hangs from the game root, not from the panel, so that one can be shown while the
    // other is hidden.
    addEnergyGauge();
}

void Novicebattle::setjujiEndaction()
{
    // The short delay lets the caller finish before the panel starts to move; setUserAction then
    // runs from the scheduler.
    scheduleOnce(&Novicebattle::setUserAction, 0.01f);
}

void Novicebattle::setUserAction()
{
    showChildren(gameRoot(), {NoviceTag::SkillPanel}, true);
    slideSkillPanel(kPanelOffered);
}

// Serves both directions. The gauge goes at once, the panel arrives after 0.2 seconds of waiting
// and 0.2 of moving, and atEnd, if given, is called after that.
void Novicebattle::slideSkillPanel(float belowTop, Step atEnd)
{
    showChildren(gameRoot(), {NoviceTag::EnergyGauge}, false);
    if (m_battle.player)
        showChildren(m_battle.player->getBackUINode(), {scripted::kAuraTag}, true);

    std::vector<FiniteTimeAction*> slide{act::delay(0.2f), act::moveTo(0.2f, {0, windowSize().height - belowTop})};
    if (atEnd)
        slide.push_back(act::call(this, atEnd));
    run(findNode(gameRoot(), {NoviceTag::SkillPanel}), slide);
}

// Runs once the panel is back at its stowed height, and brings back the gauge that slideSkillPanel
// hid.
void Novicebattle::hSkillNodeClicked()
{
    showChildren(gameRoot(), {NoviceTag::EnergyGauge}, true);
    showChildren(gameRoot(), {NoviceTag::SkillPanel}, false);
}

// The show

void Novicebattle::SkillClicked(KXButton* button)
{
    button->setVisible(false);
    // Counted from the click, exSkillAction comes at 4 seconds, the first salvo at 6, the second
    // at 6.8 and exSkillClicked3 at 7.6. This is scheduled before the check for a player, so the
    // chain goes on without one.
    scheduleOnce(&Novicebattle::exSkillAction, 4);
    slideSkillPanel(kPanelStowed, &Novicebattle::hSkillNodeClicked);

    CFighter* player = m_battle.player;
    if (!player)
        return;
    player->stopAction();
    player->setjuejiEffcect(kBannerSkeleton);
    BattleUIMge::getSingleton()->EskillEffect(kBannerSkeleton, kIntroSkeleton, player);
    run(addSkeleton(player->getUINode(), "object_1007", "", {.tag = NoviceTag::UltimateAura}),
        {act::delay(10.2f), act::removeSelf()});
    player->setPlayArmatureAction(Pose::Launch);
}

void Novicebattle::exSkillAction()
{
    juejiShowNode();
    playEffectMusic("locknload.mp3");
    jueji2ShowNode();
    scheduleOnce(&Novicebattle::exSkillClicked, 2);
}

void Novicebattle::exSkillClicked()
{
    scheduleOnce(&Novicebattle::exSkillClicked2, kSalvoInterval);
    JueJiAttack();
    if (m_battle.player)
        m_battle.player->setPlayArmatureAction(Pose::Stand);
}

void Novicebattle::exSkillClicked2()
{
    JueJiAttack();
    scheduleOnce(&Novicebattle::exSkillClicked3, kSalvoInterval);
}

void Novicebattle::JueJiAttack()
{
    // Without a player no shots are fired, but the action is still set below, so whatever reads it
    // sees the salvo stage either way.
    if (const CFighter* player = m_battle.player) {
        for (const CFighter* unit : m_battle.leftMonsters)
            juejiattackobj(*player, *unit, Facing::Left);
        for (const CFighter* unit : m_battle.rightMonsters)
            juejiattackobj(*player, *unit, Facing::Right);
    }
    m_battle.action = NoviceAction::UltimateSalvo;
}

// The final blow

void Novicebattle::juejiAction()
{
    CMapMgr::getSingleton()->setBackImgColos(255, 255);
    // Slow motion is set up before the hits. The background values set above are put back to 0 by
    // TimeScaleMap when it ends.
    openTimeScaleMap(0.05f);
    for (CFighter* unit : monsters())
        juejiHurt(*unit);
}

void Novicebattle::juejiHurt(CFighter& unit)
{
    ZRMainScene* layer = getRunningMainScene();
    // The blast is just for show: with no running main scene, or if it cannot be created, the
    // damage below still lands. It is created as timed, so it goes after 0.6 seconds even though
    // its movement is switched here.
    if (MapobjFighter* blast = layer ? MapobjFighter::createGasgathering("boom02", 0.6f, true) : nullptr) {
        blast->setPosition(unit.getPosition());
        blast->playWithName("boom02_03");
        layer->addElement(blast, scripted::kTorpedoSortKey);
    }
    unit.doDamage(kFinalDamage, false, ScriptedHit::Kill);
    addFrameAnimation(unit.getUINode(), {novice::kFireballAnimation}, {.scale = 1.5f});
    playEffectMusic("boom_01.mp3");
}

void Novicebattle::openTimeScaleMap(float scale)
{
    // The scale is just stored here; the first tick of TimeScaleMap applies it.
    m_battle.timeScale = scale;
    schedule(&Novicebattle::TimeScaleMap, 0.06f);
}

/// Its interval counts in the slowed time too.
void Novicebattle::TimeScaleMap()
{
    CMapMgr* map = CMapMgr::getSingleton();
    map->setTimeScale(m_battle.timeScale);
    m_battle.timeScale += 0.1f;
    // From 0.05 the first tick applies 0.05 and stores 0.15, which is under the limit. The second
    // applies 0.15, stores 0.25 and falls through to full speed in the same call. A start of 0.1
    // or more would end on the first tick.
    if (m_battle.timeScale < 0.2f)
        return;
    map->setBackImgColos(0, 0);
    BattleMge::getSingleton()->setMapitemDraw(true);
    map->setTimeScale(1);
    unschedule(&Novicebattle::TimeScaleMap);
}
