#pragma once

#include "Engine/Graphics/Font.h"
#include "KX/KXEngine.h"

namespace KXEngine {

/// A run of text in one white texture, with a record for each character.
class KXTexture2D : public engine::Object {
public:
    /// Its rectangle in the texture, in pixels from the top left, and whether it is a line break.
    using Glyph = engine::font::GlyphRun::Cell;

    /// Every font name gives the default font. False, with no records, for a null or empty text.
    bool initWithString(const char* text, const char* fontName, float fontSize);

    engine::Texture* getTexture() const { return m_run.texture; }
    const std::vector<Glyph>& getGlyphs() const { return m_run.cells; }

    /// One transparent pixel, shared by all.
    static engine::Texture* emptyTexture();

private:
    engine::font::GlyphRun m_run;
};

} // namespace KXEngine
