#pragma once

#include "Engine/Core/Callback.h"

class Armature;
class Bone;

enum class MovementEventType : int {
    /// The blend from the previous pose is over and the clip begins.
    Start,
    /// A movement without loop has ended.
    Complete,
    /// One pass of a looping movement has ended.
    LoopComplete,
};

/// Whether the clip has been played through, with or without a loop.
constexpr bool isMovementEnd(MovementEventType type)
{
    return type != MovementEventType::Start;
}

/// The last argument is the name of the movement.
using MovementEventCallback = engine::Callback<Armature*, MovementEventType, const char*>;
/// The bone, the name of the event, the id of its key frame and the frame that is being played.
using FrameEventCallback = engine::Callback<Bone*, const char*, int, int>;
