#pragma once

#include "Engine/Core/Object.h"
#include "KX/KXEngine.h"

#include <compare>
#include <concepts>
#include <map>
#include <string>
#include <string_view>

namespace KXEngine {

/// A string of bytes. It is a plain value, and also a counted object so that scripts can be handed one; a copy has a
/// count of its own. A null text reads as "", and indexes and counts are clamped.
class KXString : public engine::Object {
public:
    /// A missing index reads as "" through operator[].
    using Pieces = std::map<int, KXString>;

    KXString() = default;
    KXString(const char* text) : m_text(text ? text : "") {}
    /// At most `length` bytes, and none beyond the end of the text.
    KXString(const char* text, int length);
    KXString(std::string text) : m_text(std::move(text)) {}
    explicit KXString(std::string_view text) : m_text(text) {}
    explicit KXString(char character) : m_text(1, character) {}
    explicit KXString(int number) : m_text(std::to_string(number)) {}
    explicit KXString(unsigned number) : m_text(std::to_string(number)) {}
    /// The shortest decimal form; a whole number has no fraction.
    explicit KXString(float number);

    // Autoreleased strings

    static KXString* stringWithNULL() { return autoreleased(); }
    static KXString* stringWithString(const char* text) { return autoreleased(text); }
    static KXString* stringWithStringLength(const char* text, int length) { return autoreleased(text, length); }
    static KXString* stringWithKXString(const KXString& text) { return autoreleased(text); }
    static KXString* stringWithSTDString(const std::string& text) { return autoreleased(text); }
    static KXString* stringWithInt(int number) { return autoreleased(number); }
    static KXString* stringWithUnsignedInt(unsigned number) { return autoreleased(number); }
    static KXString* stringWithChar(char character) { return autoreleased(character); }
    static KXString* stringWithFloat(float number) { return autoreleased(number); }

    // Reading

    const std::string& str() const { return m_text; }
    const char* getData() const { return m_text.c_str(); }
    explicit operator std::string() const { return m_text; }
    explicit operator const char*() const { return getData(); }
    char* getDataBuf() { return m_text.data(); }
    int length() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.empty(); }
    /// 0 beyond the end.
    char getChar(unsigned index) const { return index < m_text.size() ? m_text[index] : '\0'; }
    char operator[](unsigned index) const { return getChar(index); }
    /// A negative count means all the rest.
    KXString substr(int start, int count = -1) const;

    /// The leading decimal number, or 0.
    int toInt() const;
    explicit operator int() const { return toInt(); }
    /// The leading hexadecimal number, with or without "0x", or 0.
    int HexToInt() const;
    /// Whether it is digits with an optional sign and at most one decimal point.
    bool isNumeric() const;

    // Searching; -1 when absent. "No case" holds for ASCII letters.

    int find(const KXString& part, int from = 0) const;
    int findNoCase(const KXString& part, int from = 0) const;
    /// The last match that starts at or before `from`; a negative `from` means the end.
    int findlast(const KXString& part, int from = -1) const;
    int findlastNoCase(const KXString& part, int from = -1) const;
    bool isEndWith(const KXString& ending, bool matchCase = true) const;
    /// Numbered from 0. Every empty piece is kept, so there is always one piece more than there are separators.
    Pieces split(const KXString& separator, bool ignoreCase = false) const;

    // Changing

    void append(const KXString& text) { m_text += text.m_text; }
    void append(const KXString* text) { m_text += text ? text->getData() : ""; }
    void append(const char* text) { m_text += text ? text : ""; }
    void append(char character) { m_text += character; }
    /// Appends the decimal text.
    void append(std::integral auto number) { m_text += std::to_string(number); }

    template <class T> KXString& operator+=(const T& tail)
    {
        append(tail);
        return *this;
    }
    template <class T> KXString operator+(const T& tail) const { return KXString(*this) += tail; }
    friend KXString operator+(const char* head, const KXString& tail) { return KXString(head) += tail; }

    /// Does nothing beyond the end.
    void setchar(unsigned index, char character);
    /// Empties the string.
    void erase() { m_text.clear(); }
    void replace(int start, int count, const KXString& with);
    /// Every occurrence.
    void replace(const KXString& part, const KXString& with);
    /// Takes the other's text.
    void deepCopy(const KXString& source) { m_text = source.m_text; }
    /// Pads to `width` bytes with repeats of `filler`.
    void inflate(int width, const KXString& filler, bool atFront = true);
    /// Replaces every `open` + `name` + `close` by `value`.
    void expand(const KXString& open, const KXString& close, const KXString& name, const KXString& value);
    /// Packs decimal digits two to a byte, into `size` bytes with leading zeros. False, changing nothing, when there
    /// are other characters or too many digits.
    bool tobcd(unsigned size);
    /// Each byte of `text` combined with the repeated `key`; doing it twice gives the text back.
    static KXString xorString(const KXString& text, const KXString& key);

    /// Strips blanks from both ends.
    void removeSpaces();
    /// These remove every blank, every tab, and every carriage return and line feed.
    void clearSpaces();
    void removeTab();
    void removeCRLF();
    /// Strips one pair of enclosing quotes.
    void removeQuo();
    /// Drops the last character if it is this one.
    void removeLastChar(char character);

    // As a path

    /// Makes a folder name end in "/".
    void fillFilePath();
    /// Turns every "\" into "/" and joins repeated ones; a folder also gets its final "/".
    void makePath(bool isFolder = false);
    /// Up to and including the last "/".
    KXString getFilePath() const;
    KXString getFileName() const;
    /// What follows the file name's last dot.
    KXString getExtName() const;

    friend bool operator==(const KXString& a, const KXString& b) { return a.m_text == b.m_text; }
    friend std::strong_ordering operator<=>(const KXString& a, const KXString& b) { return a.m_text <=> b.m_text; }

private:
    template <class... Args> static KXString* autoreleased(const Args&... from)
    {
        return engine::makeAutoreleased<KXString>(from...);
    }

    std::string m_text;
};

} // namespace KXEngine
