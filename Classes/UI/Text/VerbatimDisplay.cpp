/*
 * Reveals a text step by step on a timer. Each tick moves m_shownBytes on to the next stop that
 * markup::nextReveal gives and sets the box to the whole prefix again. The tick that finds
 * everything shown calls stopVerbatim, which ends the timer.
 */
#include "UI/Text/VerbatimDisplay.h"

#include "UI/Text/TextParser.h"

namespace {

constexpr float kTickSeconds = 0.3f;

} // namespace

VerbatimDisplay* VerbatimDisplay::newVerbatimDisplay(int width, int height, const char* font, float size)
{
    return makeWidget<VerbatimDisplay>([&](VerbatimDisplay& display) {
        display.setParserDelegate(TextParser::getSingleton());
        display.setScrollVertical(false);
        return display.initWithWidthHeightFont(std::max(width, 0), std::max(height, 0), font, size);
    });
}

void VerbatimDisplay::setVerbatimText(const char* text, bool start)
{
    m_finished = true;
    // Ends a run still in progress, so that its ticks do not go on with the new text.
    unschedule(&VerbatimDisplay::onTimmer);
    m_fullText = text ? text : "";
    m_shownBytes = 0;
    if (start)
        startVerbatim();
}

void VerbatimDisplay::startVerbatim()
{
    // m_shownBytes is not reset here, so the reveal goes on from where it stood; only
    // setVerbatimText goes back to 0.
    m_finished = false;
    schedule(&VerbatimDisplay::onTimmer, kTickSeconds);
}

bool VerbatimDisplay::stopVerbatim()
{
    unschedule(&VerbatimDisplay::onTimmer);
    if (m_fullText)
        setText(m_fullText->c_str());
    // Gives the old flag and sets it in one step, so a second call in a row returns true.
    return std::exchange(m_finished, true);
}

void VerbatimDisplay::onTimmer()
{
    if (!m_fullText)
        return;
    if (m_shownBytes >= m_fullText->size()) {
        stopVerbatim();
        return;
    }
    m_shownBytes = markup::nextReveal(*m_fullText, m_shownBytes);
    setText(m_fullText->substr(0, m_shownBytes).c_str());
}
