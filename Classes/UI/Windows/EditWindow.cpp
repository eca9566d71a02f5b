/*
 * Builds a window with a text field, a prompt and an OK button, and reports the typed text when
 * the window leaves the scene. OK and the close button only remove the window; the removal leads
 * to onExit, which stores the text and then calls the C++ callback and the script handler. The
 * stored text is static, so it outlives the window and is replaced by the next one that closes.
 */
#include "UI/Windows/EditWindow.h"

#include "App/Support/UiScale.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Scene/Director.h"
#include "UI/Text/KXEdit.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/WindowStack.h"

using namespace engine;

namespace {

constexpr int kFontSize = 15;
constexpr unsigned kMaxCharacters = 1024;

// In design units.
constexpr Point kFramePosition{10, 80};
constexpr float kFrameHeight = 30;
constexpr Point kFieldPosition{14, 82};
constexpr float kFieldMargins = 30;
constexpr float kFieldHeight = 28;
constexpr Size kButtonSize{60, 26};
constexpr float kButtonY = 25;
constexpr float kPromptBelowTop = 20;

} // namespace

EditWindow::EditWindow() = default;
EditWindow::~EditWindow() = default;

EditWindow* EditWindow::editWnd()
{
    return makeWidget<EditWindow>();
}

bool EditWindow::init()
{
    if (!FrameWindow::init())
        return false;
    // Must come before the three add calls, which read the size to lay out their widgets.
    setContentSize(director().winSize() / 2);
    setOutSpaceClickClose(false);
    addField();
    addOkButton();
    addPrompt();
    return true;
}

void EditWindow::addField()
{
    const float width = getContentSize().width;

    KXDragNode* frame = KXDragNode::node();
    // The window width is already in real units, so the margin on both sides is scaled before it
    // is taken off. With a width of 480 and a scale of 2 this gives 480 - 2 * 10 * 2 = 440.
    frame->setContentSize({width - 2 * kFramePosition.x * uiScale().x, kFrameHeight * uiScale().y});
    setNodePostion(frame, kFramePosition);
    frame->setFrameType(EnumFrameTypeRound);
    frame->setFrameVisibled(true);
    addChild(frame);

    m_field = KXEdit::edit();
    setNodeContentSize(m_field, {width - kFieldMargins, kFieldHeight});
    setNodePostion(m_field, kFieldPosition);
    m_field->setPlaceHolder(languageText("str0289"));
    m_field->setMaxCharCount(kMaxCharacters);
    m_field->setMinCharCount(0);
    m_field->setBottomColor({255, 255, 255, 0});
    m_field->setFontColor(Color::white());
    addChild(m_field);
}

void EditWindow::addOkButton()
{
    KXButton* button = KXButton::button(EnumBtnType9Atlas);
    button->setTitle(languageText("str0287"), kGameFont, gFontSizeMake(kFontSize));
    setNodeContentSize(button, kButtonSize);
    button->setAnchorPoint({0.5f, 0.5f});
    setNodePostion(button, {getNodeContentSize(this).width / 2, kButtonY});
    button->setSelectorOnButtonClicked(this, &EditWindow::onClickOk);
    addChild(button);
}

void EditWindow::addPrompt()
{
    const Size size = getNodeContentSize(this);
    KXLabel* prompt = KXLabel::labelWithStringFont(languageText("str0251"), kGameFont, gFontSizeMake(kFontSize));
    prompt->setAnchorPoint({0.5f, 1});
    // The anchor is the middle of the top edge, so the text hangs down from this point and stays
    // centred whatever its length.
    setNodePostion(prompt, {size.width / 2, size.height - kPromptBelowTop});
    addChild(prompt);
}

void EditWindow::addToCurWnd()
{
    if (KXNode* root = runningUIRoot())
        root->addChild(this);
}

void EditWindow::onExit()
{
    // A callback may drop the last outside reference, and the members are still needed after it.
    const Ref<EditWindow> keepAlive(this);
    // Stored before the callbacks run, so that they can read it through getContentText.
    m_strContent = m_field->getContentText();
    // The callbacks are not cleared, so a window that is added and removed again reports again.
    m_onEnd(this);
    m_luaOnEnd.call(getTag());
    FrameWindow::onExit();
}
