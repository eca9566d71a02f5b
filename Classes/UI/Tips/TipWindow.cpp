/*
 * Builds a tip window from content, buttons and title, and reports how it was closed. The parts
 * share m_contentHeight, m_buttonSpacing and the content box, so they are set in that order:
 * buttons push the content up, and the title goes on top of it. A click reports the button's
 * index, and leaving the scene without one reports kUnanswered. The listener is taken out of
 * m_onReturn before it is called, so it hears one result at most.
 */
#include "UI/Tips/TipWindow.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Text/TextParser.h"
#include "UI/Tips/TipFunctions.h"

#include <algorithm>

using namespace engine;

namespace {

// In design units.
constexpr int kDesignWidth = 130;
constexpr int kLineHeight = 10;
constexpr float kContentLeft = 10;
/// What the window's height adds to that of its content and buttons.
constexpr float kHeadroom = 30;
constexpr Point kFrameOffset{5, 2};
constexpr Size kFrameGrowth{5, 4};
constexpr Point kPairedButtonMargin{9, 5};
constexpr float kSingleButtonBottom = 3;
constexpr float kSingleButtonRoom = 5;
constexpr float kTitleRoom = 3;
constexpr float kTitleGap = 20;
/// How far the title's centre lies left of the window's.
constexpr float kCentredTitleShift = 1;
constexpr float kTitleShift = 20;

// In points.
constexpr float kContentWidthLoss = 20;
constexpr int kContentHeightSlack = 10;
// Not scaled, unlike the line height: at a scale of 2, ten lines already reach it with 10 * 2 * 11
// = 220.
constexpr float kMaxContentHeight = 220;

constexpr int kBytesPerLine = 24;
constexpr int kContentZ = 520;
constexpr int kContentFontSize = 10;
constexpr int kTitleFontSize = 13;
constexpr int kButtonFontSize = 15;
constexpr Size kPairedButtonSize{56, 30};
constexpr Size kSingleButtonSize{60, 26};

struct Content {
    KXString markup;
    /// An estimate from the length in bytes.
    int lineCount = 0;
};

Content withoutBlankLines(const KXString& text)
{
    Content content;
    for (const auto& [index, line] : text.split("_")) {
        // Drops lines that are empty or hold just a space or one of these two marks, so "a__b_*9"
        // becomes "a_b" with a line count of 2.
        if (line.isEmpty() || line == " " || line == "*" || line == "*9")
            continue;
        if (!content.markup.isEmpty())
            content.markup += "_";
        content.markup += line;
        // The division rounds down: 50 bytes count as 3 lines, and 24 bytes already as 2.
        content.lineCount += 1 + line.length() / kBytesPerLine;
    }
    return content;
}

} // namespace

TipWindow::TipWindow() = default;
TipWindow::~TipWindow() = default;

TipWindow* TipWindow::newWindow()
{
    return makeWidget<TipWindow>();
}

bool TipWindow::init()
{
    if (!KXNode::init())
        return false;
    setFrameType(EnumFrameTypeLine);
    setFrameVisibled(true);
    setTouchEnabled(true);
    setNodeContentSize(this, {kDesignWidth, m_contentHeight});
    // With the anchor in the middle, the window stays centred on the screen while later steps
    // change its size.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(director().winSize().center());
    return true;
}

void TipWindow::setContent(const char* text)
{
    if (!text)
        return;
    const Point scale = uiScale();
    const Content content = withoutBlankLines(text);
    m_contentHeight = static_cast<int>(std::min(kLineHeight * scale.y * (content.lineCount + 1), kMaxContentHeight));

    // A later call replaces the box and frame of the one before.
    removeChild(m_contentBox);
    removeChild(m_contentFrame);

    const float width = getContentSize().width;
    // The box is sized from the width before the window is widened. At a scale of 1, a window 130
    // wide gets a box of 110 and becomes 140 wide.
    m_contentBox = KXTextBox::boxWithWidthHeightFont(static_cast<unsigned>(std::max(width - kContentWidthLoss, 0.0f)),
                                                     m_contentHeight + kContentHeightSlack, kGameFont,
                                                     gFontSizeMake(kContentFontSize));
    m_contentBox->setParserDelegate(TextParser::getSingleton());
    m_contentBox->setScrollHorizontal(false);
    m_contentBox->setPosition({kContentLeft * scale.x, m_buttonSpacing});
    m_contentBox->addText(content.markup.getData());
    setContentSize({width + kContentLeft * scale.x, m_contentBox->getContentSize().height + kHeadroom * scale.y});

    // The frame and the box share a z order, so the frame is added first to lie behind the text.
    addContentFrame();
    addChild(m_contentBox, kContentZ);
}

void TipWindow::addContentFrame()
{
    const Size growth = setRealSize(kFrameGrowth);
    const Size box = m_contentBox->getContentSize();
    m_contentFrame = KXDragNode::node();
    m_contentFrame->setPosition(m_contentBox->getPosition() - setPoint(kFrameOffset));
    m_contentFrame->setContentSize({box.width + growth.width, box.height + growth.height});

    const KXString* image = resolveResource("common/UIResource_HD/kernal/2589.pn");
    const KXString* slices = resolveResource("common/UIResource_HD/kernal/2589.ini");
    // Without both files the frame node is still added, only undrawn, because makeRoomForButtons
    // moves it along with the box.
    if (image && slices) {
        m_contentFrame->setFrameWithFile(image->getData(), slices->getData());
        m_contentFrame->setFrameVisibled(true);
    }
    addChild(m_contentFrame, kContentZ);
}

void TipWindow::setBtnList(const std::vector<KXString>& labels, int count)
{
    if (count <= 0)
        return;
    count = std::min(count, kMaxButtons);
    // Rounds up, so three buttons take two rows.
    const int rows = (count + 1) / 2;
    const Size button = setRealSize(kPairedButtonSize);
    const Point margin = setPoint(kPairedButtonMargin);
    const float middle = getContentSize().width / 2;

    for (int i = 0; i < count; ++i) {
        const float x = i % 2 == 1 ? middle + margin.x : middle - button.width - margin.x;
        // Buttons beyond the labels get an empty title, and labels beyond the count are dropped.
        KXButton* added = addButton(i < std::ssize(labels) ? labels[i].getData() : "", i, kPairedButtonSize);
        added->setAnchorPoint({0, 1});
        // The anchor is the top left corner, and row 0 is the highest. With three buttons, a
        // height of 30 and a margin of 5, the first row's top is at 65 and the second's at 35,
        // within a room of 70.
        added->setPosition({x, (rows - i / 2) * button.height + margin.y});
    }
    makeRoomForButtons(rows * button.height + 2 * margin.y);
}

void TipWindow::setBtnList(const char* labels, int count)
{
    std::vector<KXString> pieces;
    for (const auto& [index, piece] : KXString(labels).split("_"))
        pieces.push_back(piece);
    setBtnList(pieces, count);
}

void TipWindow::setBtnList(const char* const* labels, int count)
{
    // Only this variant centres a lone button; the other two would put it in the left half of a
    // pair. A count of zero or less changes nothing.
    if (count == 1)
        setSingleButton(labels && labels[0] ? labels[0] : "");
    else if (count > 1)
        setBtnList(labels ? std::vector<KXString>(labels, labels + count) : std::vector<KXString>(), count);
}

void TipWindow::setSingleButton(const char* label)
{
    KXButton* button = addButton(label, 0, kSingleButtonSize);
    button->setAnchorPoint({0.5f, 0});
    button->setPosition({getContentSize().width / 2, kSingleButtonBottom * uiScale().y});
    makeRoomForButtons(button->getContentSize().height + kSingleButtonRoom * uiScale().y);
}

KXButton* TipWindow::addButton(const char* label, int index, Size designSize)
{
    KXButton* button = KXButton::button(EnumBtnType9Atlas);
    setNodeContentSize(button, designSize);
    button->setTitle(label, kGameFont, gFontSizeMake(kButtonFontSize));
    button->setSelectorOnButtonClicked(this, &TipWindow::onClickedBtn);
    // The index becomes the button's tag, which onClickedBtn reads back as the answer.
    addChild(button, 0, index);
    return button;
}

void TipWindow::makeRoomForButtons(float height)
{
    m_buttonSpacing = static_cast<int>(height);
    // The height is put together from its parts, not added to the present one, so room made
    // earlier for a title would be lost.
    setContentSize({getContentSize().width, m_buttonSpacing + m_contentHeight + kHeadroom * uiScale().y});
    if (!m_contentBox)
        return;
    m_contentBox->setPosition({kContentLeft * uiScale().x, m_buttonSpacing});
    m_contentFrame->setPosition(m_contentBox->getPosition() - kFrameOffset); // not scaled here
}

void TipWindow::setTitle(const char* text, bool centred)
{
    ParsedNode* title = getItemTextNode(text, 0, kTitleFontSize);
    if (!title)
        return;
    const Point scale = uiScale();
    const Size size = getContentSize();
    const float titleHeight = title->getContentSize().height;
    // Adds to the present height, which is why the title comes after the content and the buttons.
    setContentSize({size.width, size.height + titleHeight + kTitleRoom * scale.y});

    title->setAnchorPoint({0.5f, 0.5f});
    if (m_contentBox) {
        // With the box at y 70, a viewport 60 high, a title 16 high and a scale of 1, the title's
        // centre is at 130 + 20 + 8 = 158. Without a content box the title keeps its default
        // position.
        const float contentTop = m_contentBox->getPositionY() + m_contentBox->viewportSize().height;
        title->setPosition({size.width / 2 - (centred ? kCentredTitleShift : kTitleShift) * scale.x,
                            contentTop + kTitleGap * scale.y + titleHeight / 2});
    }
    addChild(title);
}

void TipWindow::onClickedBtn(KXButton* button)
{
    // The script or the listener may remove the window, and the lines after them still use it.
    const Ref<TipWindow> keepAlive(this);
    const int index = button->getTag();
    // Taken first: a script that shows another tip removes this one, which must not then count as unanswered.
    const TipCallback onReturn = std::exchange(m_onReturn, {});
    // The script hears of the click first, then the listener.
    m_luaOnReturn.call(index);
    report(onReturn, index);
    removeFromParentAndCleanup();
}

void TipWindow::report(const TipCallback& listener, int result)
{
    if (!listener)
        return;
    // The listener gets only the window, so the result travels as its tag, in place of the one
    // that replaceTip gave it.
    setTag(result);
    listener(this);
}

void TipWindow::onExit()
{
    const Ref<TipWindow> keepAlive(this);
    // After a click m_onReturn is already empty, so the removal that follows reports nothing more.
    report(std::exchange(m_onReturn, {}), kUnanswered);
    KXDragNode::onExit();
}

void TipWindow::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !isShown())
        return;
    // Empties the set for touches outside the window too, so a later handler given the same set
    // finds nothing in it.
    touches.clear();
    if (containsTouch(*touch) || !m_closesOnOutsideTouch)
        return;

    const Ref<TipWindow> keepAlive(this);
    m_luaOnOutsideTouch.call(getTag());
    // With a yes or no script set, a touch outside runs its script but leaves the window open.
    if (m_luaOnYes || m_luaOnNo)
        return;
    // Removal here counts as unanswered through onExit; a line tip leaves by lineTypeAction
    // instead.
    if (m_isLine)
        lineTypeAction();
    else
        removeFromParentAndCleanup();
}
