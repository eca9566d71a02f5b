/*
 * Decides what follows what in the guided battles and answers the controls of the battle window.
 * BattlelevelManagement turns a step into its scene; where the scene ends by itself, the following
 * step is stored in m_progress.nextStep first, and the callback at the end feeds it back in. The
 * button handlers push the same script on from the player's side: pressing the fire control starts
 * a charge and releasing it schedules the attack. m_progress.state is a separate number that tells
 * which lesson is running.
 */
#include "Battle/Manager/BattleMge.h"

#include "App/Support/Audio.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Hud/MonsterPosFace.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace {

constexpr Point kSinkStep{0.001f, 3};
constexpr int kArrivalDistance = 5;

/// The first lesson wants a shot at full power.
constexpr float kLessonPower = 0.95f;

bool isInLesson(const BattleProgress& progress, int lesson)
{
    // Lessons are told apart by their hundreds: 205 / 100 and 200 / 100 both give 2, so state 205
    // belongs to lesson 200. Outside a guided battle the state is ignored.
    return progress.guided && progress.state / 100 == lesson / 100;
}

void resetPowerGauge(KXNode* root)
{
    if (auto* bar = hud::findAs<KXImage>(root, {BattleTag::PowerGauge, FireButton::kBarTag}))
        bar->setImage(Rect(0, 0, 1, FireButton::kBarHeight));
    hud::showChildren(root, {BattleTag::PowerGauge, BattleTag::PowerPanel}, true);
    if (auto* editor = hud::findAs<DrawBzNode>(root, {BattleTag::PathEditor}))
        editor->setSecondFraction(0);
}

} // namespace

void BattleMge::BattlelevelManagement(int step)
{
    // A reference, so an assignment below is visible to everything called after it. A step that
    // starts a pan or a motion has to assign before the call, since the end of that motion reads
    // the value.
    int& next = m_progress.nextStep;
    switch (step) {
    case GuidedStep::BeginFirstLevel:
    case GuidedStep::BeginSecondLevel:
        setUpGuidedLevel();
        m_progress.guided = true;
        next = step == GuidedStep::BeginFirstLevel ? GuidedStep::PanToFireGuide : GuidedStep::PanToEditorGuide;
        return setZoomSuoPlay();
    case GuidedStep::SetUpA:
    case GuidedStep::SetUpB:
    case GuidedStep::SetUpC:
        // These steps only build the map and the controls. They leave the guided flag and the next
        // step alone.
        return setUpGuidedLevel();
    case GuidedStep::PanToFireGuide:
        // From here the first level runs on by itself: the pan arrives, levelmoveToPosEnd runs
        // CenterAndFireGuide, and LevelAction_2 stores FireGuide and waits for a press.
        next = GuidedStep::CenterAndFireGuide;
        return levelmoveToPos();
    case GuidedStep::CenterAndFireGuide:
        LevelAction_1();
        return LevelAction_2();
    case GuidedStep::FireGuide:
        return LevelAction_2();
    case GuidedStep::FireGuideDone:
        next = step;
        return LevelAction_3();
    case GuidedStep::PowerGuide:
        return LevelAction_4();
    case GuidedStep::AwaitFirstShot:
        next = step;
        return LevelAction_5(false);
    case GuidedStep::MonsterTaunts:
        next = step;
        return LevelAction_6();
    case GuidedStep::PanToTaunt:
        next = GuidedStep::MonsterTaunts;
        return levelmoveToPos();
    case GuidedStep::BeginMoveLesson:
        return LevelAction_7();
    case GuidedStep::MoveGuide:
        return LevelAction_7_1();
    case GuidedStep::PanToSinking:
        return LevelAction_8();
    case GuidedStep::MonsterSinks:
        // Level9_monsterMove runs this step once the monster has reached its target.
        next = GuidedStep::Finish;
        return LevelAction_9();
    case GuidedStep::Finish:
        setPlayLevel(kFullStars);
        lua::callGlobal("AchievementnewLevel1_Wnd");
        return;
    case GuidedStep::PanToEditorGuide:
        next = GuidedStep::EditorGuide;
        return levelmoveToPos();
    case GuidedStep::EditorGuide:
        next = step;
        return Leve2Action_1();
    case GuidedStep::EditorFireGuide:
        next = step;
        return Leve2Action_2();
    case GuidedStep::EditorShot:
        // endPlayerTurn looks for this value and returns to EditorGuide, so the second level
        // repeats its lesson after each shot that doesn't decide the battle.
        next = step;
        Leve2Action_3();
        m_fireButton.ready = true;
        return;
    default:
        return;
    }
}

void BattleMge::setUpGuidedLevel()
{
    createMapPlayobj();
    createBattleUI();
}

void BattleMge::LevelAction_7()
{
    m_progress.guided = true;
    m_progress.nextStep = GuidedStep::MoveGuide;
    setZoomSuoPlay();
}

void BattleMge::levelmoveToPosEnd(CFighter* unit)
{
    if (unit)
        CMapMgr::getSingleton()->centerOn(unit->getPosition());
    const CFighter* player = getcurPlay();
    // The camera settles in any case, but the script goes on only while the turn is on side 0 and
    // there is a player to give it to.
    if (m_turn.side != 0 || !player)
        return;
    giveTurnTo(*player);
    BattlelevelManagement(m_progress.nextStep);
}

void BattleMge::levelmoveMonsterToPosEnd(CFighter* unit)
{
    levelmoveToPosEnd(unit);
}

void BattleMge::Level9_monsterMove()
{
    CFighter* monster = firstLivingMonster();
    if (!monster)
        return unschedule(&BattleMge::Level9_monsterMove);

    const Point position = monster->getPosition() + kSinkStep;
    monster->setPosition(position);
    CMapMgr::getSingleton()->centerOn(position);
    if (wholeDistance(position, m_guidedMotion.target) > kArrivalDistance)
        return;

    // Stopped before the next step is run. The monster stays within the arrival distance, so
    // another tick would run that step a second time.
    unschedule(&BattleMge::Level9_monsterMove);
    monster->setPlayArmatureAction(Pose::Stand);
    monster->initZoomPos();
    BattlelevelManagement(m_progress.nextStep);
}

// The controls of the scripted battle window, which advance the lessons

void BattleMge::onBeganClicked()
{
    closeBattleTime();
    KXNode* root = hud::gameRoot();
    hud::showChildren(root, {BattleTag::MoveControl}, false);
    const int step = m_progress.nextStep;
    // In this step a press closes the countdown and hides the move control but starts no charge.
    if (step == GuidedStep::EditorGuide)
        return;

    resetPowerGauge(root);
    if (CFighter* player = getcurPlay()) {
        player->removeItemIcon();
        player->unShowSPbuf();
    }
    MonsterPosFace::GetInstance()->unShowMonsterPosition();
    unShowSkill();

    // The sound of an earlier press has to stop while m_fireButton still holds its id, which the
    // next line replaces. That line keeps the power and puts the fields it doesn't name back to
    // their defaults.
    stopChargeSound();
    m_fireButton = {.power = m_fireButton.power, .soundId = playEffectMusic("xuli_01.mp3", true)};
    schedule(&BattleMge::upPower, 0.03f);

    // The guided steps part here. EditorFireGuide only charges, FireGuide moves the lesson on, and
    // FireGuideDone and AwaitLastShot keep their step. Anything else is an ordinary shot, which
    // gets its attack tick at once.
    if (step == GuidedStep::EditorFireGuide)
        return;
    if (step == GuidedStep::FireGuide) {
        BattlelevelManagement(GuidedStep::FireGuideDone);
    } else if (step != GuidedStep::FireGuideDone && step != GuidedStep::AwaitLastShot) {
        m_progress.nextStep = BattleStep::ReadyToFire;
        schedule(&BattleMge::onAttackTime, 0.01f);
    }
    setZoomFanPlay();
}

void BattleMge::onClickedMove()
{
    unschedule(&BattleMge::upPower);
    stopChargeSound();
    if (isInLesson(m_progress, BattleState::Lesson1)) {
        // A release at 0.8 is below 0.95, so the player gets a message, the attack tick is dropped
        // and the button state is emptied for another try. A release at 0.97 passes and moves the
        // lesson on.
        if (m_fireButton.power < kLessonPower) {
            showMessage(languageText("str1009"));
            unschedule(&BattleMge::onAttackTime);
            m_fireButton = {};
            return;
        }
        BattleUIMge::getSingleton()->NoviceLevelMag(BattleState::Lesson1 + 2);
    }
    m_fireButton.released = true;
    // Needed here as well, because a press in one of the guided steps doesn't schedule this tick.
    schedule(&BattleMge::onAttackTime, 0.01f);
}

void BattleMge::onOpenMoveClicked()
{
    m_turn.moveMode = true;
    MonsterPosFace::GetInstance()->moveMonsterPosition();
    engine::lua::callGlobal("MoveTip");
    // Compared with the exact state and not through isInLesson, so opening the move mode later in
    // the lesson doesn't send it back to Lesson2 + 1.
    if (m_progress.guided && m_progress.state == BattleState::Lesson2)
        BattleUIMge::getSingleton()->NoviceLevelMag(BattleState::Lesson2 + 1);
}

void BattleMge::spimgNodeScale()
{
    if (!isInLesson(m_progress, BattleState::Lesson3))
        return;
    // Clearing the flag makes isInLesson fail from now on, so a repeated call doesn't advance the
    // lesson twice.
    m_progress.guided = false;
    m_progress.state = BattleState::Lesson3 + 1;
    BattleUIMge::getSingleton()->NoviceLevelMag(m_progress.state);
}
