/*
 * Builds a strip across the screen and moves it in and out with timed actions. The factories size
 * the strip first, then setlineNodeAction() adds the edges, the centre image, the buttons and the
 * text, with all but the edges hidden. When the upper edge has settled, a callback shows the
 * hidden parts; a click or the timer later leads to removal. The callbacks are static and carry no
 * tip, so they look it up under kTipTag on the UI root, which means it has to be there before they
 * fire.
 */
#include "UI/Tips/TipWindow.h"

#include "App/Support/Audio.h"
#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/WindowStack.h"

#include <algorithm>

using namespace engine;

// A line tip is never init()ed, so its position ignores its anchor: its origin is the middle of the screen's left edge,
// and its parts are centred on y = 0.

namespace {

constexpr float kLineHeight = 60;
constexpr float kPauseSeconds = 0.1f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kLifeSeconds = 6;
constexpr int kFontSize = 12;
constexpr int kTextZ = 520;
constexpr float kButtonSpread = 30;
constexpr float kButtonY = -20;
constexpr float kEdgeOvershoot = 30;
constexpr float kEdgeOverlap = 5;
constexpr float kTextAboveButtons = 18;
// Markup is not measured but given 12 points a byte: 20 bytes get 240, and from 59 bytes on (708)
// the width is cut to 700.
constexpr int kMarkupWidthPerByte = 12;
constexpr int kMaxMarkupWidth = 700;
constexpr int kMarkupHeight = 36;

// Stretches the width alone, so the image keeps its own height: 480 wide on a 960 screen gives a
// factor of 2. Null if the image cannot be loaded, which addLineImages() checks.
KXImage* screenWideImage(const char* name)
{
    KXImage* image = KXImage::imageWithResource(name);
    if (image) {
        image->setAnchorPoint({0.5f, 0.5f});
        image->setScaleX(director().winSize().width / image->getContentSize().width);
    }
    return image;
}

// The x is that of the text's left edge, which fits the anchor that setlineContent() sets
// afterwards: a 100 wide label on a 480 wide line starts at 190.
KXNode* plainText(const char* text, Color color, float lineWidth)
{
    KXLabel* label = KXLabel::labelWithStringFont(text, kGameFont, gFontSizeMake(kFontSize));
    label->setColor(color);
    label->setPosition({(lineWidth - label->getContentSize().width) / 2, 0});
    return label;
}

KXNode* markupText(const KXString& text, float lineWidth)
{
    // The length is capped before it is multiplied, so the product stays at 8400 or less and
    // cannot overflow, however long the text.
    const int width = std::min(kMarkupWidthPerByte * std::min(text.length(), kMaxMarkupWidth), kMaxMarkupWidth);
    KXTextBox* box = KXTextBox::boxWithWidthHeightFont(width, kMarkupHeight, kGameFont, gFontSizeMake(kFontSize));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(text.getData());
    box->setScrollHorizontal(false);
    box->setScrollVertical(false);
    // Halving the integer width loses nothing, since it is a multiple of 12 or exactly 700. A box
    // of 240 on a 960 wide line starts at 360.
    box->setPosition({lineWidth / 2 - width / 2, 0});
    return box;
}

} // namespace

TipWindow* TipWindow::newLineTipWindow(const char* text, int buttonCount)
{
    // A count of 1 gives YES alone, 2 or more gives both, and zero or less gives none.
    return newLineTipWindow(text, Color::white(), buttonCount > 0, buttonCount > 1);
}

TipWindow* TipWindow::newLineTipWindow(const char* text, const Color& color, bool yes, bool no)
{
    const Size screen = director().winSize();
    auto* tip = makeAutoreleased<TipWindow>();
    // The size has to be set before setlineNodeAction(), which lays out the parts from its width
    // and height.
    tip->setContentSize({screen.width, kLineHeight});
    tip->setAnchorPoint({0, 0.5f});
    tip->setPosition({0, screen.height / 2});
    tip->setlineNodeAction(text, color, yes, no);
    return tip;
}

void TipWindow::setlineNodeAction(const char* text, const Color& color, bool yes, bool no)
{
    if (addLineImages())
        setlineBtn(yes, no);
    setTouchEnabled(true);
    setlineContent(text, color);
    // The timer runs beside the slide of 0.1 + 0.2 + 0.2 seconds, so of the 6 seconds the text is
    // visible for about 5.5. It removes the tip at once, without sliding the edges out.
    if (!yes && !no)
        runAction(act::sequence({act::delay(kLifeSeconds), act::call(&TipWindow::closelineTipWindow)}));
    m_isLine = true;
}

// Loads all three images before adding the first, so a failure leaves no half-built line in the
// tree. The result decides whether setlineNodeAction() adds buttons.
bool TipWindow::addLineImages()
{
    KXImage* upper = screenWideImage("kernal/tipline.png");
    KXImage* lower = screenWideImage("kernal/tipline2.png");
    KXImage* centre = screenWideImage("kernal/tipimg.png");
    if (!upper || !lower || !centre)
        return false;

    const Point middle(getContentSize().width / 2, 0);
    centre->setPosition(middle);
    centre->setVisible(false);
    addChild(centre, 0, kCentreImage);

    // Each edge comes from its side of the screen, overshoots, and settles on the rim of the centre image.
    const Point start(0, director().winSize().height / 2);
    // With a height of 60 and a scale of 1 this is 30 - 30 = 0, so the edges meet in the middle
    // before they part. With a scale of 2 it is -30, and they pass each other.
    const Point turn(0, getContentSize().height / 2 - kEdgeOvershoot * uiScale().y);
    // A centre image 80 high at a scale of 1 puts the edges 35 from the middle, 5 inside its rim.
    const Point rest(0, centre->getContentSize().height / 2 - kEdgeOverlap * uiScale().y);
    // The side is 1 for the upper edge and -1 for the lower one, which mirrors the same three
    // offsets about the middle.
    const auto slideIn = [&](KXImage* edge, LineTag tag, float side, FiniteTimeAction* afterwards) {
        edge->setPosition(middle + start * side);
        addChild(edge, 0, tag);
        edge->runAction(act::sequence({act::delay(kPauseSeconds), act::moveTo(kMoveSeconds, middle + turn * side),
                                       act::moveTo(kMoveSeconds, middle + rest * side), afterwards}));
    };
    slideIn(lower, kLowerLine, -1, nullptr);
    // Both edges take equally long, so one callback, on the upper edge, is enough to reveal the
    // middle.
    slideIn(upper, kUpperLine, 1, act::call(&TipWindow::showlineText));
    return true;
}

void TipWindow::setlineBtn(bool yes, bool no)
{
    // A pair stands at -30 and 30 from the middle; a single button gets 0 and is centred.
    const float spread = yes && no ? kButtonSpread : 0;
    if (yes)
        addLineButton(kYesButton, "str0287", -spread);
    if (no)
        addLineButton(kNoButton, "str0288", spread);
}

void TipWindow::addLineButton(LineTag tag, const char* titleKey, float designOffset)
{
    KXButton* button = KXButton::button();
    button->setAnchorPoint({0.5f, 0});
    button->setPosition(Point(getContentSize().width / 2, 0) + setPoint({designOffset, kButtonY}));
    button->setTitle(languageText(titleKey), kGameFont, gFontSizeMake(kFontSize));
    button->setSelectorOnButtonClicked(this, &TipWindow::onClickedlineBtn);
    // Forced, the button eats each touch on it, so the tip does not take the same touch as well.
    button->setTouchForce(true);
    // Stays hidden until showlineText(). KXButton ignores a press while it is not shown, so it
    // cannot be clicked during the slide.
    button->setVisible(false);
    addChild(button, 0, tag);
}

// A single '*' anywhere in the text selects the markup form, for which the colour is not used. A
// null text adds no node, so other methods must expect kLineText to be absent.
void TipWindow::setlineContent(const char* text, const Color& color)
{
    if (!text)
        return;
    const float width = getContentSize().width;
    KXNode* node = std::strchr(text, '*') ? markupText(text, width) : plainText(text, color, width);
    // Both builders work out the x for a left anchor; another anchor here would shift the text off
    // centre.
    node->setAnchorPoint({0, 0.5f});
    node->setVisible(false);
    addChild(node, kTextZ, kLineText);
}

void TipWindow::luaSetLineBtnYES_NO(int yesHandler, int noHandler)
{
    m_luaOnYes.reset(yesHandler);
    m_luaOnNo.reset(noHandler);
    // Raises the text to make room for the buttons, but only with a YES handler. It needs the text
    // node, so call it after the line has been built.
    if (KXNode* text = getChildByTag(kLineText); text && m_luaOnYes)
        text->setPosition({(getContentSize().width - text->getContentSize().width) / 2, kTextAboveButtons});
}

// Parts that were never added, such as the buttons of a plain notice, are skipped.
void TipWindow::setLineMiddleVisible(bool visible)
{
    for (const LineTag tag : {kCentreImage, kLineText, kYesButton, kNoButton}) {
        if (KXNode* part = getChildByTag(tag))
            part->setVisible(visible);
    }
}

void TipWindow::showlineText()
{
    KXNode* root = runningUIRoot();
    // The cast also rejects a node of another class that carries the same tag. If the tip is gone
    // by now, nothing is shown and no sound is played.
    auto* tip = dynamic_cast<TipWindow*>(root ? root->getChildByTag(kTipTag) : nullptr);
    if (!tip)
        return;
    tip->setLineMiddleVisible(true);
    playEffectMusic("Unlock.mp3");
}

// NO with a script handler reports and removes the tip at once. YES tells the script and then the
// native listener, and NO without a handler tells nobody; both then slide the line out.
void TipWindow::onClickedlineBtn(KXButton* button)
{
    // A handler may remove the tip, which could otherwise be destroyed while this method still
    // uses it.
    const Ref<TipWindow> keepAlive(this);
    const int tag = button->getTag();
    if (tag == kNoButton && m_luaOnNo) {
        m_luaOnNo.call(tag);
        removeFromParentAndCleanup();
        return;
    }
    if (tag == kYesButton) {
        m_luaOnYes.call(tag);
        m_onYes(this);
    }
    lineTypeAction();
}

void TipWindow::lineTypeAction()
{
    setLineMiddleVisible(false);
    KXNode* lower = getChildByTag(kLowerLine);
    KXNode* upper = getChildByTag(kUpperLine);
    // Without edges no action would ever reach the closing call, so the tip is removed directly.
    if (!lower || !upper) {
        removeFromParentAndCleanup();
        return;
    }

    // The edges cross and leave on opposite sides.
    const float x = getContentSize().width / 2;
    const float screenEdge = director().winSize().height / 2;
    lower->runAction(act::sequence({act::delay(kPauseSeconds), act::moveTo(kMoveSeconds, {x, screenEdge})}));
    // The closing call hangs on the upper edge alone and comes after 0.1 + 0.2 seconds, when the
    // lower edge has finished too.
    upper->runAction(act::sequence({act::delay(kPauseSeconds), act::moveTo(kMoveSeconds, {x, -screenEdge}),
                                    act::call(&TipWindow::closelineTipWindow)}));
}

void TipWindow::closelineTipWindow()
{
    if (KXNode* root = gameSceneUIRoot())
        root->removeChildByTag(kTipTag);
}
