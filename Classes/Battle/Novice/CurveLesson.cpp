#include "Battle/Novice/Novicebattle.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/BattleUIMge.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Novice/NoviceStage.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXImage.h"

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
constexpr Handle kHandles[] = {{1, 227, 120}, {2, 387, 170}, {3, 557, 350}};

constexpr float kHandBottom = 105;
constexpr float kHandTop = 225;
constexpr unsigned kPreviewDots = 41;

void addBackground(KXNode* panel)
{
    constexpr const char* kLeftMark = "img/img1032.pn";
    constexpr const char* kRightMark = "img/img1396.pn";
    KXNode* background = addImage(panel, "img/img1003.pn", {.tag = NoviceTag::CurveBackground});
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
    editor->setBZpos({0, 0}, {128.01f, 0}, {291.21f, 0}, {510, 0});
    return attach(panel, editor, {.at = {94, 12}, .tag = NoviceTag::CurveEditor});
}

/// Unlocks that handle alone, with a hand that shows how to drag it; any other number locks all three.
void offerHandle(DrawBzNode& editor, int number)
{
    editor.setSelectMoveNum(number == 1, number == 2, number == 3);
    for (const Handle& handle : kHandles) {
        KXNode* hand = findNode(gameRoot(), {NoviceTag::CurvePanel, NoviceTag::FirstHand + handle.number - 1});
        if (!hand)
            continue;
        hand->stopAllActions();
        hand->setVisible(handle.number == number);
        if (hand->isVisible()) {
            hand->runAction(
                act::repeatForever(act::sequence({act::moveTo(1.5f, {handle.handX, kHandTop}),
                                                  act::call([](Node* self) { self->setPositionY(kHandBottom); })})));
        }
    }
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
    offerHandle(*m_battle.curveEditor, 1);
    drawBznode();
}

void Novicebattle::onEndMoveClicked()
{
    DrawBzNode& editor = *m_battle.curveEditor;
    for (const Handle& handle : kHandles) {
        if (!editor.isHandleDraggable(handle.number))
            continue;
        const Point dragged = editor.getBZPos(handle.number + 1);
        if (dragged.y == 0)
            return;
        editor.setBZpos(handle.number + 1, {dragged.x, handle.height});
        offerHandle(editor, handle.number + 1);
        if (handle.number < DrawBzNode::kHandleCount)
            return;
    }

    if (m_battle.action == NoviceAction::EditCurve) {
        m_battle.action = NoviceAction::CurvedShot;
        drawBznode();
        exInit_tip8_NodeUI();
    }
}

/// Flatter than the shot will be.
void Novicebattle::drawBznode()
{
    DrawBzNode* editor = m_battle.curveEditor;
    if (!m_battle.player || !editor)
        return;
    editor->setVisible(true);
    const float ahead = facingSign(m_battle.player->getDirection());
    BattleUIMge::getSingleton()->KxDrawCubicBezier(
        {}, {315 * ahead, 0.8f * editor->getBZPos(2).y}, {630 * ahead, 0.7f * editor->getBZPos(3).y},
        {900 * ahead, 0.7f * editor->getBZPos(4).y}, kPreviewDots, m_battle.player);
}
