#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What a link in a marked-up text stands for. Its button carries it as script content.
struct stringObj {
    /// Kinds that mean something to the client; any other goes to the server with the link's command.
    enum Kind : std::int32_t { kSpeaker = -99, kPartner = 2, kAchievement = 3, kTitle = 4 };

    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    /// A speaker's name. Read it through name(): a script may have filled the record.
    char text[128] = {};
    std::int32_t kind = 0;
    std::int32_t looksAtItem = 0;
    std::int32_t chatLineIndex = 0;

    std::string name() const;
    /// Cuts a long name between two characters.
    void setName(std::string_view name);
    /// Whether a click sends the server's link command, with the operation that value A names.
    bool carriesCommand() const;
    int commandOperation() const;
};
static_assert(sizeof(stringObj) == 152);

/// Reads the markup of tips, messages and chat lines (docs/formats.md). Nothing here needs a scene.
namespace markup {

using Numbers = std::vector<std::int32_t>;

/// The entry of the palette; white when there is none.
engine::Color paletteColor(int index);
/// Whether the text begins with "*" and a character that selects a colour.
bool startsWithColorMark(std::string_view text);

struct Text {
    std::string text;
    engine::Color color;
};

/// A speaker's name, or "@(numbers)label".
struct Link {
    std::string label;
    engine::Color color;
    stringObj record;
    bool isSpeaker = false;
};

/// "#(numbers)"; see iconFor().
struct IconCode {
    Numbers numbers;
};

using Item = std::variant<Text, Link, IconCode>;

/// The language texts by which a speaker is recognised.
struct Words {
    std::string colon;
    std::string systemName;
};

/// The items of one line, in order. Line breaks ("_") are the caller's business.
std::vector<Item> scan(std::string_view line, const Words& words);

/// The numbers between the first "(" and the first ")"; nothing unless both are there. What is no number reads as 0.
std::optional<Numbers> readNumbers(std::string_view piece);
/// The record of "@(numbers)".
stringObj linkRecord(const Numbers& numbers);

/// The images that icons are cut from.
enum class Strip { Items, Emoticons, MoreEmoticons, Ranks, Badges };

struct Icon {
    Strip strip;
    /// For emoticons the cell itself; otherwise the id by which the cell is looked up.
    int id;
    /// Present when the icon is a button.
    std::optional<stringObj> record;
};

/// Nothing for codes that show nothing.
std::optional<Icon> iconFor(const Numbers& numbers);

/// How many bytes a typewriter shows next: marks and icon codes come with the character beside them.
std::size_t nextReveal(std::string_view text, std::size_t shownBytes);

} // namespace markup
