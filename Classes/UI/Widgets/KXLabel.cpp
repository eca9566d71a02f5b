/*
 * Turns a string into a picture once and draws that picture tinted. initWithString and setText
 * store the text and call render, which also fits the node to the result; draw only reuses it. The
 * font name is checked for null but not used otherwise.
 */
#include "UI/Widgets/KXLabel.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXLabel{"KXLabel", sizeof(KXLabel), &classKXNode};

KXLabel* KXLabel::labelWithStringFont(const char* text, const char* font, float size)
{
    auto* label = makeWidget<KXLabel>([&](KXLabel& made) { return made.initWithString(text, font, size); });
    if (label)
        label->setDoubleRenderWithColor(Color::black());
    return label;
}

bool KXLabel::initWithString(const char* text, const char* font, float size)
{
    if (!text || !font || !init())
        return false;
    m_text = text;
    m_fontSize = size;
    render();
    return true;
}

void KXLabel::setText(const char* text)
{
    // An unchanged text returns early and so spares the cost of rendering it again.
    if (!text || m_text == text)
        return;
    m_text = text;
    render();
}

void KXLabel::setColor(const Color& color)
{
    // Without a picture the colour is dropped, not kept for later, so set the text first.
    if (m_picture)
        m_color = color;
}

void KXLabel::render()
{
    m_picture = Picture::fromText(m_text.c_str(), m_fontSize);
    setContentSize(m_picture.size());
}

void KXLabel::draw()
{
    KXNode::draw();
    m_picture.draw({}, textTint(m_color));
}

} // namespace KXEngine
