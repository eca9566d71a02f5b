#pragma once

#include "Engine/Graphics/Texture.h"

/// Text as white textures, to be tinted. There is one font, whatever name a caller knows it by. Sizes are the height
/// of an em; a line is about 1.2 times as high. For encodings see decodeText(). Main thread only.
namespace engine::font {

/// Replaces the font found at build time. False, keeping the old one, when the file is not a font.
bool load(const std::string& path);

/// The size that renderText() gives.
Size measureText(std::string_view text, float size);
/// Left-aligned lines, broken only at "\n". Null for an empty text or when there is no font.
Ref<Texture> renderText(std::string_view text, float size);

/// A text cut into one cell for each character, for callers that do their own wrapping.
struct GlyphRun {
    struct Cell {
        /// In the texture, from its top left; as wide as the advance and as high as a line.
        Rect rect;
        bool isLineBreak = false;
    };

    Ref<Texture> texture;
    std::vector<Cell> cells;
};

/// Without cells for an empty text or when there is no font.
GlyphRun renderGlyphs(std::string_view text, float size);

} // namespace engine::font
