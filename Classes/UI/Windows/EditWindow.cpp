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
    frame->setContentSize({width - 20 * uiScale().x, 30 * uiScale().y});
    setNodePostion(frame, {10, 80});
    frame->setFrameType(EnumFrameTypeRound);
    frame->setFrameVisibled(true);
    addChild(frame);

    m_field = KXEdit::edit();
    setNodeContentSize(m_field, {width - 30, 28});
    setNodePostion(m_field, {14, 82});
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
    setNodeContentSize(button, {60, 26});
    button->setAnchorPoint({0.5f, 0.5f});
    setNodePostion(button, {getNodeContentSize(this).width / 2, 25});
    button->setSelectorOnButtonClicked(this, &EditWindow::onClickOk);
    addChild(button);
}

void EditWindow::addPrompt()
{
    const Size size = getNodeContentSize(this);
    KXLabel* prompt = KXLabel::labelWithStringFont(languageText("str0251"), kGameFont, gFontSizeMake(kFontSize));
    prompt->setAnchorPoint({0.5f, 1});
    setNodePostion(prompt, {size.width / 2, size.height - 20});
    addChild(prompt);
}

void EditWindow::addToCurWnd()
{
    if (KXNode* root = runningUIRoot())
        root->addChild(this);
}

void EditWindow::onExit()
{
    const Ref<EditWindow> keepAlive(this);
    m_strContent = m_field->getContentText();
    m_onEnd(this);
    m_luaOnEnd.call(getTag());
    FrameWindow::onExit();
}
