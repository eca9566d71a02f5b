/*
 * Lets the user type one line of text and draws it. insertText() checks the length limits, asks
 * isRefused(), then stores the result through setContentText(), which also renews the character
 * count and the picture that draw() uses. deleteBackward() stores through the same method. After a
 * change by typing, noteLength() decides through s_can_detach_input whether the input may end.
 */
#include "UI/Text/KXEdit.h"

#include "App/Support/UiScale.h"
#include "UI/Core/ScissorScope.h"
#include "UI/Text/Utf8.h"

#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kDefaultFontSize = 18;
constexpr float kLargestFontSize = 255;
constexpr float kRimWidth = 2;
constexpr Color kCursorColor{0, 0, 255};
/// Three tenths of all four bytes.
constexpr Color kPlaceholderFade{77, 77, 77, 77};
/// What the script's insert handler returns to refuse a text.
constexpr int kRefuse = 1;

} // namespace

const KXRuntimeClass classKXEdit{"KXEdit", sizeof(KXEdit), &classKXNode};

KXEdit* KXEdit::edit()
{
    return makeWidget<KXEdit>();
}

KXEdit* KXEdit::editWithFont(const char* font, float size)
{
    return makeWidget<KXEdit>([&](KXEdit& edit) { return edit.initWithFont(font, size); });
}

bool KXEdit::init()
{
    return initWithFont(kWidgetFont, getFontSize(kDefaultFontSize));
}

bool KXEdit::initWithFont(const char* /*font*/, float size)
{
    if (!KXNode::init())
        return false;
    // Capped at 255 and cut to a whole number: 18.7 becomes 18.
    m_fontSize = std::trunc(std::min(size, kLargestFontSize));
    m_star = Picture::fromText("*", m_fontSize);
    setTouchEnabled(true);
    return true;
}

void KXEdit::setContentText(const char* text)
{
    // Null must be tested first, as a string cannot be compared with it. An unchanged text returns
    // early and keeps its picture.
    if (!text || m_text == text)
        return;
    m_text = text;
    m_charCount = utf8text::characterCount(m_text);
    m_textPicture = Picture::fromText(m_text.c_str(), m_fontSize);
}

void KXEdit::setPlaceHolder(const char* text)
{
    if (text)
        m_placeholder = Picture::fromText(text, m_fontSize);
}

// Typing

bool KXEdit::acceptsTap(const Touch& touch) const
{
    return containsTouch(touch);
}

void KXEdit::inputBegan()
{
    if (m_delegate)
        m_delegate->onEditBeginInput(this);
    m_onBegin.call(getTag());
}

void KXEdit::inputEnded()
{
    if (m_delegate)
        m_delegate->onEditEndInput(this);
    m_onEnd.call(getTag());
}

void KXEdit::noteLength() const
{
    // Only the edit being typed in may hold the input: any other could never let go of it again.
    if (getIsInputing())
        s_can_detach_input = m_charCount >= m_minCharCount;
}

void KXEdit::insertText(const char* text, int length)
{
    const Typed typed(text, length);
    if (typed.all.empty())
        return;
    // The script and the delegate are called below and may release this edit.
    const Ref<KXEdit> keepAlive(this);

    const std::size_t newCount = std::size_t{m_charCount} + utf8text::characterCount(typed.line);
    // Too long a piece is dropped whole, not cut: with 8 characters of 10 in place, 3 more change
    // nothing. A return in it still asks for the input to end.
    if (newCount <= m_maxCharCount) {
        // A return that would leave the text too short is turned down before the handlers are
        // asked, along with what was typed before it.
        if ((typed.hasReturn() && newCount < m_minCharCount) || isRefused(typed))
            return noteLength();
        setContentText((m_text + typed.line).c_str());
        noteLength();
    }
    if (typed.hasReturn())
        detachWithIME();
}

bool KXEdit::isRefused(const Typed& typed)
{
    // There is a first byte to look at, because insertText() has returned on an empty piece.
    if (m_digitsOnly && (typed.all[0] < '0' || typed.all[0] > '9'))
        return true;
    const int length = static_cast<int>(typed.all.size());
    // The handlers get the piece with its return, and its length in bytes. The script comes first;
    // if it refuses, the delegate is not asked.
    if (m_onInsert.call(getTag(), length, typed.all) == kRefuse)
        return true;
    return m_delegate && m_delegate->onEditInsertText(this, typed.all.c_str(), length);
}

void KXEdit::deleteBackward()
{
    if (m_text.empty())
        return;
    // Taken before setContentText() replaces the text, since the script is told the old length.
    const std::size_t bytesBefore = m_text.size();
    const std::string rest(utf8text::withoutLastCharacter(m_text));
    setContentText(rest.c_str());
    noteLength();
    // Deleting from "ab" reports 2 and "a"; deleting the last character reports 0 and an empty
    // text.
    m_onDelete.call(getTag(), rest.empty() ? 0 : bytesBefore, rest);
}

// Drawing

void KXEdit::visit()
{
    if (!isVisible())
        return;
    // Lasts until the end of this method, so that text reaching past the field is cut off at its
    // edges.
    const ScissorScope scissor(nodeToWorldTransform().apply(contentRect()));
    InputWidget::visit();
}

void KXEdit::draw()
{
    // A bottom colour with zero alpha leaves out the rim as well as the fill.
    if (m_bottomColor.a != 0) {
        KXDraw::drawRecttangle(contentRect(), m_bottomColor);
        KXDraw::drawPolygon(contentRect(), {m_bottomColor.r / 2, m_bottomColor.g / 2, m_bottomColor.b / 2}, kRimWidth);
    }
    const float textEnd = drawText();
    if (isCursorLit()) {
        // Held at the right edge: a long text ends exactly there, and one step further the cursor
        // would leave the field.
        const float x = std::min(textEnd + 1, getContentSize().width);
        KXDraw::drawLine({x, 1}, {x, getContentSize().height - 2}, kCursorColor, kCursorWidth);
    }
}

float KXEdit::drawText() const
{
    const Color tint = textTint(m_fontColor);
    if (m_charCount == 0) {
        drawCentred(m_placeholder, 0, tint * kPlaceholderFade);
        // The cursor stands at the start, not behind the placeholder.
        return 0;
    }
    if (m_password) {
        // The stars depend on the count alone: 4 stars of width 9 end at 36.
        for (unsigned i = 0; i < m_charCount; ++i)
            drawCentred(m_star, i * m_star.size().width, tint);
        return m_charCount * m_star.size().width;
    }
    // A text that is too long shows its end.
    const float width = m_textPicture.size().width;
    // In a field 100 wide, a text of 130 starts at -30 and ends at 100, while one of 60 starts at
    // 0 and ends at 60.
    const float x = std::min(0.0f, getContentSize().width - width);
    drawCentred(m_textPicture, x, tint);
    return x + width;
}

void KXEdit::drawCentred(const Picture& picture, float x, Color tint) const
{
    picture.draw({x, (getContentSize().height - picture.size().height) / 2}, tint);
}

} // namespace KXEngine
