#pragma once

#include <string>
#include <string_view>

/// What the author of a chat line may make clickable. Colours, emotes and links that only look something up are
/// always allowed.
struct LinkRights {
    /// Links that make the reader's client send a command of the author's choice.
    bool commands = false;
    /// The bytes at the start of the line that the client wrote itself. Only they may make a name button.
    std::size_t headSize = 0;
};

/// The line with every other link turned into plain text. `colon` is the text that follows a speaker's name.
std::string filterLinks(std::string_view line, const LinkRights& rights, std::string_view colon);
