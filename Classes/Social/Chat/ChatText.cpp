/*
 * Keeps the latest chat lines newest first and rebuilds the whole text from them after a change.
 * Adding or dropping a line goes through redraw(), which ends in setPosition(), so the backdrop
 * follows the new text height.
 */
#include "Social/Chat/ChatText.h"

#include "App/Support/UiScale.h"
#include "Social/Chat/MainScreenChat.h"
#include "UI/Text/TextParser.h"

using namespace engine;

ChatText* ChatText::chatText(unsigned width, const char* font, float size, KXNode* backdrop)
{
    return makeWidget<ChatText>([&](ChatText& strip) { return strip.init(width, font, size, backdrop); });
}

bool ChatText::init(unsigned width, const char* font, float size, KXNode* backdrop)
{
    m_stripWidth = width * uiScale().x;
    m_backdrop = backdrop;
    return initWithWidthFont(static_cast<unsigned>(m_stripWidth), font, size);
}

void ChatText::addShowChatMsg(const KXString& line)
{
    if (line.length() > kMaxChatLineBytes)
        return;
    setVisible(true);
    // Makes room before the new line goes in. With a maximum of 0 the loop stops at an empty list
    // and one line is still shown.
    while (!m_shownLines.empty() && std::ssize(m_shownLines) >= m_maxLines)
        m_shownLines.pop_back();
    m_shownLines.push_front(line);
    redraw();
}

void ChatText::removeBottomLine()
{
    // The call that drops the last line leaves the strip empty, and the next one hides it.
    if (m_shownLines.empty())
        return setVisible(false);
    m_shownLines.pop_back();
    redraw();
}

void ChatText::redraw()
{
    const Point corner = m_corner; // clearing sets the position too
    clear();
    for (const KXString& line : m_shownLines) {
        for (const KXString& row : rowsOfChatLine(line.getData()))
            TextParser::getSingleton()->addLine(this, row.getData());
    }
    setPosition(corner);
}

void ChatText::setPosition(const Point& position)
{
    m_corner = position;
    // The node stands at its top left corner, hence the added height.
    KXText::setPosition(setPoint(position) + Point(0, getTextHeight()));
    if (!m_backdrop)
        return;
    m_backdrop->setContentSize({m_stripWidth, getTextHeight()});
    m_backdrop->setAnchorPoint({0, 1});
    m_backdrop->setPosition(getPosition());
}

void ChatText::setVisible(bool visible)
{
    KXText::setVisible(visible);
    if (m_backdrop)
        m_backdrop->setVisible(visible);
}
