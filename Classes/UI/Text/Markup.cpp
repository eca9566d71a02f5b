/*
 * Turns a line of markup into coloured texts, links and icon codes, and their numbers into records
 * and icons. scan() cuts the line at "*" and each segment at "#" or "|"; the colour last chosen
 * stays in force from one segment to the next. Links get their record during the scan, while icon
 * codes keep their bare numbers until iconFor() maps them. nextReveal() works on the raw text,
 * without a scan.
 */
#include "UI/Text/Markup.h"

#include "App/Support/TextFunctions.h"
#include "Net/CommandId.h"
#include "UI/Text/Utf8.h"

#include <algorithm>
#include <cstring>

namespace {

/// A packed number is a * kPacking + b: a value with its kind, or a command with its operation.
constexpr int kPacking = 1000;

} // namespace

std::string stringObj::name() const
{
    // A record filled elsewhere may lack a closing zero, so the search stops at the end of the
    // array.
    return {text, strnlen(text, sizeof text)};
}

void stringObj::setName(std::string_view name)
{
    constexpr std::size_t kMaxBytes = 126;
    // copy() writes no terminator. Zeroing first leaves zeros behind the name, at least two with
    // 126 of 128 bytes used.
    std::ranges::fill(text, '\0');
    name.copy(text, utf8text::boundaryBefore(name, kMaxBytes));
}

bool stringObj::carriesCommand() const
{
    const bool handledHere = kind == kSpeaker || kind == kPartner || kind == kAchievement || kind == kTitle;
    // The command sits in the thousands: LinkButton * 1000 + 7 passes this test and gives
    // operation 7.
    return !handledHere && looksAtItem != 1 && valueA / kPacking == CommandId::LinkButton;
}

int stringObj::commandOperation() const
{
    return valueA % kPacking;
}

namespace markup {
namespace {

constexpr std::size_t npos = std::string_view::npos;

constexpr engine::Color kPalette[] = {
    {255, 255, 255}, {103, 103, 103}, {255, 0, 0},  {49, 92, 134},   {0, 255, 252},   {255, 113, 8},
    {255, 255, 0},   {255, 0, 192},   {0, 60, 255}, {252, 255, 180}, {168, 168, 168},
};
/// The one entry that a letter selects.
constexpr int kColorOfLetterA = 10;

std::vector<KXString> split(std::string_view text, const char* separator)
{
    std::vector<KXString> pieces;
    // A view need not end in a zero, which a C string must, hence the copy.
    splitString(std::string(text).c_str(), separator, pieces);
    return pieces;
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool contains(std::string_view text, char mark)
{
    return text.find(mark) != npos;
}

/// What follows the first `mark`; everything when there is none.
std::string_view after(std::string_view text, char mark)
{
    const std::size_t position = text.find(mark);
    return position == npos ? text : text.substr(position + 1);
}

std::int32_t numberAt(const Numbers& numbers, std::size_t index)
{
    return index < numbers.size() ? numbers[index] : 0;
}

/// Reads one line: segments that start with "*", each either cut at "#" or else at "|".
class Scanner {
public:
    // A line without a leading "*" starts in white. The added 0 also protects a digit of its own:
    // "5 gold" becomes "*05 gold", and the 0 is taken as the colour instead of the 5.
    Scanner(std::string_view line, const Words& words)
        : m_line(line.starts_with('*') ? std::string(line) : "*0" + std::string(line)), m_words(words)
    {
    }

    std::vector<Item> run() &&
    {
        for (const KXString& segment : split(m_line, "*")) {
            if (contains(segment.str(), '#'))
                readHashForm(segment.str());
            else
                readBarForm(segment.str());
        }
        return std::move(m_items);
    }

private:
    void readBarForm(std::string_view segment)
    {
        // A segment in one piece may begin with a colour. Where "|" cuts it into several, their
        // first characters are shown as text, in the current colour.
        const std::vector<KXString> pieces = split(segment, "|");
        for (const KXString& piece : pieces) {
            if (isSpeaker(piece.str()))
                readSpeaker(piece.str());
            else if (pieces.size() > 1)
                addText(piece.str());
            else
                readTextOrLink(takeColor(piece.str()));
        }
    }

    bool isSpeaker(std::string_view piece) const
    {
        return contains(piece, '+') && after(piece, '+').find(m_words.colon) != npos;
    }

    /// "name+label", where a label that starts with the name goes on with the message.
    void readSpeaker(std::string_view piece)
    {
        const std::string_view name = piece.substr(0, piece.find('+'));
        const std::string_view rest = after(piece, '+');
        // With ":" as the colon, "Bob+Bob: hi" gives the link "Bob" and the text ": hi". In
        // "Bob+[Bob]:" the rest does not start with the name, so all of it becomes the label.
        const std::size_t labelSize = rest.starts_with(name) ? name.size() : rest.size();
        if (!name.empty() && name != m_words.systemName) {
            stringObj record;
            record.kind = stringObj::kSpeaker;
            record.setName(name);
            m_items.emplace_back(Link{std::string(rest.substr(0, labelSize)), m_color, record, true});
        }
        addText(rest.substr(labelSize));
    }

    std::string_view takeColor(std::string_view piece)
    {
        if (piece.empty() || !(isDigit(piece[0]) || piece[0] == 'a'))
            return piece;
        m_color = paletteColor(piece[0] == 'a' ? kColorOfLetterA : piece[0] - '0');
        return piece.substr(1);
    }

    void readTextOrLink(std::string_view piece)
    {
        if (!contains(piece, '@'))
            return addText(piece);
        const std::optional<Numbers> numbers = readNumbers(piece);
        // Without numbers there is nothing to link to; what follows "!" is shown as text, or the
        // whole piece if it has no "!".
        if (!numbers)
            return addText(after(piece, '!'));
        if (const std::string_view label = after(piece, ')'); !label.empty())
            m_items.emplace_back(Link{std::string(label), m_color, linkRecord(*numbers)});
    }

    void readHashForm(std::string_view segment)
    {
        for (const KXString& piece : split(segment, "#")) {
            // In "*1Hi#(5)x" the piece "1Hi" stands behind a "*" in the line, so it begins with a
            // colour; "(5)x" does not and is read as an icon. A single character counts as a bare
            // colour.
            if (piece.str().size() == 1 || opensSegment(piece.str()))
                readColoredPiece(piece.str());
            else
                readIconPiece(piece.str());
        }
    }

    bool opensSegment(const std::string& piece) const { return !piece.empty() && m_line.find('*' + piece) != npos; }

    /// The first character is the colour, whatever it is.
    void readColoredPiece(std::string_view piece)
    {
        if (piece[0] == '(' || piece == " ")
            return;
        // Unlike in takeColor(), "a" selects white here, like any other non-digit. boundaryAfter()
        // drops the character whole, even if it has several bytes.
        m_color = paletteColor(isDigit(piece[0]) ? piece[0] - '0' : 0);
        addText(piece.substr(utf8text::boundaryAfter(piece, 1)));
    }

    void readIconPiece(std::string_view piece)
    {
        if (std::optional<Numbers> numbers = readNumbers(piece))
            m_items.emplace_back(IconCode{std::move(*numbers)});
        // Without a ")", after() gives back the whole piece, so the text of an unclosed code is
        // still shown.
        addText(after(piece, ')'));
    }

    void addText(std::string_view text)
    {
        if (!text.empty())
            m_items.emplace_back(Text{std::string(text), m_color});
    }

    const std::string m_line;
    const Words& m_words;
    engine::Color m_color = paletteColor(0);
    std::vector<Item> m_items;
};

struct CodeRange {
    int first;
    int last;

    constexpr bool has(int code) const { return code >= first && code <= last; }
};

// What the first number of an icon code stands for.
constexpr int kLastItemCode = 9999;
constexpr CodeRange kEmoticonCodes{10000, 10099};
constexpr CodeRange kFirstEmoticons{10000, 10011};
constexpr CodeRange kMoreEmoticons{10012, 10049};
constexpr CodeRange kHiddenCodes{20000, 29999};
constexpr CodeRange kPackedButtonCodes{30001, 39999};
constexpr CodeRange kPlainButtonCodes{50001, 59999};
constexpr CodeRange kRankCodes{60001, 60999};
constexpr CodeRange kBadgeCodes{61001, 61099};
// What the second number must exceed to hide the icon, or to make any other icon a button.
constexpr int kHidingValue = 10000;
constexpr int kButtonValue = 1000000000;

/// "(code, a * 1000 + kind, b, c)"
stringObj packedRecord(const Numbers& numbers)
{
    const std::int32_t packed = numberAt(numbers, 1);
    if (packed <= 0)
        return {};
    // 12003 gives value A 12 and kind 3.
    return {.valueA = packed / kPacking,
            .valueB = numberAt(numbers, 2),
            .valueC = numberAt(numbers, 3),
            .kind = packed % kPacking};
}

/// "(code, a, b)"
stringObj plainRecord(const Numbers& numbers)
{
    if (numberAt(numbers, 1) <= 0)
        return {};
    return {.valueA = numbers[1], .valueB = numberAt(numbers, 2)};
}

stringObj itemRecord(const Numbers& numbers)
{
    stringObj record = packedRecord(numbers);
    record.looksAtItem = 1;
    // A lone second number is value A undivided: (57,12003) gives 12003 rather than 12, though the
    // kind is still the remainder 3.
    if (numbers.size() == 2 && numbers[1] > 0)
        record.valueA = numbers[1];
    // The -1 has to be written out as the third number, since a missing one reads as 0.
    if (record.valueA == CommandId::Look && record.kind == 0 && record.valueB == -1)
        record.valueA = record.valueC = -1;
    return record;
}

// A second number above 10099 hides the emoticon. 10011 is cell 11 of the first strip and 10012
// cell 0 of the second; 10050 to 10099 show nothing.
std::optional<Icon> emoticon(int code, int value)
{
    if (value > kEmoticonCodes.last)
        return std::nullopt;
    if (kFirstEmoticons.has(code))
        return Icon{Strip::Emoticons, code - kFirstEmoticons.first, {}};
    if (kMoreEmoticons.has(code))
        return Icon{Strip::MoreEmoticons, code - kMoreEmoticons.first, {}};
    return std::nullopt;
}

} // namespace

engine::Color paletteColor(int index)
{
    return kPalette[index >= 0 && index < std::ssize(kPalette) ? index : 0];
}

bool startsWithColorMark(std::string_view text)
{
    return text.size() >= 2 && text[0] == '*' && (isDigit(text[1]) || text[1] == 'a');
}

std::vector<Item> scan(std::string_view line, const Words& words)
{
    return Scanner(line, words).run();
}

std::optional<Numbers> readNumbers(std::string_view piece)
{
    const std::size_t open = piece.find('(');
    const std::size_t close = piece.find(')');
    if (open == npos || close == npos)
        return std::nullopt;
    Numbers numbers;
    // With ")" before "(" the list stays empty but is still returned, so such an icon code reads
    // as code 0.
    if (open < close) {
        for (const KXString& field : split(piece.substr(open + 1, close - open - 1), ","))
            numbers.push_back(field.toInt());
    }
    return numbers;
}

// The count decides the layout: (1002,5,6) is packed and gives value A 1 and kind 2, while
// (1,5,6,2) spells the same record out. One number is value A undivided; other counts give an
// empty record.
stringObj linkRecord(const Numbers& numbers)
{
    switch (numbers.size()) {
    case 1:
        return {.valueA = numbers[0]};
    case 3:
        return {
            .valueA = numbers[0] / kPacking, .valueB = numbers[1], .valueC = numbers[2], .kind = numbers[0] % kPacking};
    case 4:
        return {.valueA = numbers[0], .valueB = numbers[1], .valueC = numbers[2], .kind = numbers[3]};
    default:
        return {};
    }
}

std::optional<Icon> iconFor(const Numbers& numbers)
{
    const int code = numberAt(numbers, 0);
    const int value = numberAt(numbers, 1);
    if (code <= kLastItemCode)
        return Icon{Strip::Items, code, itemRecord(numbers)};
    if (kEmoticonCodes.has(code))
        return emoticon(code, value);
    // With a second number of 10000 or less, these codes pass on to the last return and show a
    // plain icon.
    if (kHiddenCodes.has(code) && value > kHidingValue)
        return std::nullopt;
    // A record of zeros still makes the icon a button; an empty optional, written {}, does not.
    if (kPackedButtonCodes.has(code))
        return Icon{Strip::Items, code, packedRecord(numbers)};
    if (kPlainButtonCodes.has(code))
        return Icon{Strip::Items, code, plainRecord(numbers)};
    // A value of 1 gives id 0. The subtraction is done in long long, as the smallest int would
    // overflow.
    if (kRankCodes.has(code))
        return Icon{Strip::Ranks, static_cast<int>(value - 1LL), {}};
    if (kBadgeCodes.has(code))
        return Icon{Strip::Badges, value, {}};
    if (value > kButtonValue)
        return Icon{Strip::Items, code, stringObj{.valueC = value}};
    return Icon{Strip::Items, code, {}};
}

std::size_t nextReveal(std::string_view text, std::size_t shownBytes)
{
    constexpr std::size_t kColorMarkWithLetter = 3;
    // Looking ahead past the end reads as 0, which matches none of the marks below.
    const auto byteAt = [text](std::size_t index) { return index < text.size() ? text[index] : '\0'; };

    std::size_t end = shownBytes + 1;
    char last = byteAt(shownBytes);
    if (last == '*') {
        // Takes "*", the colour and one more byte, then looks at the byte after them. "*1Hi" thus
        // shows "*1H" first, and in "*1H#(5)" the icon comes along.
        end = shownBytes + kColorMarkWithLetter;
        last = byteAt(end);
    }
    if (last == '_')
        last = byteAt(++end);
    // "#(5)x" shows "#(5)" in one step. min() turns a missing ")" into the end of the text, since
    // npos + 1 would wrap to 0.
    if (last == '#')
        end = std::min(text.find(')', end), text.size()) + 1;
    else if (static_cast<unsigned char>(last) >= 0x80)
        end += 2; // the rest of a Chinese character
    return utf8text::boundaryAfter(text, end);
}

} // namespace markup
