/*
 * Implements a byte string over std::string, with searching, splitting, padding and path editing.
 * Callers use int indexes, so toIndex() and toCount() translate between negative values and npos.
 * Searches that ignore case work on lowered copies, and expand() rests on replace(), which rests
 * on split().
 */
#include "KX/KXString.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace KXEngine {
namespace {

constexpr const char* kSeparators = "/\\";
/// Scripts choose the sizes that inflate() and tobcd() pad to; larger ones are refused.
constexpr int kMaxPaddedSize = 1 << 20;

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::string lowered(std::string text)
{
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return text;
}

int toIndex(std::size_t position)
{
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

// As a length, npos means all the rest; as the start of rfind(), it means the end.
std::size_t toCount(int count)
{
    return count < 0 ? std::string::npos : count;
}

} // namespace

KXString::KXString(const char* text, int length)
{
    // strnlen() stops at the terminator, so a `length` larger than the text reads nothing beyond
    // it.
    if (text && length > 0)
        m_text.assign(text, strnlen(text, length));
}

KXString::KXString(float number)
{
    char digits[64]; // enough for any float without an exponent
    m_text.assign(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
}

KXString KXString::substr(int start, int count) const
{
    // std::string::substr() throws when the start is past the end, hence the clamp: start 9 in
    // "abc" becomes 3 and gives "".
    return m_text.substr(std::clamp(start, 0, length()), toCount(count));
}

// Parses in 64 bits, then clamps and narrows: "4294967295" becomes -1, as does anything larger,
// while numbers below INT_MIN give INT_MIN.
int KXString::toInt() const
{
    // Unsigned 32-bit ids keep their bits.
    return static_cast<int>(std::clamp<long long>(std::strtoll(getData(), nullptr, 10), INT_MIN, UINT_MAX));
}

int KXString::HexToInt() const
{
    return static_cast<int>(std::strtoul(getData(), nullptr, 16));
}

bool KXString::isNumeric() const
{
    std::string_view rest = m_text;
    if (rest.starts_with('-') || rest.starts_with('+'))
        rest.remove_prefix(1);
    const auto digits = std::ranges::count_if(rest, isDigit);
    const auto points = std::ranges::count(rest, '.');
    // Any other character makes the sum fall short. "-1.5" leaves "1.5", where 2 digits + 1 point
    // == 3; a lone "." fails for want of digits.
    return digits > 0 && points <= 1 && digits + points == std::ssize(rest);
}

int KXString::find(const KXString& part, int from) const
{
    return toIndex(m_text.find(part.m_text, std::max(from, 0)));
}

int KXString::findNoCase(const KXString& part, int from) const
{
    // Lowering changes no lengths, so an index found in the copy also fits the original.
    return KXString(lowered(m_text)).find(lowered(part.m_text), from);
}

int KXString::findlast(const KXString& part, int from) const
{
    return toIndex(m_text.rfind(part.m_text, toCount(from)));
}

int KXString::findlastNoCase(const KXString& part, int from) const
{
    return KXString(lowered(m_text)).findlast(lowered(part.m_text), from);
}

bool KXString::isEndWith(const KXString& ending, bool matchCase) const
{
    return matchCase ? m_text.ends_with(ending.m_text) : lowered(m_text).ends_with(lowered(ending.m_text));
}

KXString::Pieces KXString::split(const KXString& separator, bool ignoreCase) const
{
    const std::string text = ignoreCase ? lowered(m_text) : m_text;
    const std::string mark = ignoreCase ? lowered(separator.m_text) : separator.m_text;

    Pieces pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = mark.empty() ? std::string::npos : text.find(mark, start);
        // Pieces are cut from the original text, so their case survives. "a,,b" gives "a", "" and
        // "b". For the last piece `end` is npos, and substr() stops at the end; an empty separator
        // therefore yields the whole text as one piece.
        pieces.emplace_hint(pieces.end(), static_cast<int>(pieces.size()), m_text.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + mark.size();
    }
}

void KXString::setchar(unsigned index, char character)
{
    if (index < m_text.size())
        m_text[index] = character;
}

void KXString::replace(int start, int count, const KXString& with)
{
    m_text.replace(std::clamp(start, 0, length()), toCount(count), with.m_text);
}

void KXString::replace(const KXString& part, const KXString& with)
{
    std::string result;
    // Joining the pieces never searches the inserted text again, so `with` may contain `part`. An
    // empty `part` changes nothing.
    for (const auto& [index, piece] : split(part)) {
        if (index > 0)
            result += with.m_text;
        result += piece.m_text;
    }
    m_text = std::move(result);
}

void KXString::inflate(int width, const KXString& filler, bool atFront)
{
    if (filler.isEmpty() || width <= length() || width > kMaxPaddedSize)
        return;
    // The filler repeats and may be cut short: "x" padded to 4 with "ab" in front becomes "abax".
    std::string padding(width - length(), '\0');
    for (std::size_t i = 0; i < padding.size(); ++i)
        padding[i] = filler.m_text[i % filler.m_text.size()];
    m_text.insert(atFront ? 0 : m_text.size(), padding);
}

void KXString::expand(const KXString& open, const KXString& close, const KXString& name, const KXString& value)
{
    replace(open + name + close, value);
}

bool KXString::tobcd(unsigned size)
{
    // The size limit is tested first, which keeps size * 2 from overflowing.
    if (size > kMaxPaddedSize || m_text.size() > size * 2 || !std::ranges::all_of(m_text, isDigit))
        return false;
    // "123" with size 2 becomes "0123" and then the bytes 0x01 and 0x23.
    const std::string digits = std::string(size * 2 - m_text.size(), '0') + m_text;
    m_text.resize(size);
    for (std::size_t i = 0; i < size; ++i)
        m_text[i] = static_cast<char>((digits[2 * i] - '0') << 4 | (digits[2 * i + 1] - '0'));
    return true;
}

KXString KXString::xorString(const KXString& text, const KXString& key)
{
    std::string result = text.m_text;
    // An empty key ends the loop at once, before the modulo could divide by zero, and the text is
    // returned unchanged.
    for (std::size_t i = 0; i < result.size() && !key.isEmpty(); ++i)
        result[i] ^= key.m_text[i % key.m_text.size()];
    return result;
}

void KXString::removeSpaces()
{
    // If there are only blanks, npos + 1 wraps to 0 and everything is erased.
    m_text.erase(m_text.find_last_not_of(' ') + 1);
    m_text.erase(0, m_text.find_first_not_of(' '));
}

void KXString::clearSpaces()
{
    std::erase(m_text, ' ');
}

void KXString::removeTab()
{
    std::erase(m_text, '\t');
}

void KXString::removeCRLF()
{
    std::erase_if(m_text, [](char character) { return character == '\r' || character == '\n'; });
}

void KXString::removeQuo()
{
    // The length test keeps a lone quote, which is both first and last character, from counting as
    // a pair.
    if (length() >= 2 && m_text.front() == m_text.back() && (m_text.front() == '"' || m_text.front() == '\''))
        m_text = m_text.substr(1, m_text.size() - 2);
}

void KXString::removeLastChar(char character)
{
    if (m_text.ends_with(character))
        m_text.pop_back();
}

void KXString::fillFilePath()
{
    if (!isEmpty() && !m_text.ends_with('/'))
        m_text += '/';
}

void KXString::makePath(bool isFolder)
{
    std::ranges::replace(m_text, '\\', '/');
    // Runs after the backslashes are turned, so mixed runs collapse as well. A leading "//" is
    // also joined to "/".
    const auto repeats = std::ranges::unique(m_text, [](char a, char b) { return a == '/' && b == '/'; });
    m_text.erase(repeats.begin(), repeats.end());
    if (isFolder)
        fillFilePath();
}

KXString KXString::getFilePath() const
{
    // Without a separator npos + 1 is 0, so the path is empty and getFileName() returns the whole
    // text.
    return m_text.substr(0, m_text.find_last_of(kSeparators) + 1);
}

KXString KXString::getFileName() const
{
    return m_text.substr(m_text.find_last_of(kSeparators) + 1);
}

KXString KXString::getExtName() const
{
    // Searching the file name alone keeps a dot in a folder from counting: "a.b/c" has no
    // extension, and "x.tar.gz" has "gz".
    const KXString name = getFileName();
    const int dot = name.findlast(".");
    return dot < 0 ? KXString() : name.substr(dot + 1);
}

} // namespace KXEngine
