#pragma once

#include "Engine/Graphics/QuadAtlas.h"
#include "KX/KXTexture2D.h"

namespace KXEngine {

/// One run of a text flow: its glyphs, rendered into one texture, and the quads of those placed so far.
class KXTextAtlas : public engine::Object {
public:
    using Glyph = KXTexture2D::Glyph;

    KXTextAtlas(const char* text, float fontSize);

    /// One for each character; none when nothing could be rendered.
    const std::vector<Glyph>& glyphs() const { return m_run.getGlyphs(); }
    void place(const Glyph& glyph, const engine::Rect& destination, engine::Color color);
    void draw() const { m_quads.draw(); }

private:
    KXTexture2D m_run;
    engine::QuadAtlas m_quads;
};

} // namespace KXEngine
