/*
 * Plays the scripted scenes of the guided battles: hint panels, moving arrows, a demonstration of
 * the power gauge, camera pans and a monster that moves by itself. BattlelevelManagement starts
 * most scenes. A scene that goes on by itself leaves the following step in m_progress.nextStep,
 * and the callback of its closing pan picks it up there. The animations are scheduled ticks that
 * share their counters and targets through m_fireButton and m_guidedMotion, and widgets are looked
 * up by tag when needed instead of being kept as pointers.
 */
#include "Battle/Manager/BattleMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/LanguageTextParser.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace {

/// Children of the hint panels and of the controls that they point at.
struct HintTag {
    // These need to differ only among the children of one parent. Arrow and Panel do share one,
    // the move hint panel.
    enum : int { Text = 1, Arrow = 2, Panel = 3 };
};
/// On the map layer.
constexpr int kSpeechTag = 166;

constexpr float kTick = 0.01f;
constexpr float kDemoGaugeWidth = 663;
constexpr float kMoveArrowTravel = 130;
constexpr float kEditorArrowTravel = 120;

KXNode* control(int tag)
{
    return hud::findNode(hud::gameRoot(), {tag});
}

void addArrow(KXNode* parent, Point at, int tag)
{
    // The tag is on the outer image and the second image is its child, so moving or removing the
    // tagged node takes both along.
    hud::addImage(hud::addImage(parent, "img/img1393.png", {.at = at, .anchor = hud::kCentre, .tag = tag}),
                  "img/img1394.png");
}

void addHintPanel(KXNode* parent, const char* textKey, float fontSize, const hud::Place& place)
{
    // The text carries its own tag so that LevelAction_4 can change the words without building the
    // panel again.
    hud::addRichText(hud::addImage(parent, "img/img1080.png", place), languageText(textKey), {300, 110}, fontSize,
                     {.at = {60, 15}, .tag = HintTag::Text});
}

/// Shows the fire control, with an arrow on it.
void pointAtFireControl()
{
    KXNode* fire = control(BattleTag::FireControl);
    if (!fire)
        return;
    fire->setVisible(true);
    if (auto* button = dynamic_cast<KXButton*>(fire))
        button->setTouchForce(true);
    addArrow(fire, {20, fire->getContentSize().height / 2}, HintTag::Arrow);
}

Point editorArrowStart()
{
    return {hud::windowSize().width - 460, 120};
}

/// Counts up to `travel`, and then starts over.
float advanceArrow(float& counter, float travel)
{
    // With a travel of 130 the results run 1, 2 and so on up to 130. The next call finds 131 above
    // the limit and returns 0.
    counter = counter + 1 > travel ? 0 : counter + 1;
    return counter;
}

void redrawPreview()
{
    if (CFighter* player = BattleMge::getSingleton()->getcurPlay())
        player->drawnode();
}

} // namespace

void BattleMge::LevelAction_1()
{
    showplaypos();
}

void BattleMge::LevelAction_2()
{
    // CenterAndFireGuide leads here too without setting a step of its own. onBeganClicked looks
    // for FireGuide to know that the press belongs to this lesson.
    m_progress.nextStep = GuidedStep::FireGuide;
    if (KXNode* fire = control(BattleTag::FireControl)) {
        // Hung on the fire control under its own tag, because lidaoDemomove looks for it there on
        // each tick to make it grow.
        hud::addImage(
            fire, "img/img1079.png",
            {.at = fire->getContentSize().center(), .anchor = hud::kCentre, .tag = FireButton::kHighlightTag});
    }
    pointAtFireControl();
    redrawPreview();
    addHintPanel(hud::gameRoot(), "str1006", 15,
                 {.at = {hud::windowSize().width / 2, 140}, .anchor = hud::kCentre, .tag = BattleTag::HintPanel});
    hud::showChildren(hud::gameRoot(), {BattleTag::PowerGauge}, true);
    m_fireButton.charge = 0;
    schedule(&BattleMge::lidaoDemomove, kTick);
}

// Fills the gauge again and again to show what holding the control does. Each tick adds 0.01, so
// one sweep takes about 100 ticks. At a charge of 0.5 the bar is 0.5 * 663 = 331.5 wide and the
// highlight is scaled to 1.25.
void BattleMge::lidaoDemomove()
{
    m_fireButton.charge += 0.01f;
    m_fireButton.power = m_fireButton.charge;
    if (m_fireButton.charge >= 1) {
        // Only the charge starts over here. The power and the drawn gauge stay as they are until
        // the next tick, which begins again at 0.01.
        m_fireButton.charge = 0;
        return;
    }
    const float width = m_fireButton.power * kDemoGaugeWidth;
    showPowerGauge(width, width);
    if (auto* glow = hud::findAs<KXImage>(hud::gameRoot(), {BattleTag::FireControl, FireButton::kHighlightTag})) {
        glow->setScale(1 + m_fireButton.power / 2);
        glow->setTransparency(m_fireButton.power);
    }
}

void BattleMge::LevelAction_3()
{
    // The demonstration writes its own power into m_fireButton on each tick. This step runs while
    // the player is pressing the control, so a tick left running would overwrite the power of the
    // real press.
    unschedule(&BattleMge::lidaoDemomove);
    hud::removeChildren(control(BattleTag::FireControl), {FireButton::kHighlightTag, HintTag::Arrow});
    redrawPreview();
    hud::removeChildren(hud::gameRoot(), {BattleTag::HintPanel});
}

void BattleMge::LevelAction_4()
{
    hud::showChildren(hud::gameRoot(), {BattleTag::PowerGauge}, true);
    setVnode(false);
    unschedule(&BattleMge::lidaoDemomove);
    // Changes the words on the panel that LevelAction_2 put up. If LevelAction_3 has removed that
    // panel, this part does nothing.
    if (auto* text = hud::findAs<KXTextBox>(hud::gameRoot(), {BattleTag::HintPanel, HintTag::Text}))
        text->setText(languageText("str1007"));
}

// Works in both directions: AwaitFirstShot hides the firing controls with false, and
// LevelAction_7_2 brings them back with true.
void BattleMge::LevelAction_5(bool show)
{
    hud::showChildren(hud::gameRoot(), {BattleTag::FireControl, BattleTag::PowerGauge}, show);
    redrawPreview();
}

void BattleMge::LevelAction_6()
{
    const CFighter* monster = firstLivingMonster();
    ZRMainScene* layer = getRunningMainScene();
    if (!monster || !layer)
        return;
    CMapMgr::getSingleton()->centerOn(monster->getPosition());

    // The map layer is no widget, so the speech is hung on it by way of one.
    KXNode* speech = KXNode::node();
    // The tag is how LevelAction_6_1 finds the speech again a moment later and removes it with its
    // image and text.
    layer->addChild(speech, 0, kSpeechTag);
    // The offset is added after flipMapY, so it counts in the layer's coordinates and not in those
    // of the map.
    speech->setPosition(layer->flipMapY(monster->getPosition()) + Point(-50, 30));
    hud::addRichText(hud::addImage(speech, "img/img1056.png", {.anchor = Point(0.6f, 0)}), languageText("str10004"),
                     {450, 110}, 12, {.at = {60, 55}, .tag = HintTag::Text});
    scheduleOnce(&BattleMge::LevelAction_6_1, 1);
}

void BattleMge::LevelAction_6_1()
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->removeChildByTag(kSpeechTag);
    // Looked up again rather than carried over from LevelAction_6, because the fight may have
    // changed during the delay.
    CFighter* monster = firstLivingMonster();
    if (!monster)
        return;
    monster->setDirection(Facing::Right);
    monster->setPlayArmatureAction(Pose::Move);
    // Level1_monsterMove covers these 300 units in steps of 3.
    m_guidedMotion.target = monster->getPosition() + Point(300, 0);
    schedule(&BattleMge::Level1_monsterMove, kTick);
}

void BattleMge::Level1_monsterMove()
{
    CFighter* monster = firstLivingMonster();
    if (!monster)
        return unschedule(&BattleMge::Level1_monsterMove);
    monster->setPosition(monster->getPosition() + Point(3, 0));
    CMapMgr::getSingleton()->centerOn(monster->getPosition());
    // The tolerance stands in for an exact match. After 98 ticks the monster is 6 short and goes
    // on; after 99 it is 3 short and stops. A step of 3 can't jump over a zone that reaches 5 to
    // either side.
    if (wholeDistance(monster->getPosition(), m_guidedMotion.target) > 5)
        return;

    unschedule(&BattleMge::Level1_monsterMove);
    monster->setDirection(Facing::Left);
    monster->setPlayArmatureAction(Pose::Stand);
    // Stored before the pan starts, because levelmoveToPosEnd runs whatever step it finds here on
    // arrival.
    m_progress.nextStep = GuidedStep::BeginMoveLesson;
    levelmoveMonsterToPos();
}

void BattleMge::levelmoveMonsterToPos()
{
    panBetween(firstLivingMonster(), getcurPlay(), &BattleMge::levelmoveMonsterToPosEnd);
}

void BattleMge::levelmoveToPos()
{
    panBetween(getcurPlay(), firstLivingMonster(), &BattleMge::levelmoveToPosEnd);
}

void BattleMge::panBetween(CFighter* from, CFighter* to, void (BattleMge::*onArrival)(CFighter*))
{
    // With either unit missing no pan starts and the handler isn't called, so the script stays at
    // its current step.
    if (!from || !to)
        return;
    from->setIsMapCenter(false);
    to->setIsMapCenter(false);
    // Registered before the move is started, so the handler is in place even if the move ends at
    // once. Both handlers go on to m_progress.nextStep, which the caller must have set by then.
    to->setMoveEnd(this, onArrival);
    to->setMoveFighterPos(from->getPosition());
}

void BattleMge::LevelAction_7_1()
{
    KXNode* panel = control(BattleTag::MoveHintPanel);
    if (!panel)
        return;
    panel->setVisible(true);
    addArrow(panel, panel->getContentSize().center() - Point(0, 10), HintTag::Arrow);
    addHintPanel(panel, "str10007", 12, {.at = {350, 20}, .tag = HintTag::Panel});
    m_guidedMotion.moveArrow = 0;
    schedule(&BattleMge::LevelAction_7_1_up, kTick);
}

void BattleMge::LevelAction_7_1_up()
{
    Node* arrow = hud::findNode(hud::gameRoot(), {BattleTag::MoveHintPanel, HintTag::Arrow});
    if (!arrow)
        return unschedule(&BattleMge::LevelAction_7_1_up);
    const float middle = arrow->getParent()->getContentSize().width / 2;
    // Worked out from the panel's middle each time instead of from the last position, so the arrow
    // slides 130 to the right, jumps back and gathers no drift.
    arrow->setPositionX(middle + advanceArrow(m_guidedMotion.moveArrow, kMoveArrowTravel));
}

void BattleMge::LevelAction_7_2()
{
    LevelAction_5(true);
    if (KXNode* panel = control(BattleTag::MoveHintPanel)) {
        panel->setVisible(false);
        // This also ends the arrow's animation: LevelAction_7_1_up finds no arrow at its next tick
        // and unschedules itself.
        panel->removeAllChildrenWithCleanup();
    }
}

void BattleMge::LevelAction_8()
{
    m_progress.nextStep = GuidedStep::MonsterSinks;
    levelmoveToPos();
}

void BattleMge::LevelAction_9()
{
    CFighter* monster = firstLivingMonster();
    if (!monster)
        return;
    monster->setPlayArmatureAction(Pose::Move);
    // Level9_monsterMove takes steps of 3 towards this point, so the way lasts roughly 65 ticks.
    m_guidedMotion.target = monster->getPosition() + Point(0, 200);
    schedule(&BattleMge::Level9_monsterMove, 0.1f);
}

void BattleMge::Leve2Action_1()
{
    LevelAction_1();
    setVnode(true);
    m_guidedMotion.editorArrow = 0;
    addArrow(hud::gameRoot(), editorArrowStart(), BattleTag::EditorArrow);
    schedule(&BattleMge::Leve2Action_Up, kTick);
    if (auto* editor = hud::findAs<DrawBzNode>(hud::gameRoot(), {BattleTag::PathEditor}))
        editor->setSelectMoveNum(false, true, false);
}

void BattleMge::Leve2Action_Up()
{
    // The arrow's y runs from 120 to 240 and then jumps back. A missing arrow doesn't stop this
    // tick; Leve2Action_2 does that when it removes the arrow.
    if (Node* arrow = control(BattleTag::EditorArrow))
        arrow->setPosition(editorArrowStart() + Point(0, advanceArrow(m_guidedMotion.editorArrow, kEditorArrowTravel)));
}

void BattleMge::Leve2Action_2()
{
    pointAtFireControl();
    redrawPreview();
    unschedule(&BattleMge::Leve2Action_Up);
    hud::removeChildren(hud::gameRoot(), {BattleTag::EditorArrow});
}

void BattleMge::Leve2Action_3()
{
    hud::removeChildren(control(BattleTag::FireControl), {HintTag::Arrow});
    // The control stays hidden until the next EditorFireGuide, where pointAtFireControl shows it
    // again.
    hud::showChildren(hud::gameRoot(), {BattleTag::FireControl}, false);
    if (CFighter* player = getcurPlay())
        player->removeChildByTag(FighterTag::ShotPreview);
    setVnode(false);
}
