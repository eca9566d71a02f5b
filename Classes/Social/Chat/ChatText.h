#pragma once

#include "KX/KXString.h"
#include "UI/Text/KXText.h"

#include <deque>

/// A strip over the scene that shows the latest chat lines, newest on top, and grows upwards from its position.
class ChatText : public KXText {
public:
    /// The width is in design units. The backdrop, which may be null, is kept at the strip's size and visibility.
    static ChatText* chatText(unsigned width, const char* font, float size, KXNode* backdrop);
    using KXText::init;
    bool init(unsigned width, const char* font, float size, KXNode* backdrop);

    void setMaxShowLine(int count) { m_maxLines = count; }
    /// Ignores a line of more than 512 bytes.
    void addShowChatMsg(const KXString& line);
    /// From now on the oldest line goes at that interval, and then the strip hides.
    void setRemoveBottomLineInterval(float seconds) { schedule(&ChatText::removeBottomLine, seconds); }
    void removeBottomLine();

    using KXText::setPosition;
    /// Of the lower left corner, in design units.
    void setPosition(const engine::Point& position) override;
    void setVisible(bool visible) override;

private:
    void redraw();

    std::deque<KXString> m_shownLines;
    int m_maxLines = 1;
    float m_stripWidth = 0;
    engine::Point m_corner;
    engine::Ref<KXNode> m_backdrop;
};
