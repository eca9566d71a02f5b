/*
 * Searches, cuts and splits byte strings, and wraps marked-up text into lines. wrapMarkup() takes
 * the text apart into colour codes and characters, and asks a LineMeter after each character
 * whether the line is full. Colour codes take no room on a line.
 */
#include "App/Support/TextFunctions.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kColorMark = '*';
constexpr char kLineBreak = '_';

bool isWide(char lead)
{
    return static_cast<unsigned char>(lead) > 128;
}

/// The length of the character at the start of a text, which may be cut short.
std::size_t characterLength(std::string_view text)
{
    std::size_t length = 1;
    if (isWide(text.front())) {
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80)
            ++length;
    }
    return length;
}

/// Counts the units of the current line.
class LineMeter {
public:
    explicit LineMeter(int limit) : m_limit(limit) {}

    /// Whether the line ends after this character, which then counts for the next line too.
    bool add(bool wide)
    {
        m_seenWide = m_seenWide || wide;
        if (!wide)
            ++m_narrow;

        // The second case ends a line early when an unpaired narrow character has left only half a
        // unit: at limit 3, a wide, a narrow and a wide one fill 2.5 units, and another wide one
        // would not fit.
        const bool isFull = m_units >= m_limit || (wide && m_narrow == 1 && m_units + 1 == m_limit);
        if (isFull) {
            m_narrow = 0;
            m_units = wide ? 0 : 1;
        }
        // Until the first wide character each narrow one is a unit; after it, only a finished pair
        // is.
        if (m_narrow == 2 || wide == m_seenWide)
            ++m_units;
        m_narrow %= 2;
        return isFull;
    }

private:
    int m_limit;
    int m_units = 1;
    /// Narrow characters that have not made a pair yet.
    int m_narrow = 0;
    bool m_seenWide = false;
};

} // namespace

int strIndexOf(const char* text, const char* sub)
{
    const char* found = text && sub && *sub ? std::strstr(text, sub) : nullptr;
    return found ? static_cast<int>(found - text) : -1;
}

KXString cutDownText(int count, const char* text)
{
    // The count is in bytes, so for UTF-8 text it has to end on a character boundary.
    return count > 0 ? KXString(text).substr(0, count) : KXString();
}

void splitString(const char* text, const char* separator, std::vector<KXString>& pieces)
{
    if (!text || !separator || !*separator)
        return;
    const std::string_view mark = separator;
    std::string_view rest = text;
    if (rest.starts_with(mark))
        rest.remove_prefix(mark.size());
    // With "," the text ",a,,b," gives "a", "" and "b": empty pieces in the middle are kept.
    while (!rest.empty()) {
        const std::string_view piece = rest.substr(0, rest.find(mark));
        pieces.emplace_back(piece);
        // The last piece has no separator after it, so the step is limited to what is left.
        rest.remove_prefix(std::min(rest.size(), piece.size() + mark.size()));
    }
}

std::string wrapMarkup(std::string_view text, int units)
{
    std::string wrapped;
    std::string_view color;
    LineMeter meter(units);
    while (!text.empty()) {
        const bool isColor = text.front() == kColorMark;
        const std::string_view piece =
            text.substr(0, isColor ? text.find_first_not_of("0123456789", 1) : characterLength(text));
        text.remove_prefix(piece.size());
        wrapped += piece;
        if (isColor)
            color = piece;
        else if (meter.add(isWide(piece.front())))
            (wrapped += kLineBreak) += color;
    }
    return wrapped;
}
