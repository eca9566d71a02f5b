/*
 * Holds a skeleton's bones in a list that is searched by name from the front, with null for an
 * unknown name.
 */
#include "Armature/Data/ArmatureData.h"

#include <algorithm>

void ArmatureData::addBoneData(const BoneData* bone)
{
    // A replaced bone does not keep its position, as the new one goes to the end.
    std::erase_if(bones, [&](const BoneData* known) { return known->name == bone->name; });
    bones.emplace_back(bone);
}

const BoneData* ArmatureData::getBoneData(std::string_view boneName) const
{
    const auto found = std::ranges::find_if(bones, [&](const BoneData* bone) { return bone->name == boneName; });
    return found == bones.end() ? nullptr : found->get();
}
