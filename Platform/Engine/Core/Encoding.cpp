/*
 * Converts text between UTF-8, UTF-16, UTF-32 and GB2312. The unchecked library functions used
 * here do not validate, so each path first makes its input valid: by repairing UTF-8, by
 * converting from GB2312, or by replacing lone surrogates. Only the GB2312 conversions go through
 * iconv.
 */
#include "Engine/Core/Encoding.h"

#include <iconv.h>
#include <optional>
#include <utf8cpp/utf8.h>

namespace engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Owns one iconv descriptor. Copying is deleted because two owners would close it twice.
class Converter {
public:
    // iconv_open takes the target encoding first, the reverse of the parameters here.
    Converter(const char* from, const char* to) : m_handle(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_handle);
    }

    /// Empty unless all of the text converts.
    std::optional<std::string> convert(std::string_view text) const
    {
        // Double the input is enough: a two-byte GB2312 character takes at most three bytes in
        // UTF-8, and no character grows the other way.
        std::string result(text.size() * 2, '\0');
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = result.size();
        if (!isOpen() || iconv(m_handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // outLeft counts the unused tail, which is cut off here.
        result.resize(result.size() - outLeft);
        return result;
    }

private:
    bool isOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    iconv_t m_handle;
};

std::string repaired(std::string_view text)
{
    // The library throws for a sequence that the end cuts short, so the text gets an end that cuts nothing.
    const std::string padded = std::string(text) + "    ";
    std::string result;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(result));
    // Each space is valid by itself and passes through unchanged, so the last four bytes are
    // exactly the padding, even after a lead byte that the text's end cut short.
    result.resize(result.size() - 4);
    return result;
}

} // namespace

std::u32string decodeText(std::string_view bytes)
{
    // Declared outside the branch because `bytes` may view it until the end of the function.
    std::string converted;
    if (!utf8::is_valid(bytes.begin(), bytes.end())) {
        converted = Converter("GB2312", "UTF-8").convert(bytes).value_or(repaired(bytes));
        bytes = converted;
    }
    std::u32string characters;
    utf8::unchecked::utf8to32(bytes.begin(), bytes.end(), std::back_inserter(characters));
    return characters;
}

std::string utf8ToGb2312(std::string_view text)
{
    const Converter converter("UTF-8", "GB2312");
    const std::string valid = repaired(text);
    std::string result;
    for (auto next = valid.begin(); next != valid.end();) {
        // Converting one character at a time limits a failure to that character, which becomes "?"
        // while its neighbours survive.
        const auto start = next;
        utf8::unchecked::next(next);
        result += converter.convert({start, next}).value_or("?");
    }
    return result;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    const std::string valid = repaired(text);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    const auto isHigh = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isLow = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };

    std::u16string valid(text);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // At the last unit, i + 1 reads the string's terminating zero, which is no low surrogate,
        // so a high one at the end gets replaced. A proper pair such as D83D DE00 is skipped
        // whole.
        if (isHigh(valid[i]) && isLow(valid[i + 1]))
            ++i;
        else if (isHigh(valid[i]) || isLow(valid[i]))
            valid[i] = kReplacement;
    }
    std::string result;
    utf8::unchecked::utf16to8(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

} // namespace engine
