/*
 * Finds UTF-8 character boundaries by taking each byte of the form 10xxxxxx as part of the
 * character before it; nothing is decoded or checked.
 */
#include "UI/Text/Utf8.h"

#include <algorithm>

namespace utf8text {
namespace {

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

unsigned characterCount(std::string_view text)
{
    // The bytes E2 82 AC 41 give 4 - 2 = 2 characters.
    return static_cast<unsigned>(text.size() - std::ranges::count_if(text, continuesCharacter));
}

std::size_t boundaryBefore(std::string_view text, std::size_t position)
{
    if (position >= text.size())
        return text.size();
    while (position > 0 && continuesCharacter(text[position]))
        --position;
    return position;
}

std::size_t boundaryAfter(std::string_view text, std::size_t position)
{
    while (position < text.size() && continuesCharacter(text[position]))
        ++position;
    return std::min(position, text.size());
}

std::string_view withoutLastCharacter(std::string_view text)
{
    // For 61 C3 A9 the search starts at byte 2, steps back to 1 and keeps the 61.
    return text.empty() ? text : text.substr(0, boundaryBefore(text, text.size() - 1));
}

} // namespace utf8text
