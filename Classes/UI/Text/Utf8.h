#pragma once

#include <string_view>

/// Character boundaries, told from the bytes alone, so that broken text is handled like any other.
namespace utf8text {

unsigned characterCount(std::string_view text);
/// The nearest boundary at or before, or at or after, a byte position; never beyond the text.
std::size_t boundaryBefore(std::string_view text, std::size_t position);
std::size_t boundaryAfter(std::string_view text, std::size_t position);
std::string_view withoutLastCharacter(std::string_view text);

} // namespace utf8text
