/*
 * Runs the lesson in which the player bends a shot by dragging the three handles of a curve
 * editor. showBzNodeInit_ builds the panel, the editor and a pointing hand for each handle, then
 * offers the first one. onEndMoveClicked fixes the height of a dragged handle and offers the next;
 * after the third, the action moves from EditCurve to CurvedShot. Hands and editor are found again
 * by tag, so the tags and handle numbers must stay in step.
 */
#include "Battle/Novice/Novicebattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/NoviceStage.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>
#include <array>

using namespace engine;
using namespace hud;

namespace {

/// Handles are numbered from 1, and each moves the control point with the next number.
struct Handle {
    int number;
    float handX;
    /// Where it settles, however far it was dragged: together they lead the shot to the boss.
    float height;
};
// Kept in number order, since bzimgMove1 to bzimgMove3 pick their row by position.
constexpr Handle kHandles[] = {{1, 227, 120}, {2, 387, 170}, {3, 557, 350}};

constexpr float kHandBottom = 105;
constexpr float kHandTop = 225;
constexpr unsigned kPreviewDots = 41;

void addBackground(KXNode* panel)
{
    constexpr const char* kLeftMark = "img/img1032.pn";
    constexpr const char* kRightMark = "img/img1396.pn";
    KXNode* background = addImage(panel, "img/img1003.pn", {.tag = NoviceTag::CurveBackground});
    // The arrows go up only as a pair; if either picture is missing, neither is drawn.
    if (resolves(kLeftMark) && resolves(kRightMark)) {
        addImage(background, kLeftMark, {.at = {43, 110}, .anchor = kCentre, .tag = EditorTag::LeftArrow});
        addImage(background, kRightMark, {.at = {625, 110}, .anchor = kCentre, .tag = EditorTag::RightArrowLit});
    }
    showFrame(addGroup(panel, {473.77777f, 150}, {.at = {88, 108}, .anchor = kLeft, .tag = NoviceTag::CurveFrame}),
              "kernal/img1186");
}

DrawBzNode* addEditor(KXNode* panel)
{
    DrawBzNode* editor = DrawBzNode::newdrawBzNode();
    editor->setDraw_per(0.8888889f);
    editor->setYDraw_per(1600);
    editor->setSampleCount(50);
    editor->setContentSize({510, 200});
    BattleMge::getSingleton()->aim().editorPresent = true;
    // All four points start flat. A height of 0 later tells onEndMoveClicked that a handle has not
    // been moved yet.
    editor->setBZpos({0, 0}, {128.01f, 0}, {291.21f, 0}, {510, 0});
    return attach(panel, editor, {.at = {94, 12}, .tag = NoviceTag::CurveEditor});
}

KXNode* handOf(const Handle& handle)
{
    return findNode(gameRoot(), {NoviceTag::CurvePanel, NoviceTag::FirstHand + handle.number - 1});
}

DrawBzNode* curveEditor()
{
    return findAs<DrawBzNode>(gameRoot(), {NoviceTag::CurvePanel, NoviceTag::CurveEditor});
}

} // namespace

void Novicebattle::showBzNodeInit_()
{
    KXNode* panel = addGroup(gameRoot(), {632, 191},
                             {.at = {windowSize().width / 2, 0}, .anchor = kBottom, .tag = NoviceTag::CurvePanel});
    if (!panel)
        return;
    addBackground(panel);
    m_battle.curveEditor = addEditor(panel);
    m_battle.curveEditor->setEndOnButtonMoveClicked(this, &Novicebattle::onEndMoveClicked);
    for (const Handle& handle : kHandles) {
        addImage(panel, novice::kFingerImage,
                 {.at = {handle.handX, kHandBottom}, .anchor = kTop, .tag = NoviceTag::FirstHand + handle.number - 1});
    }
    // The hands must exist by now, since offerHandle finds them by tag.
    offerHandle(1);
    drawBznode();
}

/// Unlocks that handle alone, with a hand that shows how to drag it; any other number locks all three.
void Novicebattle::offerHandle(int number)
{
    constexpr void (Novicebattle::*kLoops[])(Node*) = {&Novicebattle::bzimgMove1, &Novicebattle::bzimgMove2,
                                                       &Novicebattle::bzimgMove3};
    if (DrawBzNode* editor = curveEditor())
        editor->setSelectMoveNum(number == 1, number == 2, number == 3);
    for (const Handle& handle : kHandles) {
        KXNode* hand = handOf(handle);
        if (!hand)
            continue;
        // Stopping the old actions keeps a second offer of the same handle from running two loops
        // at once. Visibility has to be set before the loop starts, because moveHand gives up on a
        // hidden hand.
        hand->stopAllActions();
        hand->setVisible(handle.number == number);
        (this->*kLoops[handle.number - 1])(hand);
    }
}

namespace {

void moveHand(Node* hand, float handX, Novicebattle* battle, void (Novicebattle::*again)(Node*))
{
    if (!hand || !hand->isVisible())
        return;
    hand->setPosition(handX, kHandBottom);
    // The call at the end starts the same move again, so the hand rises from 105 to 225 every 1.5
    // seconds until it is hidden or its actions are stopped.
    run(hand, {act::moveTo(1.5f, {handX, kHandTop}), act::call(battle, again)});
}

} // namespace

void Novicebattle::bzimgMove1(Node* hand)
{
    moveHand(hand, kHandles[0].handX, this, &Novicebattle::bzimgMove1);
}

void Novicebattle::bzimgMove2(Node* hand)
{
    moveHand(hand, kHandles[1].handX, this, &Novicebattle::bzimgMove2);
}

void Novicebattle::bzimgMove3(Node* hand)
{
    moveHand(hand, kHandles[2].handX, this, &Novicebattle::bzimgMove3);
}

/// The handles settle in their order, each at its height; the third ends the lesson.
void Novicebattle::onEndMoveClicked()
{
    DrawBzNode* editor = curveEditor();
    if (!editor)
        return;
    std::array<Point, DrawBzNode::kHandleCount> dragged;
    for (const Handle& handle : kHandles)
        dragged[handle.number - 1] = editor->getBZPos(handle.number + 1);

    for (const Handle& handle : kHandles) {
        const Point point = dragged[handle.number - 1];
        if (!editor->isHandleDraggable(handle.number) || point.y == 0)
            continue;
        // Only the height is fixed and the dragged x stays: handle 1 let go at (140, 60) settles
        // at (140, 120), and handle 2 is offered. The break limits this to one handle per call.
        editor->setBZpos(handle.number + 1, {point.x, handle.height});
        offerHandle(handle.number + 1);
        break;
    }

    // After the third handle offerHandle is given 4, which locks all three, and that is what
    // counts as settled. The test of the action then lets the ending run only once, since
    // CurvedShot replaces EditCurve.
    const bool settled = std::ranges::none_of(
        kHandles, [editor](const Handle& handle) { return editor->isHandleDraggable(handle.number); });
    if (!settled || m_battle.action != NoviceAction::EditCurve)
        return;
    m_battle.action = NoviceAction::CurvedShot;
    for (const Handle& handle : kHandles)
        editor->setBZpos(handle.number + 1, {dragged[handle.number - 1].x, handle.height});
    if (m_battle.player)
        m_battle.player->drawnode();
    exInit_tip8_NodeUI();
}

/// Flatter than the shot will be.
void Novicebattle::drawBznode()
{
    DrawBzNode* editor = m_battle.curveEditor;
    if (!m_battle.player || !editor)
        return;
    editor->setVisible(true);
    const float ahead = facingSign(m_battle.player->getDirection());
    // The x values change sign with the facing, so the preview points the way the player looks.
    // The settled heights of 120, 170 and 350 give control heights of 96, 119 and 245.
    BattleUIMge::getSingleton()->KxDrawCubicBezier(
        {}, {315 * ahead, 0.8f * editor->getBZPos(2).y}, {630 * ahead, 0.7f * editor->getBZPos(3).y},
        {900 * ahead, 0.7f * editor->getBZPos(4).y}, kPreviewDots, m_battle.player);
}
