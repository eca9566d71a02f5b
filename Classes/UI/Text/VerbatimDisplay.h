#pragma once

#include "UI/Text/KXTextBox.h"

/// A text box that reveals its markup like a typewriter.
class VerbatimDisplay : public KXTextBox {
public:
    static VerbatimDisplay* newVerbatimDisplay(int width, int height, const char* font, float size);

    void setVerbatimText(const char* text, bool start);
    void startVerbatim();
    /// Shows the whole text. Tells whether the typewriter had finished already.
    bool stopVerbatim();

private:
    void onTimmer();

    std::optional<std::string> m_fullText;
    std::size_t m_shownBytes = 0;
    bool m_finished = true;
};
