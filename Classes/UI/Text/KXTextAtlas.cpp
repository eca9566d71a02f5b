/*
 * Renders a run of text into one texture and collects a tinted quad for each placed glyph.
 */
#include "UI/Text/KXTextAtlas.h"

#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"

using namespace engine;

namespace KXEngine {
namespace {

KXTexture2D render(const char* text, float fontSize)
{
    KXTexture2D run;
    run.initWithString(text, kWidgetFont, fontSize);
    return run;
}

} // namespace

// The quads read the texture and the glyph count from m_run, so it must stay declared first.
KXTextAtlas::KXTextAtlas(const char* text, float fontSize)
    : m_run(render(text, fontSize)), m_quads(m_run.getTexture(), m_run.getGlyphs().size())
{
}

void KXTextAtlas::place(const Glyph& glyph, const Rect& destination, Color color)
{
    m_quads.add(Quad::of(destination, glyph.rect, m_run.getTexture()->size(), textTint(color)));
}

} // namespace KXEngine
