#include "Social/Chat/LinkFilter.h"

#include "UI/Text/Markup.h"

#include <algorithm>

// The markup has no escapes, but none of its forms reaches across a colour mark. So a mark that repeats the present
// colour takes a link apart without showing itself.

namespace {

/// What follows a position, up to the next colour mark.
std::string_view restOfSegment(std::string_view line, std::size_t position)
{
    const std::string_view rest = line.substr(position);
    return rest.substr(0, rest.find('*'));
}

/// Whichever sign stands before the bracket, since that may be far from it.
bool isForbiddenLink(std::string_view fromBracket, const LinkRights& rights)
{
    const std::optional<markup::Numbers> numbers = markup::readNumbers(fromBracket);
    if (!numbers)
        return false;
    const auto isForbidden = [&rights](const stringObj& link) {
        return link.kind == stringObj::kSpeaker || (link.carriesCommand() && !rights.commands);
    };
    const std::optional<markup::Icon> icon = markup::iconFor(*numbers);
    return isForbidden(markup::linkRecord(*numbers)) || (icon && icon->record && isForbidden(*icon->record));
}

} // namespace

std::string filterLinks(std::string_view line, const LinkRights& rights, std::string_view colon)
{
    // A head has one "+". With more, the names in it are markup too.
    const bool isHeadSound = std::ranges::count(line.substr(0, rights.headSize), '+') == 1;
    const std::size_t trustedSize = isHeadSound ? rights.headSize : 0;

    std::string filtered;
    std::string_view color = "*0";
    for (std::size_t position = 0; position < line.size(); ++position) {
        const char sign = line[position];
        filtered += sign;
        if (sign == '_')
            color = "*0";
        else if (markup::startsWithColorMark(line.substr(position)))
            color = line.substr(position, color.size());
        else if (sign == '(' && isForbiddenLink(restOfSegment(line, position), rights))
            filtered += color;
        else if (sign == '+' && position >= trustedSize && restOfSegment(line, position).find(colon) != line.npos)
            filtered += color;
    }
    return filtered;
}
