/*
 * Copies display records and shortens file names.
 */
#include "Armature/Data/DisplayData.h"

void DisplayData::copy(const DisplayData& other)
{
    type = other.type;
    name = other.name;
}

std::string DisplayData::changeDisplayToTexture(std::string_view name)
{
    // Without a dot, rfind gives npos and the whole name is kept.
    return std::string(name.substr(0, name.rfind('.')));
}

void SpriteDisplayData::copy(const DisplayData& other)
{
    DisplayData::copy(other);
    if (const auto* sprite = dynamic_cast<const SpriteDisplayData*>(&other))
        skin = sprite->skin;
}
