#include "Armature/Lookface/ZrLookfaceParser.h"

#include "KX/KXAnimationFactory.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kBattleFps = 24;

/// The actions that share a group, which is numbered after the first of them.
using ActionGroups = std::vector<std::vector<dirAction>>;

/// The look face followed by the code, which takes two digits or, from 100 on, three.
unsigned appendCode(unsigned lookface, dirAction code)
{
    return lookface * (code < 100 ? 100 : 1000) + static_cast<unsigned>(code);
}

dirAction groupCodeOf(unsigned lookface, dirAction action)
{
    static const ActionGroups kOfMostUnits{{11, 16, 21}, {106}, {111}};
    static const ActionGroups kOfRichUnits{
        {1, 6, 41, 46}, {11, 16, 21, 36}, {26, 51, 56, 86, 91, 96, 131, 136}, {61, 126}, {106, 111, 116, 121}};

    // These two have far more actions than the others.
    const bool isRich = lookface == 1300 || lookface == 1400;
    for (const auto& group : isRich ? kOfRichUnits : kOfMostUnits) {
        if (std::ranges::count(group, action) > 0)
            return group.front();
    }
    return isRich ? 0 : 1;
}

} // namespace

KXAnimation* ZrLookfaceParser::getAnimationByIndex(unsigned group, unsigned index, EnumFrameAnchor anchor)
{
    return KXAnimationFactory::getSingleton()->generateAnimationFormPlist(group, index, anchor);
}

ZrLookfaceParser::AnimationId ZrLookfaceParser::battleAnimationId(unsigned lookface, int direction, dirAction action)
{
    return {.group = appendCode(lookface, groupCodeOf(lookface, action)),
            .index = appendCode(lookface, action) + static_cast<unsigned>(alterDir(direction))};
}

KXAnimation* ZrLookfaceParser::getAnimationByLookfaceAndIndex(unsigned lookface, int direction, dirAction action)
{
    const AnimationId id = battleAnimationId(lookface, direction, action);
    KXAnimation* animation = getAnimationByIndex(id.group, id.index);
    if (animation) {
        animation->setFps(kBattleFps);
        animation->setTransMirror(isMirroredDirection(direction));
    }
    return animation;
}
