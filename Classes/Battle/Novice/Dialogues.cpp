/*
 * Strings together the tutorial's dialogues, banners and aim hint. Each dialogue is given the step
 * that follows it, and that step usually closes it before it opens another dialogue, shows a
 * banner or starts a move. A banner leads on to a step of its own, such as endshowHeroBattleNode,
 * which sets m_battle.action and so lets the player aim.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "App/Support/Resources.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Novice/NoviceStage.h"
#include "Data/LanguageTextParser.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kBossPortrait = "img/people1004.pn";

/// How the finger of the aim hint shows the pull.
FiniteTimeAction* pullBack()
{
    // The finger goes 300 to the left, like the drag that charges a shot while the player faces
    // right.
    return act::sequence({act::moveTo(3.5f, {-300, 0}), act::scaleTo(0.3f, 1.6f)});
}

} // namespace

void Novicebattle::showDialogue(const char* textKey, const Speaker& speaker, Step next)
{
    BattleUIMge::getSingleton()->showBattleTip(languageText(textKey), next, this, resolveResource(speaker.portrait),
                                               speaker.dims, speaker.scale, speaker.side);
}

void Novicebattle::closeDialogue()
{
    removeChildren(gameRoot(), {RootTag::DialogTip});
}

// The straight shot

void Novicebattle::showInit_tip_NodeUI()
{
    showDialogue("str6164", Speaker::kCaptain, &Novicebattle::showInit_tip1_NodeUI);
}

void Novicebattle::showInit_tip1_NodeUI()
{
    closeDialogue();
    showDialogue("str6237", {"img/img1169.pn", 0.7f, Speaker::kRight, true}, &Novicebattle::gotoBattleClicked);
}

void Novicebattle::gotoBattleClicked()
{
    closeDialogue();
    showHuiheNode(kAimBanner);
}

void Novicebattle::endshowHeroBattleNode()
{
    showAimHints();
    // From here on mayAim accepts touches, as StraightShot is one of the actions it allows.
    m_battle.action = NoviceAction::StraightShot;
}

/// After a miss.
void Novicebattle::showInit_tip6_NodeUI()
{
    // A miss leaves the action as it was, StraightShot or CurvedShot, so the same shot can be
    // tried again.
    showDialogue("str6172", Speaker::kInstructor, &Novicebattle::gotoBattleClicked6);
}

void Novicebattle::Battle_Boss_plot()
{
    showDialogue("str61010", {kBossPortrait, 0.8f, Speaker::kRight, false}, &Novicebattle::Battle_Boss_Move);
}

void Novicebattle::Battle_Boss_Move()
{
    closeDialogue();
    MonsterBossMove();
}

// The curved shot

void Novicebattle::showInit_tip7_NodeUI()
{
    showDialogue("str6173", Speaker::kCaptain, &Novicebattle::gotoBattleClicked7);
}

void Novicebattle::gotoBattleClicked7()
{
    closeDialogue();
    showHuiheNode(kCurveBanner);
    // Puts the view 300 to the right of the player, the side to which the lesson's shot flies.
    if (m_battle.player)
        CMapMgr::getSingleton()->centerOn(m_battle.player->getPosition() + Point(300, 0));
}

void Novicebattle::endshowHeroBattleNode2()
{
    showBzNodeInit_();
    m_battle.action = NoviceAction::EditCurve;
}

void Novicebattle::showInit_tip8_NodeUI()
{
    showDialogue("str6174", Speaker::kCaptain, &Novicebattle::gotoBattleClicked8);
}

void Novicebattle::gotoBattleClicked8()
{
    closeDialogue();
    showAimHints();
    // The panel is hidden, not removed: createSkillobj still reads the curved shot's control
    // points from the editor inside it, and without the editor the torpedo does not move.
    showChildren(gameRoot(), {NoviceTag::CurvePanel}, false);
}

void Novicebattle::Battle_Boss_plot2()
{
    showDialogue("str61011", {kBossPortrait, 0.8f, Speaker::kRight, false}, &Novicebattle::Battle_Boss_attack);
}

void Novicebattle::Battle_Boss_attack()
{
    closeDialogue();
    exmonsterAttackInit_2();
}

// The item and the ultimate skill

void Novicebattle::showInit_tip5_NodeUI()
{
    showDialogue("str6175", Speaker::kCaptain, &Novicebattle::gotoBattleClicked5);
    // The monsters appear and walk in while the dialogue is open, not after it.
    showAllMonsterObj();
}

void Novicebattle::gotoBattleClicked5()
{
    closeDialogue();
    showItemNode();
}

void Novicebattle::Battle_Boss_plot3()
{
    showDialogue("str61012", {"img/people1003.pn", 1, Speaker::kRight, true}, &Novicebattle::Battle_Boss_plotEnd3);
}

void Novicebattle::Battle_Boss_plotEnd3()
{
    closeDialogue();
    Battle_play_plot_attack();
}

void Novicebattle::Battle_play_plot_attack()
{
    playEffectMusic("zhuangtian.mp3");
    setjujiEndaction();
    // A local copy, so moving the captain to the right here leaves the shared speaker as it is.
    Speaker captain = Speaker::kCaptain;
    captain.side = Speaker::kRight;
    showDialogue("str6179", captain, &Novicebattle::Battle_play_plot_attackEnd);
}

// Banners and hints

void Novicebattle::showHuiheNode(int type)
{
    // Indexed by the banner number, so the steps must stay in the order of the banner constants.
    constexpr Step kAfterBanner[] = {&Novicebattle::endshowHeroBattleNode, &Novicebattle::endshowHeroBattleNode2,
                                     &Novicebattle::endshowHeroBattleNode3, &Novicebattle::endshowHeroBattleNode4};
    KXLabel* banner = addLabel(gameRoot(), languageText(type == kSheepBanner ? "str6178" : "str6171"), 30,
                               {.at = windowSize().center() + Point(0, 100), .anchor = kCentre, .scale = 0.01f});
    // The label starts at a scale of 0.01, and scaling by 100 brings it to full size in 0.1
    // seconds. It stays for a second, then the follow-up step runs and the banner goes.
    if (type >= kAimBanner && type <= kSkillBanner)
        run(banner, {act::scaleBy(0.1f, 100), act::delay(1), act::call(this, kAfterBanner[type]), act::removeSelf()});
    if (m_battle.player)
        m_battle.player->showGan();
}

void Novicebattle::showAimHints()
{
    KXNode* node = m_battle.player ? m_battle.player->getUINode() : nullptr;
    // Clears the hints of an earlier call, since this runs again for a later shot.
    removeChildren(node, {NoviceTag::AimArrow, NoviceTag::AimFinger});
    KXNode* arrow = addImage(node, "img/img1392.png", {.anchor = kBottom, .tag = NoviceTag::AimArrow});
    if (!arrow)
        return;
    arrow->setRotation(-90);
    arrow->setScaleY(1.8f);
    run(addImage(node, novice::kFingerImage, {.anchor = Point(0.1f, 1), .tag = NoviceTag::AimFinger}),
        {pullBack(), act::call(this, &Novicebattle::playMoveZhiimgCall)});
}

void Novicebattle::playMoveZhiimgCall(Node* finger)
{
    // Puts the finger back at the start of the pull. The method calls itself at the end, so the
    // pull repeats about every 3.9 seconds until TouchEndMapToPoint removes the finger.
    finger->setPosition(0, 0);
    finger->setScale(1.5f);
    run(finger, {act::scaleTo(0.1f, 1), pullBack(), act::call(this, &Novicebattle::playMoveZhiimgCall)});
}
