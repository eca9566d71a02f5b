/*
 * Shows the pointing hands, arrows and text panels of the guided levels. NoviceLevelMag() turns a
 * hint number into one step of a lesson, and each step clears what the one before left and puts up
 * its own. Most nodes hang under the UI root, but some are on the player's front node or the map
 * layer, and these must be removed there. Looping hints either run as a scheduled step driven by
 * m_hintCounter or as an action whose last part starts the next round.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "App/Support/UiScale.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/LanguageTextParser.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXImage.h"
#include "World/ZRMainScene.h"

#include <utility>

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kHandImage = "img/img1394.png";
constexpr const char* kArrowImage = "img/img1392.png";
constexpr const char* kPanelFrame = "kernal/img1186";
constexpr float kTextSize = 12;

constexpr int kCounterLimit = 70;
constexpr float kHandRestY = 56;
constexpr float kArrowRestScale = 0.2f;

KXNode* hintPanel()
{
    return findNode(gameRoot(), {HintTag::Panel});
}

/// Null, leaving nothing behind, when the frame is missing.
KXNode* addTextPanel(Size size, const Place& place, const char* key, const Rect& text)
{
    KXDragNode* panel = addGroup(gameRoot(), size, place);
    // The group is already attached when the frame turns out to be missing, so it has to be taken
    // off again by its tag.
    if (!showFrame(panel, kPanelFrame)) {
        removeChildren(gameRoot(), {place.tag});
        return nullptr;
    }
    panel->setDragEnabled(true);
    addRichText(panel, languageText(key), text.size, kTextSize, {.at = text.origin, .tag = HintTag::Text});
    return panel;
}

void showHintText(const char* key)
{
    // createNovice2_3() hides the panel without removing it, so it is made visible again before
    // the text changes.
    showChildren(gameRoot(), {HintTag::Panel}, true);
    if (auto* text = findAs<KXTextBox>(hintPanel(), {HintTag::Text}))
        text->setText(languageText(key));
}

/// A tapping hand.
void addPointer(Node* parent, Point at, Point anchor, Point hand = {30, -20})
{
    // The skeleton carries the hand image as a child, so the hand follows wherever the pointer is
    // placed. `hand` is the image's offset within the skeleton.
    KXArmatureNode* pointer = parent ? KXArmatureNode::createWithJsonFile("object_1020") : nullptr;
    if (!pointer)
        return;
    pointer->playWithName("object_1020_01");
    pointer->setAnchorPoint(anchor);
    pointer->setPosition(at);
    addImage(pointer, kHandImage, {.at = hand});
    parent->addChild(pointer, 0, HintTag::Pointer);
}

// Has no effect while there is no path editor.
void allowHandles(bool first, bool second, bool third)
{
    if (auto* editor = findAs<DrawBzNode>(gameRoot(), {BattleTag::PathEditor}))
        editor->setSelectMoveNum(first, second, third);
}

/// Shows one of the two tap hints, and hides the other.
KXNode* takeTurn(int shownTag, const char* image, int hiddenTag)
{
    // Each hint is created on its first turn and then only shown and hidden, so the alternation
    // does not pile up nodes.
    KXNode* root = gameRoot();
    if (!findNode(root, {shownTag}))
        addImage(root, image, {.at = {windowSize().width - 83, 74}, .anchor = kCentre, .tag = shownTag});
    showChildren(root, {hiddenTag}, false);
    showChildren(root, {shownTag}, true);
    return findNode(root, {shownTag});
}

} // namespace

// Runs the step that belongs to the number. Unknown numbers, and calls without a UI root, do
// nothing. Lesson three borrows two steps of lesson two: 302 does the same as 202, and 303 the
// same as 203.
void BattleUIMge::NoviceLevelMag(int hint)
{
    static constexpr std::pair<int, void (BattleUIMge::*)()> kHints[] = {
        {100, &BattleUIMge::createNovice1},   {101, &BattleUIMge::createNovice2},
        {102, &BattleUIMge::createNovice3},   {200, &BattleUIMge::createNovice2_1},
        {201, &BattleUIMge::createNovice2_2}, {202, &BattleUIMge::createNovice2_3},
        {203, &BattleUIMge::createNovice2_4}, {300, &BattleUIMge::createNovice3_1},
        {301, &BattleUIMge::createNovice3_2}, {302, &BattleUIMge::createNovice2_3},
        {303, &BattleUIMge::createNovice2_4},
    };
    for (const auto& [number, show] : kHints) {
        if (number == hint && gameRoot())
            (this->*show)();
    }
}

// First lesson: shaping the path and pulling back

void BattleUIMge::createNovice1()
{
    KXNode* root = gameRoot();
    const float centreX = windowSize().width / 2;
    // The hand and the arrow start at rest, which is where a counter of 0 puts them.
    m_hintCounter = 0;
    removeChildren(root, {HintTag::GrowingArrow, HintTag::Pointer});
    addImage(root, kArrowImage,
             {.at = {centreX - 10, 112}, .anchor = kBottom, .tag = HintTag::GrowingArrow, .scale = kArrowRestScale});
    addImage(root, kHandImage, {.at = {centreX + 5, kHandRestY}, .anchor = kCentre, .tag = HintTag::Pointer});
    schedule(&BattleUIMge::LevelAction_1_up);

    showChildren(root, {BattleTag::FireControl, BattleTag::MoveControl}, false);
    // Only the second handle is left on for this lesson; createNovice3() gives all three back.
    allowHandles(false, true, false);
    ClosePvPPrepare();
}

// Counts up to kCounterLimit and then starts at 0 again. In steps of 2 it goes 68, 70, 0, since 72
// would be over the limit.
void BattleUIMge::advanceHintCounter(int step)
{
    m_hintCounter = m_hintCounter + step > kCounterLimit ? 0 : m_hintCounter + step;
}

// Moves the hand up and grows the arrow by the same count, so the two stay in step. At 50 the hand
// is at y 106 and the arrow's scale is 0.7.
void BattleUIMge::raiseHintPointer()
{
    const auto rise = static_cast<float>(m_hintCounter);
    if (KXNode* hand = findNode(gameRoot(), {HintTag::Pointer}))
        hand->setPositionY(kHandRestY + rise);
    if (KXNode* arrow = findNode(gameRoot(), {HintTag::GrowingArrow}))
        arrow->setScale(kArrowRestScale + rise / 100);
}

/// False when there is no such node.
bool BattleUIMge::pulseHint(int tag) const
{
    // The scale runs through five sizes from 0.5 to 0.9 and jumps back. A counter of 7 leaves a
    // remainder of 2, which gives 0.7.
    KXNode* node = findNode(gameRoot(), {tag});
    if (node)
        node->setScale(static_cast<float>(m_hintCounter % 5) / 10 + 0.5f);
    return node != nullptr;
}

void BattleUIMge::LevelAction_1_up()
{
    // Once the battle has gone, the pointer's tag may belong to another hint.
    if (!findNode(gameRoot(), {HintTag::GrowingArrow}) && !findNode(gameRoot(), {HintTag::Pointer}))
        return unschedule(&BattleUIMge::LevelAction_1_up);
    advanceHintCounter(2);
    raiseHintPointer();
}

void BattleUIMge::LevelAction_2_up()
{
    advanceHintCounter(1);
    if (!pulseHint(HintTag::Arrow))
        unschedule(&BattleUIMge::LevelAction_2_up);
}

void BattleUIMge::LevelAction_pz_up()
{
    advanceHintCounter(1);
    raiseHintPointer();
    if (!pulseHint(HintTag::PulsingMark))
        unschedule(&BattleUIMge::LevelAction_1_up);
}

void BattleUIMge::createNovice2()
{
    BattleMge::getSingleton()->setVnode(false);
    // The step would only stop itself once both of its nodes are gone, and a later pointer under
    // the same tag would keep it going.
    unschedule(&BattleUIMge::LevelAction_1_up);
    removeChildren(gameRoot(), {HintTag::SlidingPointer, HintTag::GrowingArrow, HintTag::Pointer, HintTag::Arrow});
    setLevel2Creat();
}

// Ends the first lesson: the marks on the unit go and the whole path can be shaped.
void BattleUIMge::createNovice3()
{
    setlevelAction2();
    allowHandles(true, true, true);
    removeChildren(gameRoot(), {HintTag::SlidingPointer});
    ClosePvPPrepare();
}

// Puts an arrow and a sliding hand on the player's front node, so that they move with the unit.
// Older ones are removed first, as LAction_2_up() finds the hand by its tag.
void BattleUIMge::setLevel2Creat()
{
    setlevelAction2();
    if (KXNode* arrow = addImage(playerNode(), kArrowImage, {.anchor = kBottom, .tag = HintTag::Arrow})) {
        arrow->setRotation(-90);
        // Scaling works along the image's own axes, so on the turned arrow this makes it thinner,
        // not shorter.
        arrow->setScaleX(0.6f);
    }
    addImage(playerNode(), kHandImage, {.anchor = Point(0.5f, 0.8f), .tag = HintTag::SlidingPointer});
    LAction_2_up();
}

// One sweep of the hand, 200 to the left in 2.1 seconds. The callback at its end puts the hand
// back and starts the next sweep. The loop needs no stopping of its own, because the action goes
// with the hand when that is removed.
void BattleUIMge::LAction_2_up()
{
    if (KXNode* hand = findNode(playerNode(), {HintTag::SlidingPointer})) {
        hand->setPosition({});
        run(hand, {act::moveTo(2.1f, {-200, 0}), act::call(this, &BattleUIMge::LAction_2_up)});
    }
}

void BattleUIMge::setlevelAction2()
{
    removeChildren(playerNode(), {HintTag::SlidingPointer, HintTag::Arrow});
}

// Second lesson: moving

void BattleUIMge::createNovice2_1()
{
    KXNode* root = gameRoot();
    // With the path and both controls hidden, the player can only read on. onNextClicked() brings
    // the move control back.
    showChildren(
        root, {BattleTag::PathEditor, BattleTag::PathEditorBackground, BattleTag::FireControl, BattleTag::MoveControl},
        false);
    ClosePvPPrepare();

    const Size window = windowSize();
    // The later steps look the panel up by its tag, so one left from before must not remain.
    removeChildren(root, {HintTag::Panel});
    KXNode* panel =
        addTextPanel({600, 170}, {.at = {window.width / 2, window.height - 100}, .anchor = kTop, .tag = HintTag::Panel},
                     "str6037", {30, 30, 490, 110});
    if (KXButton* next = addButton(panel, "img/img1307.png",
                                   {.at = {600, 10}, .anchor = kBottomRight, .tag = HintTag::NextButton})) {
        next->setTitle(languageText("str6038"), kFont, getFontSize(15), Color::black());
        next->setSelectorOnButtonClicked(this, &BattleUIMge::onNextClicked);
    }
}

// Second page of the panel: the text is replaced in place, the button that led here goes, and a
// hand points to the right edge, where the move control is now shown.
void BattleUIMge::onNextClicked()
{
    showHintText("str6039");
    removeChildren(hintPanel(), {HintTag::NextButton});
    addPointer(gameRoot(), {windowSize().width - 30, 200}, kCentre);
    showChildren(gameRoot(), {BattleTag::MoveControl}, true);
    showChildren(gameRoot(), {BattleTag::PowerGauge}, false);
}

void BattleUIMge::createNovice2_2()
{
    if (KXNode* text = findNode(hintPanel(), {HintTag::Text})) {
        // The panel shrinks from 170 to 50 in height, so the text has to be moved down with it.
        hintPanel()->setContentSize({600, 50});
        text->setPosition(30, -75);
        showHintText("str6040");
    }
    removeChildren(gameRoot(), {HintTag::Pointer});

    // This pointer marks a spot on the map, 300 to the right of the unit, and therefore hangs on
    // the map layer instead of the UI root, so that it scrolls with the map.
    ZRMainScene* layer = getRunningMainScene();
    if (const CFighter* player = playerUnit(); player && layer)
        addPointer(layer, layer->flipMapY(player->getPosition() + Point(300, 0)), kLeft);
}

void BattleUIMge::createNovice2_3()
{
    showChildren(gameRoot(), {HintTag::Panel}, false);
    // The pause leaves the map without a panel for a second before the next hint.
    scheduleOnce(&BattleUIMge::LevelAction_3_up, 1);
}

void BattleUIMge::LevelAction_3_up()
{
    // The player's unit may have gone during the second's delay.
    if (!playerUnit())
        return;
    // createNovice2_2() put its pointer on the map layer, where clearing the UI root does not
    // reach it.
    if (ZRMainScene* layer = getRunningMainScene())
        layer->removeChildByTag(HintTag::Pointer);
    showChildren(gameRoot(), {BattleTag::NextControl}, true);
    showHintText("str6041");
    addPointer(gameRoot(), {windowSize().width - 69, 40}, kBottom);
}

// Closes the lesson: the last text stays for 1.2 seconds, then the panel removes itself and takes
// the arrow along, which is its child.
void BattleUIMge::createNovice2_4()
{
    removeChildren(gameRoot(), {HintTag::Pointer});
    showHintText("str6042");
    addImage(hintPanel(), "img/img1169.png", {.at = {-60, 0}, .anchor = kCentre, .tag = HintTag::Arrow, .scale = 0.6f});
    run(hintPanel(), {act::delay(1.2f), act::removeSelf()});
}

// Third lesson: the kill skill

void BattleUIMge::createNovice3_1()
{
    const CFighter* player = playerUnit();
    // The texts are about a skill that needs full energy, so nothing shows before that.
    if (!player || player->getSp() < kFullSp)
        return;
    const Size window = windowSize();
    // Gives up when the first panel's frame is missing, before the second panel and the pointer
    // are added.
    if (!addTextPanel({130, 110}, {.at = {170, window.height - 180}, .anchor = kTopLeft, .tag = HintTag::Panel},
                      "str6043", {20, 20, 100, 70}))
        return;
    addTextPanel({520, 130}, {.at = window.center() - Point(0, 100), .anchor = kCentre, .tag = HintTag::SecondPanel},
                 "str6044", {20, 20, 500, 90});
    addPointer(gameRoot(), {60, window.height - 270}, kBottom, {});
}

void BattleUIMge::createNovice3_2()
{
    removeChildren(gameRoot(), {HintTag::Panel, HintTag::SecondPanel, HintTag::Pointer});
}

// Hints that belong to no lesson

void BattleUIMge::newNode()
{
    const Size window = windowSize();
    KXNode* panel = addImage(gameRoot(), "img/img1267.png",
                             {.at = {window.width / 2, window.height}, .anchor = kTop, .tag = HintTag::TopPanel});
    addRichText(panel, languageText("str6036"), {167, 40}, kTextSize, {.at = {20, 20}, .tag = HintTag::Text});
}

// Half of an endless alternation with upShouzhi1(): each shows its own image, animates it and
// calls the other when done. This half takes 0.7 seconds and the other 0.4.
void BattleUIMge::upShouzhi()
{
    // Scaling in no time sets the starting size. The node is reused, so it still has the size its
    // last turn ended with.
    run(takeTurn(HintTag::Pointer, kHandImage, HintTag::TapMark),
        {act::scaleTo(0, 1), act::scaleTo(0.5f, 0.7f), act::delay(0.2f), act::call(this, &BattleUIMge::upShouzhi1)});
}

void BattleUIMge::upShouzhi1()
{
    run(takeTurn(HintTag::TapMark, "img/img1393.png", HintTag::Pointer),
        {act::scaleTo(0, 0.1f), act::scaleTo(0.05f, 1.3f), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.05f, 1),
         act::delay(0.2f), act::call(this, &BattleUIMge::upShouzhi)});
}
