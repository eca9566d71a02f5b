// The short codes that players type, and the markup that they stand for.

#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Script/Lua.h"
#include "Net/CommandId.h"
#include "ScriptSupport/LuaReCall.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatDataCache.h"

#include <charconv>
#include <climits>

namespace {

/// The icon code of emote 0.
constexpr int kFirstEmoteIcon = 10000;
/// An item link packs its command with the kind 1.
constexpr int kItemLink = CommandId::Look * 1000 + 1;

struct Placeholder {
    const char* text;
    /// The language key of the button that inserts it.
    const char* labelKey;
    // Names a queue inside Replacements, so that one loop can serve the different kinds.
    ChatDataCache::Lines ChatDataCache::Replacements::*queue;
};

constexpr Placeholder kPlaceholders[] = {
    {"[skill]", "str0086", &ChatDataCache::Replacements::skills},
    {"[task]", "str0082", &ChatDataCache::Replacements::tasks},
    {"[title]", nullptr, &ChatDataCache::Replacements::titles},
    {"[achievement]", "str0083", &ChatDataCache::Replacements::achievements},
};

struct Expansion {
    KXString markup;
    /// How many of the digits after the code's letter it stands for.
    std::size_t digitsUsed;
};

// Empty when no digit comes first; when nothing but digits is left, the whole rest.
std::string_view leadingDigits(std::string_view text)
{
    return text.substr(0, text.find_first_not_of("0123456789"));
}

int valueOf(std::string_view digits)
{
    int value = INT_MAX; // stays so for a number that is too large
    // On overflow from_chars leaves the value untouched, which is why it starts at INT_MAX. For
    // the letter 'b' that is beyond the last emote, so the code stays plain text.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// The value decides, not what was typed: "b05" is emote 5 and then a "5".
std::size_t digitsTakenBy(int value)
{
    // Cannot exceed the digits that were typed, as a value of 10 needs at least two and one of 100
    // at least three. The caller relies on this when it cuts them off.
    return value <= 9 ? 1 : value <= 99 ? 2 : 3;
}

// The link carries the command, the item's id and its type; the visible name follows in the colour
// of the type. An empty place gives no markup, yet the code is still taken out of the text.
KXString itemLink(int place)
{
    const Item* item = ItemProcessor::getSingleton()->getItemByPlace(place);
    if (!item)
        return {};
    return KXString("#(0,") + kItemLink + "," + item->getID() + "," + item->getIdType() + ")" +
           ChatController::colorStr(item->getIdType()) + item->getName();
}

// The shared LuaReCall carries the digits to the script and its answer back, so the order set,
// call, get matters. The script receives the whole run of digits: "k1234" hands over "1234".
Expansion askScript(const char* function, std::string_view digits)
{
    LuaReCall::getSingleton()->setText(std::string(digits).c_str());
    engine::lua::callGlobal(function);
    return {LuaReCall::getSingleton()->getText(), digits.size()};
}

/// Nothing when the two do not make a code.
std::optional<Expansion> expandCode(char letter, std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    const int value = valueOf(digits);
    switch (letter) {
    case 'a':
        return Expansion{itemLink(value), digitsTakenBy(value)};
    case 'b':
        if (value >= ChatController::kEmoteCount)
            return std::nullopt;
        return Expansion{KXString("#(") + (kFirstEmoteIcon + value) + ",0)", digitsTakenBy(value)};
    case 'e':
        // Removed without a replacement; just the colour prefix is left in its place.
        return Expansion{{}, digitsTakenBy(value)};
    case 'k':
        return askScript("titleAnalytic", digits);
    case 'l':
        return askScript("achievementAnalytic", digits);
    case 'm':
        return askScript("partnerAnalytic", digits);
    default:
        return std::nullopt;
    }
}

// Marks of one kind take queued markup from left to right, and what is used leaves the queue. With
// "X" alone in the task queue, "[task] [task]" becomes "X [task]"; the second mark stays as text.
void fillPlaceholders(KXString& text)
{
    for (const Placeholder& placeholder : kPlaceholders) {
        ChatDataCache::Lines& queue = ChatDataCache::getSingleton()->replacements().*placeholder.queue;
        const KXString mark = placeholder.text;
        for (int position = text.find(mark); position >= 0 && !queue.empty(); queue.pop_front()) {
            const KXString replacement = queue.front();
            text.replace(position, mark.length(), replacement);
            // Searching on behind the inserted markup keeps a mark inside it from being replaced
            // in turn.
            position = text.find(mark, position + replacement.length());
        }
    }
}

} // namespace

// The prefix follows each expanded code because markup may have changed the colour: with "*0",
// "b5!" becomes "#(10005,0)*0!".
KXString ChatController::parseEditText(const KXString& prefix, const char* raw)
{
    KXString text;
    const std::string input = raw ? raw : ""; // a script may change what `raw` points to
    for (std::string_view rest = input; !rest.empty();) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        if (const std::optional<Expansion> code = expandCode(letter, leadingDigits(rest))) {
            text += code->markup + prefix;
            rest.remove_prefix(code->digitsUsed);
        } else {
            text += letter;
        }
    }
    // Comes last, so that letters and digits inside the queued markup are not taken for short
    // codes.
    fillPlaceholders(text);
    return text;
}

// Gives back text that can be edited: links shrink to their labels, the icon 10005 becomes "b5",
// and icons outside the emote range vanish. What is neither text nor a link has to be an IconCode,
// since std::get throws otherwise.
KXString ChatController::reverseParse(const KXString& line)
{
    KXString typed;
    for (const markup::Item& item : markup::scan(line.str(), {languageText("colon"), languageText("System")})) {
        if (const auto* text = std::get_if<markup::Text>(&item)) {
            typed += KXString(text->text);
        } else if (const auto* link = std::get_if<markup::Link>(&item)) {
            typed += KXString(link->label);
        } else if (const markup::Numbers& icon = std::get<markup::IconCode>(item).numbers; !icon.empty()) {
            if (icon[0] >= kFirstEmoteIcon && icon[0] < kFirstEmoteIcon + kEmoteCount)
                typed += KXString("b") + (icon[0] - kFirstEmoteIcon);
        }
    }
    return typed;
}

KXString ChatController::colorStr(long kind)
{
    /// By the kind's last digit.
    constexpr std::string_view kColors = "0000a03475";
    // In C++ the remainder of a negative number is not positive and could not serve as an index,
    // so negative kinds use the first colour. A kind of 127 ends in 7 and gives "*4".
    return KXString("*") + kColors[kind < 0 ? 0 : kind % 10];
}

// Counts from the opening words through the first closing word. Without both it gives -1, which
// removeSpeakTo turns into 0 and so cuts nothing.
int ChatController::lengthOfSpeakTo(const KXString& text)
{
    const KXString closing = languageText("shuo");
    const int position = text.str().starts_with(languageText("str6039")) ? text.find(closing) : -1;
    return position < 0 ? -1 : position + closing.length();
}

KXString ChatController::removeSpeakTo(const KXString& text)
{
    return text.substr(std::max(lengthOfSpeakTo(text), 0));
}

// An earlier address is cut off first: after calls for Ann and then Bob, the text speaks to Bob
// alone.
KXString ChatController::insertOrReplaceSpeakTo(const KXString& text, const KXString& name)
{
    return languageText("str6039") + name + languageText("shuo") + removeSpeakTo(text);
}

void ChatController::insertOtherData(const KXString& label, const KXString& payload)
{
    setEditText((getEditText() + label).getData());
    for (const Placeholder& placeholder : kPlaceholders) {
        // The label is compared in the current language, or with the mark itself where there is no
        // key. An empty payload or an unknown label still adds its text but queues nothing.
        if (!payload.isEmpty() &&
            label == (placeholder.labelKey ? languageText(placeholder.labelKey) : placeholder.text))
            (ChatDataCache::getSingleton()->replacements().*placeholder.queue).push_back(payload.str());
    }
}
