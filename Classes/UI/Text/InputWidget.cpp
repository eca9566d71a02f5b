/*
 * Starts and ends keyboard input for the widgets that are typed in. A touch arms m_tapping,
 * scrolling disarms it, and a release that is still armed attaches the input. The canAttach and
 * canDetach answers then switch m_inputting and run the subclass's inputBegan() and inputEnded().
 * Both answers depend on s_can_detach_input, which a subclass may hold at false to keep the input.
 */
#include "UI/Text/InputWidget.h"

#include "Engine/Scene/Director.h"
#include "UI/Scroll/ScrollRules.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
/// How far the viewport around the widget may move under a touch that still counts as a tap.
constexpr float kTapSlack = 10;

} // namespace

InputWidget::Typed::Typed(const char* text, int length)
{
    if (text && length > 0)
        all.assign(text, strnlen(text, static_cast<std::size_t>(length)));
    // Without a newline this takes the whole text. For "ab\nc" the line is "ab", and its being
    // shorter than the whole is how hasReturn() knows of the return.
    line = all.substr(0, all.find('\n'));
}

InputWidget::~InputWidget()
{
    if (!m_inputting)
        return;
    // The flag may be false at this moment, and with its holder gone canAttachWithIME() would go
    // on refusing.
    s_can_detach_input = true;
    director().view().hideKeyboard();
}

void InputWidget::showKeyboard() const
{
    director().view().showKeyboard(m_keyboardType, m_returnKeyType);
}

bool InputWidget::attachWithIME()
{
    // Handlers run during the attachment and may drop the last reference to this widget; the
    // members are still needed afterwards.
    const Ref<InputWidget> keepAlive(this);
    if (!TextInputDelegate::attachWithIME())
        return false;
    showKeyboard();
    return true;
}

bool InputWidget::detachWithIME()
{
    const Ref<InputWidget> keepAlive(this);
    if (!TextInputDelegate::detachWithIME())
        return false;
    if (!attached()) // a handler may have moved the input on to the next field
        director().view().hideKeyboard();
    return true;
}

bool InputWidget::canAttachWithIME()
{
    // False means that the present input may not end yet, so it cannot be taken over either.
    if (!s_can_detach_input)
        return false;
    m_inputting = true;
    inputBegan();
    return true;
}

bool InputWidget::canDetachWithIME()
{
    if (!s_can_detach_input)
        return false;
    // Cleared before the call, so a handler already sees the input as over, and a second
    // detachment does not end it twice.
    if (std::exchange(m_inputting, false))
        inputEnded();
    return true;
}

void InputWidget::onEnter()
{
    KXNode::onEnter();
    schedule(&InputWidget::blink, kBlinkSeconds);
}

void InputWidget::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    m_tapping = touch && !isClippedAway(*touch) && acceptsTap(*touch) && isShown();
    m_clipOriginAtTouch = getClipRect().origin;
}

void InputWidget::touchesMoved(TouchSet&)
{
    if (scrolling::exceeds(getClipRect().origin - m_clipOriginAtTouch, kTapSlack))
        m_tapping = false;
}

void InputWidget::touchesEnded(TouchSet& touches)
{
    // Disarmed first, so the tap is used up whichever test fails.
    if (!std::exchange(m_tapping, false) || touches.empty() || !acceptsTap(*touches.any()))
        return;
    attachWithIME();
    touches.clear();
}

} // namespace KXEngine
