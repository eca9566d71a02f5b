/*
 * Keeps a wrapped text flow in a viewport, together with a plain copy of what it was given. A text
 * goes to the parser if there is one, else straight into the flow; then the extent is fitted and
 * the plain copy updated. For typing, the box passes the start, the end and the typed text on to
 * script handlers and an input delegate.
 */
#include "UI/Text/KXTextBox.h"

#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kDefaultFontSize = 13;

} // namespace

const KXRuntimeClass classKXTextBox{"KXTextBox", sizeof(KXTextBox), &classKXScrollBox};

KXTextBox::KXTextBox() : m_text(KXText::text())
{
    m_text->m_box = this;
}

KXTextBox::~KXTextBox()
{
    // The text is reference-counted and may outlive the box, so its pointer back must not dangle.
    m_text->m_box = nullptr;
}

KXTextBox* KXTextBox::boxWithWidthHeight(unsigned width, unsigned height)
{
    return makeWidget<KXTextBox>([&](KXTextBox& box) { return box.initWithWidthHeight(width, height); });
}

KXTextBox* KXTextBox::boxWithWidthHeightFont(unsigned width, unsigned height, const char* font, float size)
{
    return makeWidget<KXTextBox>(
        [&](KXTextBox& box) { return box.initWithWidthHeightFont(width, height, font, size); });
}

bool KXTextBox::initWithWidthHeight(unsigned width, unsigned height)
{
    return initWithWidthHeightFont(width, height, kWidgetFont, getFontSize(kDefaultFontSize));
}

bool KXTextBox::initWithWidthHeightFont(unsigned width, unsigned height, const char* /*font*/, float size)
{
    if (!KXScrollBox::initWithWidthHeight(width, height))
        return false;
    setIncreaseRender(false);
    setScrollHorizontal(false);
    m_text->clear();
    m_text->setFormat(width, size);
    // The flow hangs down from its origin, which therefore sits at the top edge: y = 200 for a
    // height of 200.
    m_text->setPosition(Point(0, height));
    addChild(m_text);
    return true;
}

// Showing. Each text is copied first, since it may be the box's own.

void KXTextBox::setText(const char* text, const Color& color)
{
    if (!text)
        return;
    std::string copy = text;
    if (m_parser) {
        m_parser->setText(this, copy.c_str());
    } else {
        m_text->clear();
        m_text->addNormalText(copy.c_str(), color);
    }
    fitExtent();
    // Stored last, since clearing the flow empties the plain text too.
    m_plainText = std::move(copy);
}

void KXTextBox::addText(const char* text, const Color& color)
{
    if (!text)
        return;
    const std::string copy = text;
    if (m_parser)
        m_parser->addText(this, copy.c_str());
    else
        m_text->addNormalText(copy.c_str(), color);
    fitExtent();
    m_plainText += copy;
}

void KXTextBox::addLine(const char* text, const Color& color)
{
    if (!text)
        return;
    const std::string copy = text;
    if (m_parser) {
        m_parser->addLine(this, copy.c_str());
    } else {
        m_text->addNormalText("\n", color);
        m_text->addNormalText(copy.c_str(), color);
    }
    fitExtent();
    m_plainText += "\n" + copy;
}

void KXTextBox::removeTopLine()
{
    m_text->removeTopLine();
    const std::size_t lineEnd = m_plainText.find('\n');
    // The break goes as well: "a\nb" leaves "b". Without a break everything goes; npos is passed
    // unchanged, since npos + 1 would wrap to 0 and erase nothing.
    m_plainText.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
}

void KXTextBox::clear()
{
    m_text->clear();
}

void KXTextBox::fitExtent()
{
    if (m_text->getTextHeight() > getContentSize().height)
        setContentSize({getContentSize().width, m_text->getTextHeight()});
}

// Typing

void KXTextBox::setInputEnabled(bool enabled)
{
    m_inputEnabled = enabled;
    m_text->setTouchEnabled(enabled);
    // Dropped when input is disabled too, so a parser has to be set after this call.
    m_parser = nullptr;
}

bool KXTextBox::closeKeyboard()
{
    if (!detachWithIME())
        return false;
    director().view().hideKeyboard();
    return true;
}

void KXTextBox::touchesBegan(TouchSet& touches)
{
    // Brings back a keyboard that the user has put away; starting the input is up to the text.
    if (m_inputEnabled && touches.any() && containsTouch(*touches.any()) && isShown())
        m_text->showKeyboard();
}

void KXTextBox::reportInputBegan()
{
    // A listener may release the box, which must live until the script handler below has run.
    const Ref<KXTextBox> keepAlive(this);
    if (m_inputDelegate)
        m_inputDelegate->onTextBoxBeginInput(this);
    m_onBegin.call(getTag());
}

void KXTextBox::reportInputEnded()
{
    const Ref<KXTextBox> keepAlive(this);
    if (m_inputDelegate)
        m_inputDelegate->onTextBoxEndInput(this);
    m_onEnd.call(getTag());
}

// The script handler comes first. If there is one and insertion is switched off, the delegate is
// not asked; without a handler the switch has no effect. A delegate that returns true keeps the
// text out.
bool KXTextBox::offerTypedText(const std::string& text)
{
    const Ref<KXTextBox> keepAlive(this);
    const int length = static_cast<int>(text.size());
    if (m_onInsert) {
        m_onInsert.call(getTag(), length, text);
        if (!m_insertsTypedText)
            return false;
    }
    return !(m_inputDelegate && m_inputDelegate->onTextBoxInsertText(this, text.c_str(), length));
}

} // namespace KXEngine
