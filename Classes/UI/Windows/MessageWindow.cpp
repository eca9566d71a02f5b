/*
 * Shows a message with one button, two buttons or a countdown, and reports how it was answered.
 * setWindowType and setContentSize both lead to ajustWindow, which lays out the widgets that init
 * made. A button, a tap on a timed window or the end of the countdown leads to endWindow, which
 * puts the result in the tag, reports it and removes the window. onExit covers a window that is
 * removed without an answer.
 */
#include "UI/Windows/MessageWindow.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Scene/Director.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

#include <array>

using namespace engine;

namespace {

constexpr Size kWindowSize{300, 130};
constexpr Size kButtonSize{48, 26};
constexpr Size kPlainTextSize{240, 65};
constexpr Size kTextBesideIconSize{220, 32.5f};
constexpr float kPlainTextX = 30;
constexpr float kTextBesideIconX = 55;
constexpr float kIconX = 25;
constexpr float kSingleButtonY = 15;
constexpr float kPairedButtonY = 10;
/// From the lower right corner.
constexpr Point kCountdownOffset{-8, 15};
constexpr Color kButtonColor{255, 252, 0};
constexpr Color kCountdownColor{255, 132, 0, 123};
constexpr int kButtonZ = 100;
constexpr int kSmallFontSize = 12;
constexpr int kTextFontSize = 15;
constexpr float kTimedSeconds = 3;
constexpr std::array kIcons = {"img/img0045.png", "img/img0046.png", "img/img0047.png"};

void showCentredAt(KXButton& button, float x, float designY)
{
    button.setVisible(true);
    // Takes x in real units but y in design units. Half the button's width is taken off so that
    // the button is centred on x.
    button.setPosition({x - button.getContentSize().width / 2, designY * uiScale().y});
}

} // namespace

MessageWindow::MessageWindow() = default;
MessageWindow::~MessageWindow() = default;

MessageWindow* MessageWindow::windowWithContentType(const char* text, int type)
{
    MessageWindow* window = makeWidget<MessageWindow>();
    // The type comes before the text because addTextBox places its box above the OK button, whose
    // height depends on the type.
    window->setWindowType(type);
    window->setContent(text);
    return window;
}

bool MessageWindow::init()
{
    if (!KXNode::init())
        return false;
    setFrameType(EnumFrameTypeLine);
    setFrameVisibled(true);
    setTag(kUnanswered);

    m_okButton = addButton("str0287", &MessageWindow::onClickOk);
    m_cancelButton = addButton("str0237", &MessageWindow::onClickCancel);

    m_countdown = KXLabel::labelWithStringFont(languageText("str0290"), kGameFont, gFontSizeMake(kSmallFontSize));
    m_countdown->setColor(kCountdownColor);
    m_countdown->setVisible(false);
    addChild(m_countdown);

    m_icon = KXImage::imageWithResource(kIcons.front());
    // The icon may be missing from the resources, so m_icon can stay null and setImgType checks
    // it.
    if (m_icon) {
        m_icon->setVisible(false);
        addChild(m_icon);
    }

    setTouchEnabled(true);
    // Comes last, because ajustWindow uses the buttons and the countdown without checking them.
    ajustWindow();
    return true;
}

KXButton* MessageWindow::addButton(const char* titleKey, KXButton::ClickCallback::Member onClick)
{
    KXButton* button = KXButton::button(EnumBtnType9Atlas);
    setNodeContentSize(button, kButtonSize);
    button->setTitle(languageText(titleKey), kGameFont, gFontSizeMake(kSmallFontSize), kButtonColor);
    button->setSelectorOnButtonClicked(this, onClick);
    button->setVisible(false);
    addChild(button, kButtonZ);
    return button;
}

void MessageWindow::setWindowType(int type)
{
    m_type = type;
    ajustWindow();
}

void MessageWindow::setContentSize(const Size& size)
{
    KXDragNode::setContentSize(size);
    ajustWindow();
}

void MessageWindow::ajustWindow()
{
    // init has already set the fixed size when windowWithContentType picks the type, so the
    // buttons are then placed by that width.
    const float width = getContentSize().width;
    switch (m_type) {
    case kOneButton:
        showCentredAt(*m_okButton, width / 2, kSingleButtonY);
        m_cancelButton->setVisible(false);
        break;
    case kTwoButtons:
        // The buttons are centred on the thirds. At a scale of 1 and a width of 300 these are 100
        // and 200, so the left edges of the 48 wide buttons lie at 76 and 176.
        showCentredAt(*m_okButton, width / 3, kPairedButtonY);
        showCentredAt(*m_cancelButton, width * 2 / 3, kPairedButtonY);
        break;
    case kTimed:
        m_okButton->setVisible(false);
        m_cancelButton->setVisible(false);
        m_countdown->setVisible(true);
        m_countdown->setAnchorPoint({1, 0});
        m_countdown->setPosition(Point(width, 0) + setPoint(kCountdownOffset));
        // Each layout pass of a timed window sets the countdown back to its full length.
        setAutoClose(kTimedSeconds);
        break;
    }
    setAnchorPoint({0.5f, 0.5f});
    // Calls the base class directly, as the override here would call ajustWindow again without
    // end. The window thus returns to its fixed size whatever size was asked for.
    KXDragNode::setContentSize(setRealSize(kWindowSize));
    setPosition(director().winSize().center());
}

void MessageWindow::setImgType(int type)
{
    // Kept even when there is no icon, because setContent chooses its text box by it.
    m_imageType = type;
    if (!m_icon)
        return;
    const bool hasIcon = type >= 0 && type < std::ssize(kIcons);
    m_icon->setVisible(hasIcon);
    if (hasIcon) {
        // The image is set before the position, since centring the icon needs the height of the
        // new picture.
        m_icon->setImage(resourcePath(kIcons[type]).c_str());
        setNodePostion(m_icon, {kIconX, (getContentSize().height - getNodeContentSize(m_icon).height) / 2});
    }
}

void MessageWindow::setContent(const char* text)
{
    const bool plain = m_imageType == kNoIcon;
    // The image type at the time of the call picks the box, so call setImgType first. Each box is
    // made on first use and given new text after that.
    Ref<KXTextBox>& box = plain ? m_plainText : m_textBesideIcon;
    if (box)
        box->setText(text);
    else
        box = plain ? addTextBox(text, kPlainTextX, kPlainTextSize)
                    : addTextBox(text, kTextBesideIconX, kTextBesideIconSize);
}

KXTextBox* MessageWindow::addTextBox(const char* text, float designX, Size designSize)
{
    const Size size = setRealSize(designSize);
    KXTextBox* box = KXTextBox::boxWithWidthHeightFont(
        static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), kGameFont, gFontSizeMake(kTextFontSize));
    box->setParserDelegate(TextParser::getSingleton());
    box->setScrollHorizontal(false);
    // Puts the lower edge of the box on the upper edge of the button: 15 + 26 = 41 for one button,
    // 10 + 26 = 36 for two.
    setNodePostion(box, {designX, getNodePostion(m_okButton).y + kButtonSize.height});
    box->addText(text);
    addChild(box);
    return box;
}

void MessageWindow::setAutoClose(float seconds)
{
    m_secondsLeft = seconds;
    schedule(&MessageWindow::onTimeToClose, 1);
}

void MessageWindow::onTimeToClose()
{
    // A start that is not a whole number of seconds passes 0 and counts on below it, until a button or a tap ends
    // the window.
    m_secondsLeft -= 1;
    // Whole seconds, so that half a second below 0 still shows as 0.
    m_countdown->setText((KXString(static_cast<int>(m_secondsLeft)) + languageText("str0291")).getData());
    // Starting from 3, the ticks show 2, 1 and 0, and the third one ends the window as confirmed.
    if (m_secondsLeft == 0)
        endWindow(kConfirmed);
}

void MessageWindow::onClickOk()
{
    // endWindow and onExit turn touch off, so a click that arrives after the window has ended
    // gives no second answer.
    if (isTouchEnabled())
        endWindow(kConfirmed);
}

void MessageWindow::onClickCancel()
{
    if (isTouchEnabled())
        endWindow(kCancelled);
}

void MessageWindow::touchesEnded(TouchSet& touches)
{
    if (touches.empty() || !isShown())
        return;
    // A visible window of any type keeps the touch from what lies below, but only a timed one is
    // ended by it.
    touches.clear();
    if (m_type == kTimed)
        endWindow(kCancelled);
}

void MessageWindow::endWindow(Result result)
{
    // The callbacks or the removal may drop the last reference while this method still uses the
    // window.
    const Ref<MessageWindow> keepAlive(this);
    unschedule(&MessageWindow::onTimeToClose);
    // Set before the callbacks, which get the window and can read the result from its tag.
    setTag(result);
    // The callback is taken out before it is called. If it removes the window itself, or when the
    // removal below reaches onExit, there is nothing left to report twice.
    std::exchange(m_onResult, {})(this);
    std::exchange(m_luaOnResult, {}).call(result);
    setTouchEnabled(false);
    removeFromParentAndCleanup();
}

void MessageWindow::onExit()
{
    const Ref<MessageWindow> keepAlive(this);
    unschedule(&MessageWindow::onTimeToClose);
    setTouchEnabled(false);
    // Still set only when endWindow has not run, so the window was removed from outside. The tag
    // is reset to kUnanswered for the callback; the script handler is not called on this path.
    if (const ResultCallback onResult = std::exchange(m_onResult, {})) {
        setTag(kUnanswered);
        onResult(this);
    }
    KXDragNode::onExit();
}
