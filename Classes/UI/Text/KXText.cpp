/*
 * Flows glyphs, images and buttons into rows of a fixed width. The add methods ask advance() for
 * the next top left corner; it moves the pen and wraps through breakRow(), with y falling below 0
 * as the rows go down. What is placed is filed in m_lines, where one line may span several rows,
 * so that removeTopLine() can drop the oldest. Typed text goes through the text box if there is
 * one, and otherwise straight into the flow.
 */
#include "UI/Text/KXText.h"

#include "App/Support/KXAnimationHelp.h"
#include "Engine/Scene/Director.h"
#include "KX/KXDraw.h"
#include "UI/Scroll/ScrollRules.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/Utf8.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kDefaultFontSize = 13;
constexpr float kLinkTouchScale = 1.2f;

} // namespace

const KXRuntimeClass classKXText{"KXText", sizeof(KXText), &classKXNode};

KXText* KXText::text()
{
    return makeWidget<KXText>();
}

KXText* KXText::textWithWidth(unsigned width)
{
    return makeWidget<KXText>([&](KXText& text) { return text.initWithWidth(width); });
}

KXText* KXText::textWithWidthFont(unsigned width, const char* font, float size)
{
    return makeWidget<KXText>([&](KXText& text) { return text.initWithWidthFont(width, font, size); });
}

bool KXText::init()
{
    return initWithWidth(static_cast<unsigned>(director().winSize().width));
}

bool KXText::initWithWidth(unsigned width)
{
    return initWithWidthFont(width, kWidgetFont, kDefaultFontSize);
}

bool KXText::initWithWidthFont(unsigned width, const char* /*font*/, float size)
{
    if (!KXNode::init())
        return false;
    setFormat(width, size);
    return true;
}

void KXText::setFormat(unsigned width, float fontSize)
{
    m_width = static_cast<float>(width);
    m_fontSize = fontSize;
    setContentSize({width, fontSize});
}

// The flow

void KXText::breakRow()
{
    // The row height is kept, not zeroed, so the next row is at least as tall as this one. This is
    // what gives a blank line after text its height.
    m_pen = {0, m_pen.y - m_rowHeight};
    // A line's height grows as its rows are closed. The row still being filled is not in it yet.
    m_lines.back().height += m_rowHeight;
}

Point KXText::advance(Size size)
{
    // With a width of 100 and the pen at 80, a piece of 20 still fits exactly, while one of 30
    // starts a new row at x 0.
    if (m_pen.x + size.width > m_width)
        breakRow();
    // Saved before the pen moves on; a wrap has already happened by now.
    const Point topLeft = m_pen;
    m_pen.x += size.width;
    m_rowHeight = std::max(m_rowHeight, size.height);
    return topLeft;
}

void KXText::addNormalText(const char* text, const Color& color)
{
    const auto run = makeRef<KXTextAtlas>(text, m_fontSize);
    if (run->glyphs().empty())
        return;
    for (const KXTextAtlas::Glyph& glyph : run->glyphs()) {
        if (glyph.isLineBreak) {
            // Must come before the new line is added, as breakRow() adds the closed row's height
            // to the last line.
            breakRow();
            m_lines.emplace_back();
        } else {
            // At a content scale of 2, a glyph 26 wide takes up 13 in the flow.
            const Size size = glyph.rect.size / director().contentScale();
            // advance() gives the top left corner but a rectangle starts at its lower left, hence
            // the height taken off y.
            run->place(glyph, {advance(size) - Point(0, size.height), size}, color);
        }
    }
    // Filed under the line where the run ends, so it outlasts the earlier lines that its glyphs
    // may stand in.
    m_lines.back().runs.push_back(run);
}

void KXText::addNormalImage(const char* name, float scale)
{
    placeImage(KXImage::imageWithFile(uiResourcePath(name)), scale);
}

void KXText::addNormalImage(const char* name, const Rect& rect, float scale)
{
    placeImage(KXImage::imageWithFile(uiResourcePath(name), rect), scale);
}

void KXText::addImageButton(const char* name, const void* data, unsigned size)
{
    // Loaded here to learn its size, since the whole picture is the button's rectangle. If it
    // cannot be loaded, no button is added.
    if (const Picture whole = Picture::fromResource(name))
        addImageButton(name, {{}, whole.size()}, data, size);
}

void KXText::addImageButton(const char* name, const Rect& rect, const void* data, unsigned size)
{
    const char* path = uiResourcePath(name);
    if (!Picture::fromFile(path))
        return;
    KXButton* button = KXButton::button();
    button->setBackgroundImage(path, rect);
    placeButton(*button, data, size);
}

void KXText::addTextButton(const char* text, const Color& color, const void* data, unsigned size)
{
    if (!text || !*text)
        return;
    KXButton* button = KXButton::button();
    button->setTitle(text, kWidgetFont, m_fontSize, color);
    button->setTouchRectScale(kLinkTouchScale, 1);
    placeButton(*button, data, size);
}

void KXText::placeImage(KXImage* image, float scale)
{
    // Returning before advance() means that a missing image leaves no gap.
    if (!image)
        return;
    image->setScale(scale);
    // The flow has to reserve the scaled size: an image of 40 x 20 at scale 0.5 takes 20 x 10.
    placeWidget(*image, image->getContentSize() * scale);
}

void KXText::placeButton(KXButton& button, const void* data, unsigned size)
{
    button.setUnderlineVisibled(true);
    button.setScriptContent(data, size);
    // The buttons of the flow report to one method here, which passes the click on to the box's
    // parser delegate.
    button.setSelectorOnButtonClicked(this, &KXText::onButtonClicked);
    placeWidget(button, button.getContentSize());
}

void KXText::placeWidget(KXNode& widget, Size size)
{
    // Anchored at the top left so that the corner from advance() can be used as the position
    // unchanged.
    widget.setAnchorPoint({0, 1});
    widget.setPosition(advance(size));
    addChild(&widget);
    m_lines.back().widgets.emplace_back(&widget);
}

void KXText::onButtonClicked(KXButton* button)
{
    if (m_box && m_box->getParserDelegate())
        m_box->getParserDelegate()->onScriptButtonClicked(button);
}

int KXText::getTextHeight() const
{
    // The pen's y is minus the height of the closed rows. With two closed rows of 20, a third of
    // 20 being filled and a removed line of 20, this gives 20 + 40 - 20 = 40.
    return scrolling::wholePart(m_rowHeight - m_pen.y - m_removedHeight);
}

void KXText::removeTopLine()
{
    // The list must not become empty, because the add methods write to m_lines.back(). Resetting
    // leaves one fresh line.
    if (m_lines.size() == 1)
        return resetFlow();
    // Moved out first, so its references keep the widgets alive while they are being removed.
    const Line top = std::move(m_lines.front());
    m_lines.pop_front();
    for (const Ref<KXNode>& widget : top.widgets)
        removeChild(widget, true);
    m_removedHeight += top.height;
    // The remaining content keeps its coordinates, so the whole node moves up until the next line
    // stands where the removed one was.
    setPositionY(getPositionY() + top.height);
}

void KXText::resetFlow()
{
    removeAllChildrenWithCleanup(true);
    m_lines.assign(1, {});
    m_pen = {};
    m_rowHeight = 0;
    // Takes back the shifts made by removeTopLine(): after lines of 20 and 30 were removed, the
    // node moves down by 50 and the sum returns to 0.
    setPositionY(getPositionY() - std::exchange(m_removedHeight, 0.0f));
}

void KXText::clear()
{
    // Resetting the flow does not touch the typed count or the box's plain text, so these are
    // emptied separately.
    resetFlow();
    m_charCount = 0;
    if (m_box)
        m_box->m_plainText.clear();
}

void KXText::draw()
{
    InputWidget::draw();
    for (const Line& line : m_lines) {
        for (const Ref<KXTextAtlas>& run : line.runs)
            run->draw();
    }
    if (isTouchEnabled() && isCursorLit()) {
        // A row without content has no height yet, and the cursor would be invisible. It hangs
        // down from the pen, which marks the top of the row.
        const float height = m_rowHeight > 0 ? m_rowHeight : kDefaultFontSize;
        KXDraw::drawLine(m_pen, m_pen - Point(0, height), Color::white(), kCursorWidth);
    }
}

// Typing

bool KXText::acceptsTap(const Touch& touch) const
{
    // Tests the clip area, not the text's own bounds, so a tap beside or below a short text counts
    // too.
    return isClipEnabled() && !isClippedAway(touch) && !getIsInputing();
}

void KXText::inputBegan()
{
    if (m_box)
        m_box->reportInputBegan();
}

void KXText::inputEnded()
{
    if (m_box)
        m_box->reportInputEnded();
}

const char* KXText::getContentText()
{
    return m_box ? m_box->getText() : nullptr;
}

void KXText::insertText(const char* text, int length)
{
    const Typed typed(text, length);
    // Ending the input or offering the text to the box may run handlers that release this node.
    const Ref<KXText> keepAlive(this);
    if (!typed.line.empty()) {
        const unsigned count = utf8text::characterCount(typed.line);
        // Going over the limit ends the input and adds nothing: with 8 characters of 10 in place,
        // typing 3 more closes it at 8.
        if (std::size_t{m_charCount} + count > m_maxCharCount) {
            detachWithIME();
            return;
        }
        // A refusal leaves the text, the count and the input as they were, even if the piece holds
        // a return.
        if (m_box && !m_box->offerTypedText(typed.line))
            return;
        m_charCount += count;
        // There is no minimum length here, so the input may end after whatever was typed.
        s_can_detach_input = true;
        if (m_box)
            m_box->addText(typed.line.c_str());
        else
            addNormalText(typed.line.c_str(), Color::white());
    }
    if (typed.hasReturn())
        detachWithIME();
}

void KXText::deleteBackward()
{
    // The flow holds glyphs, not a string, so without a box there is no text to shorten.
    if (!m_box || !*m_box->getText())
        return;
    // A copy of its own, because setText() replaces the text it was taken from.
    const std::string rest(utf8text::withoutLastCharacter(m_box->getText()));
    m_box->setText(rest.c_str());
    // Counted afresh after setText(), so the count matches what is left even if the flow was
    // cleared on the way.
    m_charCount = utf8text::characterCount(rest);
}

} // namespace KXEngine
