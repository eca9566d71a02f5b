#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text to be drawn: UTF-8, or GB2312 if it is not valid as that, or else UTF-8 with U+FFFD for
/// each broken sequence.
std::u32string decodeText(std::string_view bytes);

/// Characters that GB2312 lacks, and broken sequences, become "?".
std::string utf8ToGb2312(std::string_view text);

/// Broken sequences become U+FFFD, in both directions.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

} // namespace engine
