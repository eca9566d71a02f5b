/*
 * Builds and drives the panel at the bottom of the screen where the player bends the shot's curve.
 * battleUIBzInterfaceNode makes it afresh and lowers it at once; UpBZNodeAction and
 * DownBZNodeAction then raise and hide it, while the toggle on its edge opens and collapses it. A
 * slide ends in a callback that clears m_toggleBusy and restarts the toggle's bob, which also
 * lifts the touch blocker. The panel's nodes are looked up by tag, and the visible toggle icon
 * serves as the record of whether the panel is open.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "App/Support/Audio.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Manager/BattleMge.h"
#include "UI/Controls/DrawBzNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;
using namespace hud;

namespace {

constexpr Size kPanelSize{690, 250};
constexpr float kOpenY = 0;
/// Only the toggle is left on the screen.
constexpr float kCollapsedY = -204;
constexpr float kSlideLegSeconds = 0.1f;

constexpr Point kTogglePosition{120, 280};
/// A toggle that seems stuck gives in at the click after these.
constexpr int kIgnoredBusyClicks = 2;

// Horizontal places of the curve's second, third and fourth points. They stay fixed; updateBzData
// changes only the heights.
constexpr float kControlX[] = {128.01f, 291.21f, 510};
constexpr int kCurveSamples = 50;

constexpr const char* kStrengthFillImage = "battle/bat10.pn";
constexpr Size kStrengthBar{98, 15};

struct PlacedImage {
    const char* image;
    Place place;
};

constexpr Place centredAt(Point at, int tag, bool visible)
{
    return {.at = at, .anchor = kCentre, .tag = tag, .visible = visible};
}

constexpr Point kCurrentIconPosition{98, 211};
// The images start out as for a player who faces right with no current. The current icons share
// one spot, so setFolwImg must leave exactly one of them visible.
constexpr PlacedImage kBackgroundImages[] = {
    {"img/img1032.pn", centredAt({43, 110}, EditorTag::LeftArrow, true)},
    {"img/img1396.pn", centredAt({41, 110}, EditorTag::LeftArrowLit, false)},
    {"img/img1032.pn", centredAt({625, 110}, EditorTag::RightArrow, false)},
    {"img/img1396.pn", centredAt({625, 110}, EditorTag::RightArrowLit, true)},
    {"battle/bat09.pn", centredAt({272, 208}, EditorTag::StrengthFrame, true)},
    {"battle/bat12.pn", {.at = {205, 202}}},
    {"img/img1490.pn", centredAt(kCurrentIconPosition, EditorTag::CurrentUp, false)},
    {"img/img1491.pn", centredAt(kCurrentIconPosition, EditorTag::CurrentRight, false)},
    {"img/img1492.pn", centredAt(kCurrentIconPosition, EditorTag::CurrentDown, false)},
    {"img/img1493.pn", centredAt(kCurrentIconPosition, EditorTag::CurrentLeft, false)},
    {"img/img1494.pn", centredAt(kCurrentIconPosition, EditorTag::CurrentNone, true)},
};

constexpr Point kToggleIconPosition{80, 35};
// Both pairs meet at one point, the icon hanging below it and the arrow standing above.
// showToggleState shows one pair at a time, and canSlide needs all of them present.
constexpr PlacedImage kToggleIcons[] = {
    {"battle/bat06.pn", {.at = kToggleIconPosition, .anchor = kTop, .tag = EditorTag::OpenIcon}},
    {"battle/bat07.pn", {.at = kToggleIconPosition, .anchor = kTop, .tag = EditorTag::CollapsedIcon}},
    {"battle/bat14.pn", {.at = kToggleIconPosition, .anchor = kBottom, .tag = EditorTag::OpenArrow}},
    {"battle/bat13.pn", {.at = kToggleIconPosition, .anchor = kBottom, .tag = EditorTag::CollapsedArrow}},
};

// A kind that is not listed here counts as no current.
constexpr std::pair<int, int> kIconOfCurrent[] = {
    {CurrentKind::Rightward, EditorTag::CurrentRight},
    {CurrentKind::Leftward, EditorTag::CurrentLeft},
    {CurrentKind::Upward, EditorTag::CurrentUp},
    {CurrentKind::Downward, EditorTag::CurrentDown},
};

KXNode* editorPanel()
{
    return findNode(gameRoot(), {RootTag::EditorPanel});
}

// The strength must not be negative, since the cast to unsigned would turn it into a huge number;
// setFolwImg clamps it first.
void showStrengthNumber(KXNode* background, int strength)
{
    removeChildren(background, {EditorTag::StrengthNumber});
    addDigits(background, static_cast<unsigned>(strength), {.at = {180, 202}, .tag = EditorTag::StrengthNumber});
}

void cutStrengthFill(KXNode* background, int width)
{
    cutImage(findNode(background, {EditorTag::StrengthFrame, EditorTag::StrengthFill}), kStrengthFillImage,
             {0, 0, width, kStrengthBar.height});
}

// The number is shown in full but the fill stops at 100: strength 50 cuts it to 50 * 98 / 100 = 49
// wide, and 130 prints 130 with the full 98.
void showStrength(KXNode* background, int strength)
{
    showStrengthNumber(background, strength);
    cutStrengthFill(background, std::min(strength, 100) * static_cast<int>(kStrengthBar.width) / 100);
}

void addBackground(KXNode* panel)
{
    KXNode* background = addImage(panel, "img/img1003.pn", {.tag = EditorTag::Background});
    for (const auto& [image, place] : kBackgroundImages)
        addImage(background, image, place);
    addImage(findNode(background, {EditorTag::StrengthFrame}), kStrengthFillImage,
             {.at = {1, 1}, .tag = EditorTag::StrengthFill});
    showStrengthNumber(background, 0);
    // Until the first current is shown, the bar keeps a sliver of its fill.
    cutStrengthFill(background, 1);
}

void addShotsLeft(KXNode* panel)
{
    KXNode* group = addGroup(panel, {350, 40}, {.at = {320, 250}, .anchor = kTopLeft, .tag = EditorTag::ShotsLeft});
    addButton(group, "battle/bat08.pn", {.tag = EditorTag::ShotsPlate})->setTouchForce(true);
    addImage(group, "img/img1432.pn", {.at = {46, 22}, .tag = EditorTag::ShotsIcon});
    addChevron(group, false, {.at = {78, 0}, .tag = EditorTag::ShotsArrow});
}

// Takes the touches over the whole panel. One lies beneath the controls for good, and a tagged one
// lies over them and is shown for slides.
void addBlocker(KXNode* panel, int tag)
{
    addTouchArea(panel, kPanelSize, {.at = kPanelSize.center(), .anchor = kCentre, .tag = tag})->setMusicPath("");
}

DrawBzNode* addCurve(KXNode* parent, Size size, float drawnFraction, const ShotCurve& curve, const Place& place)
{
    DrawBzNode* editor = DrawBzNode::newdrawBzNode();
    editor->setDraw_per(drawnFraction);
    editor->setSampleCount(kCurveSamples);
    editor->setContentSize(size);
    editor->setBZpos(curve[0], curve[1], curve[2], curve[3]);
    return attach(parent, editor, place);
}

// The visibility of OpenIcon is also the panel's stored state, which onMoveBzClicked reads back.
void showToggleState(KXNode* panel, bool open)
{
    KXNode* toggle = findNode(panel, {EditorTag::Toggle});
    showChildren(toggle, {EditorTag::OpenIcon, EditorTag::OpenArrow}, open);
    showChildren(toggle, {EditorTag::CollapsedIcon, EditorTag::CollapsedArrow}, !open);
}

/// Without its icons the toggle cannot be seen, so the panel stays where it is.
bool canSlide(KXNode* panel)
{
    return std::ranges::all_of(kToggleIcons, [&](const PlacedImage& icon) {
        return findNode(panel, {EditorTag::Toggle, icon.place.tag}) != nullptr;
    });
}

} // namespace

// Building

void BattleUIMge::battleUIBzInterfaceNode()
{
    const CFighter* player = playerUnit();
    if (!gameRoot() || !player)
        return;
    // A slide that the rebuild cuts off never reaches the callback that would clear this.
    m_toggleBusy = false;

    removeChildren(gameRoot(), {RootTag::EditorPanel});
    KXNode* panel = addGroup(gameRoot(), kPanelSize,
                             {.at = {windowSize().width / 2, kOpenY}, .anchor = kBottom, .tag = RootTag::EditorPanel});
    addBlocker(panel, Node::kNoTag);
    addBackground(panel);
    addEditor(panel, player->info().attackDistanceY);
    addEditorToggle(panel);
    if (!isRoomPvp()) {
        addShotsLeft(panel);
        // The group must exist by now, because it is found by tag to receive the number.
        UpdateTotalBomb();
    }
    // Added after the controls so as to cover them; the toggle, at z 50, stays above it.
    addBlocker(panel, EditorTag::SlideBlocker);

    UpdatebutMoveBzClicked();
    // The panel is built open and slides down from there; the end of the slide hides it until
    // UpBZNodeAction.
    DownBZNodeAction();
    if (isRoomPvp())
        BattleChatNode();
}

void BattleUIMge::addEditor(KXNode* panel, int heightAllowance)
{
    // The drawn frame is at most 146 high, so an allowance of 200 gives 146 and one of 100 gives
    // 100; the editor itself gets the full value.
    const Size frame{490.36f, std::min(heightAllowance, 146)};
    showFrame(addGroup(panel, frame, {.at = {88, 116}, .anchor = kLeft, .tag = EditorTag::Frame}), "kernal/img1003");

    const ShotCurve level{{{0, 0}, {kControlX[0], 0}, {kControlX[1], 0}, {kControlX[2], 0}}};
    DrawBzNode* editor = addCurve(panel, {510, 200}, 0.92f, level, {.at = {94, 20}, .tag = EditorTag::Editor});
    editor->setYDraw_per(heightAllowance);
    editor->setEndOnButtonMoveClicked(this, &BattleUIMge::onEndMoveClicked);
    BattleMge::getSingleton()->aim().editorPresent = true;
}

void BattleUIMge::addEditorToggle(KXNode* panel)
{
    KXButton* toggle =
        addTouchArea(panel, {140, 80}, {.at = kTogglePosition, .anchor = kTopLeft, .tag = EditorTag::Toggle, .z = 50});
    toggle->setSelectorOnButtonClicked(this, &BattleUIMge::onMoveBzClicked);
    for (const auto& [image, place] : kToggleIcons)
        addImage(toggle, image, place);
    showToggleState(panel, true);
}

KXNode* BattleUIMge::createBattleMapUI()
{
    constexpr int kFrameTag = 1186;
    const float width = windowSize().width;
    KXNode* root = KXNode::node();
    root->setContentSize({width, 632});
    KXNode* background = addImage(root, "img/img1003.pn",
                                  {.at = {width / 2, 0}, .anchor = kBottom, .tag = BattleTag::PathEditorBackground});
    showFrame(addGroup(background, {533, 110}, {.at = {66, 108}, .anchor = kLeft, .tag = kFrameTag}), "kernal/img1186");
    addCurve(background, {550, 200}, 1, {{{0, 0}, {138.05f, 0}, {314.05f, 0}, {510, 0}}},
             {.at = {76, 18}, .tag = BattleTag::PathEditor});
    return root;
}

// Sliding

void BattleUIMge::slideEditorPanel(std::initializer_list<float> heights, void (BattleUIMge::*atEnd)())
{
    // Callers check canSlide first, as the panel is used here without a test for null. Every
    // height is one leg of 0.1 seconds, so four of them take 0.4.
    KXNode* panel = editorPanel();
    std::vector<FiniteTimeAction*> legs;
    for (const float y : heights)
        legs.push_back(act::moveTo(kSlideLegSeconds, {panel->getPositionX(), y}));
    // The callback goes last, after the panel has come to rest. Stopping an earlier slide also
    // drops its callback, so this one must do the clearing up.
    legs.push_back(act::call(this, atEnd));

    // The end of an earlier slide down would hide the panel.
    panel->stopAllActions();
    run(panel, legs);
}

void BattleUIMge::UpBZNodeAction()
{
    updateBzInterfaceDir();
    KXNode* panel = editorPanel();
    if (!panel)
        return;
    // Undoes setDownMoveBzClickedType, which hides the panel after a slide down.
    panel->setVisible(true);
    if (canSlide(panel)) {
        showToggleState(panel, true);
        // Rises to 10 below its place, then settles with a dip of 3.
        slideEditorPanel({-10, kOpenY, -3, kOpenY}, &BattleUIMge::setMoveBzClickedType);
        playEffectMusic("buy.mp3");
    }
    if (isRoomPvp())
        ReloadTorpedo();
}

void BattleUIMge::DownBZNodeAction()
{
    m_torpedoItemUsed = false;
    updateBzInterfaceDir();
    KXNode* panel = editorPanel();
    if (!panel)
        return;
    if (canSlide(panel)) {
        showChildren(panel, {EditorTag::SlideBlocker}, true);
        showToggleState(panel, false);
        slideEditorPanel({-224, kCollapsedY, -232, kCollapsedY}, &BattleUIMge::setDownMoveBzClickedType);
    }
    if (isRoomPvp())
        closeReloadTorpedo();
}

void BattleUIMge::onMoveBzClicked(KXButton* toggle)
{
    // Clicks are counted only while a slide is running: the first and second are dropped, and the
    // third makes the count 3, fails the test and goes on to a new slide.
    if (m_toggleBusy && ++m_busyClicks <= kIgnoredBusyClicks)
        return;
    KXNode* panel = editorPanel();
    // Set only when a slide will follow, because the slide's callback is what clears it. A passed
    // canSlide also means that OpenIcon exists for the lookup below.
    m_toggleBusy = toggle && canSlide(panel);
    if (!m_toggleBusy)
        return;
    m_busyClicks = 0;
    showChildren(panel, {EditorTag::SlideBlocker}, true);

    const bool open = !findNode(panel, {EditorTag::Toggle, EditorTag::OpenIcon})->isVisible();
    showToggleState(panel, open);
    showSkillNode(open);
    if (open) {
        slideEditorPanel({-20, kOpenY}, &BattleUIMge::setMoveBzClickedType);
        showPvPPrepare();
    } else {
        // Unlike DownBZNodeAction this ends without hiding the panel, since the toggle has to
        // remain for opening it again.
        slideEditorPanel({-214, kCollapsedY}, &BattleUIMge::setMoveBzClickedType);
        ClosePvPPrepare();
    }
}

void BattleUIMge::setMoveBzClickedType()
{
    // Cleared first, or UpdatebutMoveBzClicked would return at once, leaving the blocker up and
    // the toggle still.
    m_toggleBusy = false;
    UpdatebutMoveBzClicked();
}

void BattleUIMge::setDownMoveBzClickedType()
{
    showChildren(gameRoot(), {RootTag::EditorPanel}, false);
    setMoveBzClickedType();
}

/// The toggle's idle bob.
void BattleUIMge::UpdatebutMoveBzClicked()
{
    KXNode* toggle = findNode(editorPanel(), {EditorTag::Toggle});
    if (m_toggleBusy || !toggle)
        return;
    showChildren(editorPanel(), {EditorTag::SlideBlocker}, false);
    toggle->stopAllActions();
    // An interrupted bob may have left the toggle off its place.
    toggle->setPosition(kTogglePosition);
    // The last action calls this method again, so the bob repeats each second until m_toggleBusy
    // is set.
    run(toggle, {act::moveTo(0.5f, kTogglePosition + Point(0, 10)), act::moveTo(0.5f, kTogglePosition),
                 act::call(this, &BattleUIMge::UpdatebutMoveBzClicked)});
}

// Contents

void BattleUIMge::updateBzInterfaceDir()
{
    const CFighter* player = playerUnit();
    const Facing facing = player ? player->getDirection() : Facing::Left;
    KXNode* panel = editorPanel();

    KXNode* background = findNode(panel, {EditorTag::Background});
    showChildren(background, {EditorTag::LeftArrowLit, EditorTag::RightArrow}, facing == Facing::Left);
    showChildren(background, {EditorTag::LeftArrow, EditorTag::RightArrowLit}, facing != Facing::Left);

    const bool right = facing == Facing::Right;
    if (KXNode* frame = findNode(panel, {EditorTag::Frame})) {
        // The anchor follows the side: facing right, the left edge sits at 88; otherwise the right
        // edge sits at 590, which puts the left one at 590 - 490.36 = 99.64. The height of 102
        // replaces the 116 it was built with.
        frame->setAnchorPoint(right ? kLeft : kRight);
        frame->setPosition(right ? 88 : 590, 102);
    }
    if (KXNode* editor = getbattleBzNodeUI())
        editor->setPosition(right ? 94 : 104, 20);
}

DrawBzNode* BattleUIMge::getbattleBzNodeUI()
{
    return findAs<DrawBzNode>(editorPanel(), {EditorTag::Editor});
}

void BattleUIMge::updateBzData(int y2, int y3, int y4)
{
    if (DrawBzNode* editor = getbattleBzNodeUI())
        editor->setBZpos({}, {kControlX[0], y2}, {kControlX[1], y3}, {kControlX[2], y4});
}

void BattleUIMge::onEndMoveClicked()
{
    BattleMge::getSingleton()->onEndMoveClicked();
}

void BattleUIMge::setmoveBznode(bool show)
{
    if (auto* editor = findAs<DrawBzNode>(gameRoot(), {BattleTag::PathEditor}))
        editor->showMoveBzimgCall(show);
}

void BattleUIMge::UpdateTotalBomb()
{
    KXNode* group = findNode(editorPanel(), {EditorTag::ShotsLeft});
    removeChildren(group, {EditorTag::ShotsNumber});
    addDigits(group, shotsLeft(), {.at = {60, 40}, .anchor = kCentre, .tag = EditorTag::ShotsNumber});
}

void BattleUIMge::setFolwImg(int kind)
{
    // The current bends the path.
    if (CFighter* player = playerUnit())
        player->drawnode();

    KXNode* background = findNode(editorPanel(), {EditorTag::Background});
    bool flows = false;
    for (const auto& [iconKind, tag] : kIconOfCurrent) {
        showChildren(background, {tag}, iconKind == kind);
        flows |= iconKind == kind;
    }
    showChildren(background, {EditorTag::CurrentNone}, !flows);
    // The strength is read from BattleMge, not derived from the kind; a negative one is shown as
    // 0.
    showStrength(background, std::max(BattleMge::getSingleton()->current().strength, 0));
}
