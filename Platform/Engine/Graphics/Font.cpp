/*
 * Lays text out with FreeType and turns it into textures. A Layout gives each character its place
 * in points, from unscaled advances; paint() turns it into pixels at the density of the view,
 * taking glyphs from the cache in Face. renderText() and measureText() share layOutLines(), so the
 * measured and the drawn size agree, while renderGlyphs() packs cells in rows. The metrics in Face
 * read m_face unchecked, so isReady() must have returned true before them.
 */
#include "Engine/Graphics/Font.h"

#include "Engine/Core/Encoding.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine::font {
namespace {

constexpr float kMaxFontSize = 512;
/// What every GL ES 2 device that we meet can hold.
constexpr float kMaxTextureSide = 4096;
constexpr float kGlyphRowWidth = 1024;
/// Keeps filtering from pulling a neighbour into a cell.
constexpr float kCellGap = 2;
constexpr std::size_t kMaxCachedGlyphs = 4096;

// `left` runs from the pen to the first column, `top` from the baseline up to the first row.
// Coverage has one byte a pixel, without padding.
struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Face {
public:
    Face() { FT_Init_FreeType(&m_library); }

    bool load(const std::string& path)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            logError("not a usable font: %s", path.c_str());
            return false;
        }
        // The cache keys do not name the font, so glyphs of the old face must go with it.
        FT_Done_Face(std::exchange(m_face, face));
        m_bitmaps.clear();
        return true;
    }

    bool isReady()
    {
        // The flag is set before the attempt, so a missing default font is tried and logged once,
        // not for each text.
        if (!m_face && !std::exchange(m_triedDefault, true))
            load(DEFAULT_FONT_FILE);
        return m_face != nullptr;
    }

    float ascent(float size) const { return scaled(m_face->ascender, size); }
    float lineHeight(float size) const { return std::ceil(scaled(m_face->ascender - m_face->descender, size)); }

    float advance(char32_t character, float size) const
    {
        // Stays 0 for control characters such as a line break. Otherwise in font units: 1000 units
        // at 2000 per em and size 20 give 10.
        FT_Fixed units = 0;
        if (character >= U' ')
            FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, character), FT_LOAD_NO_SCALE, &units);
        return scaled(units, size);
    }

    const Bitmap& bitmap(char32_t character, float pixelSize)
    {
        // Emptying the cache ends the references handed out earlier, so use a bitmap before asking
        // for the next.
        if (m_bitmaps.size() >= kMaxCachedGlyphs)
            m_bitmaps.clear();
        // FreeType counts in 64ths: 24.5 pixels become 1568, which also fills the upper half of
        // the key. At 72 dpi a point is a pixel.
        const auto size64 = static_cast<std::uint32_t>(pixelSize * 64);
        const auto [entry, isNew] = m_bitmaps.try_emplace(std::uint64_t{size64} << 32 | character);
        // A glyph that cannot be loaded stays in the cache as an empty bitmap, so it is not tried
        // again at each use.
        if (isNew && character > U' ' && FT_Set_Char_Size(m_face, 0, size64, 72, 72) == 0 &&
            FT_Load_Char(m_face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0)
            entry->second = copyOf(*m_face->glyph);
        return entry->second;
    }

private:
    float scaled(long units, float size) const { return static_cast<float>(units) * size / m_face->units_per_EM; }

    static Bitmap copyOf(const FT_GlyphSlotRec& glyph)
    {
        const FT_Bitmap& source = glyph.bitmap;
        Bitmap copy{
            glyph.bitmap_left, glyph.bitmap_top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
        for (int row = 0; row < copy.height; ++row) {
            const std::uint8_t* start = source.buffer + row * source.pitch;
            copy.coverage.insert(copy.coverage.end(), start, start + copy.width);
        }
        return copy;
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    bool m_triedDefault = false;
    std::unordered_map<std::uint64_t, Bitmap> m_bitmaps;
};

Face& face()
{
    static auto& instance = *new Face;
    return instance;
}

/// Characters with the top left corners of their cells.
struct Layout {
    float fontSize = 0;
    Size size;
    std::vector<std::pair<char32_t, Point>> characters;
};

float sensibleSize(float size)
{
    return size >= 1 ? std::min(size, kMaxFontSize) : 1;
}

void stamp(Image& image, const Bitmap& bitmap, int penX, int baseline)
{
    const int left = penX + bitmap.left;
    const int top = baseline - bitmap.top;
    for (int y = std::max(top, 0); y < std::min(top + bitmap.height, image.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + bitmap.width, image.width); ++x) {
            // The larger value wins, so overlapping glyphs do not cut into each other; four equal
            // bytes are premultiplied white.
            const int alpha = std::max(image.at(x, y).a, bitmap.coverage[(y - top) * bitmap.width + x - left]);
            image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
}

/// Paints as finely as the surface shows it, so that text stays sharp on large screens.
Image paint(const Layout& layout)
{
    const float wanted = std::max(director().view().scale() / director().contentScale(), 1.0f);
    // The longer side is capped: 8192 points come out at density 0.5 even on a sharp screen.
    const float density = std::min(wanted, kMaxTextureSide / std::max(layout.size.width, layout.size.height));
    const auto pixels = [density](float points) { return static_cast<int>(std::lround(points * density)); };

    Image image(std::max(pixels(layout.size.width), 1), std::max(pixels(layout.size.height), 1));
    const float ascent = face().ascent(layout.fontSize);
    for (const auto& [character, corner] : layout.characters)
        stamp(image, face().bitmap(character, layout.fontSize * density), pixels(corner.x), pixels(corner.y + ascent));
    return image;
}

Ref<Texture> textureOf(Layout layout)
{
    const Size size = layout.size;
    return makeRef<Texture>(size, [layout = std::move(layout)] { return paint(layout); });
}

Layout layOutLines(std::string_view text, float size)
{
    Layout layout;
    if (text.empty() || !face().isReady())
        return layout;

    layout.fontSize = sensibleSize(size);
    const float lineHeight = face().lineHeight(layout.fontSize);
    // Starts at 1, so that a text of nothing but line breaks still has a size; renderText() takes
    // width 0 for no text.
    float width = 1;
    Point pen;
    for (const char32_t character : decodeText(text)) {
        if (character == U'\n') {
            pen = {0, pen.y + lineHeight};
            continue;
        }
        layout.characters.emplace_back(character, pen);
        pen.x += face().advance(character, layout.fontSize);
        width = std::max(width, pen.x);
    }
    layout.size = {std::ceil(width), pen.y + lineHeight};
    return layout;
}

} // namespace

bool load(const std::string& path)
{
    return face().load(path);
}

Size measureText(std::string_view text, float size)
{
    return layOutLines(text, size).size;
}

Ref<Texture> renderText(std::string_view text, float size)
{
    Layout layout = layOutLines(text, size);
    return layout.size.width > 0 ? textureOf(std::move(layout)) : nullptr;
}

GlyphRun renderGlyphs(std::string_view text, float size)
{
    GlyphRun run;
    if (text.empty() || !face().isReady())
        return run;

    Layout layout;
    layout.fontSize = sensibleSize(size);
    const float lineHeight = face().lineHeight(layout.fontSize);
    Point pen(kCellGap, kCellGap);
    for (const char32_t character : decodeText(text)) {
        const float width = std::round(face().advance(character, layout.fontSize));
        // Rows here only fill the texture and have nothing to do with lines of text. At pen 1000 a
        // cell 30 wide would pass 1024, so it starts a new row.
        if (pen.x + width > kGlyphRowWidth)
            pen = {kCellGap, pen.y + lineHeight + kCellGap};
        // A line break gets a cell of width 0, so that cells and characters keep the same index.
        run.cells.push_back({{pen, {width, lineHeight}}, character == U'\n'});
        layout.characters.emplace_back(character, pen);
        pen.x += width + kCellGap;
        layout.size = {std::max(layout.size.width, pen.x), pen.y + lineHeight + kCellGap};
    }
    run.texture = textureOf(std::move(layout));
    return run;
}

} // namespace engine::font
