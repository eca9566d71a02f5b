/*
 * Files clips, and the bone tracks within them, in maps keyed by name. Lookups give null for an
 * unknown name and otherwise a pointer into the map. Adding under an existing name overwrites that
 * entry in place, so a pointer obtained earlier then sees the new data.
 */
#include "Armature/Data/AnimationData.h"

void FrameData::copy(const FrameData& other)
{
    BaseData::operator=(other);
    duration = other.duration;
    tweenEasing = other.tweenEasing;
    easingParams = other.easingParams;
    isTween = other.isTween;
    displayIndex = other.displayIndex;
    blend = other.blend;
}

void MovementData::addMovementBoneData(MovementBoneData track)
{
    // The slot is found first, because the move takes the name away from `track`.
    MovementBoneData& slot = tracks[track.name];
    slot = std::move(track);
}

const MovementBoneData* MovementData::getMovementBoneData(std::string_view boneName) const
{
    const auto found = tracks.find(boneName);
    return found == tracks.end() ? nullptr : &found->second;
}

void AnimationData::addMovement(MovementData movement)
{
    // The name is copied into the list before the movement is moved from, and that copy then
    // serves as the key.
    movementNames.push_back(movement.name);
    movements[movementNames.back()] = std::move(movement);
}

const MovementData* AnimationData::getMovement(std::string_view movementName) const
{
    const auto found = movements.find(movementName);
    return found == movements.end() ? nullptr : &found->second;
}
