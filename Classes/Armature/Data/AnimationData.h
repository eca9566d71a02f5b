#pragma once

#include "Armature/Data/BaseData.h"
#include "Engine/Core/Object.h"
#include "Engine/Graphics/Quad.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An easing curve. Ids 1 to 30 are ten families of three: in, out and in-out. Any id not named here is SineInOut.
enum class TweenType : int {
    // clang-format off
    Custom = -1,
    Linear,
    SineIn, SineOut, SineInOut,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
    /// On a key frame: the bone holds still. As an argument of play(): the movement's own easing.
    None = 10000,
};

/// One key frame of one bone.
struct FrameData : BaseData {
    int frameId = 0;
    /// Only files without frame ids use it.
    int duration = 1;
    /// Towards the next key frame.
    TweenType tweenEasing = TweenType::Linear;
    std::vector<float> easingParams;
    /// False: the bone jumps to the next key frame.
    bool isTween = true;
    /// Negative hides the bone.
    int displayIndex = 0;
    engine::Blend blend;
    /// Raised when the frame is reached.
    std::string event;
    /// What the bone's nested armature starts to play.
    std::string movement;

    /// Takes the look of another frame, but neither its place in time nor what happens there.
    void copy(const FrameData& other);
};

/// One bone's track within a movement.
struct MovementBoneData {
    std::string name;
    /// The fraction of a looping movement by which the track is shifted.
    float delay = 0;
    float scale = 1;
    /// By ascending frame id.
    std::vector<FrameData> frames;

    void addFrameData(FrameData frame) { frames.push_back(std::move(frame)); }
    const FrameData& getFrameData(std::size_t index) const { return frames[index]; }
};

/// A named clip. Durations are frames of 1/60 s.
struct MovementData {
    std::string name;
    int duration = 0;
    /// A speed factor.
    float scale = 1;
    /// Of the blend from the previous pose into the first frame.
    int durationTo = 0;
    /// The time over which the clip is played; 0 means its duration.
    int durationTween = 0;
    bool loop = true;
    TweenType tweenEasing = TweenType::Linear;
    std::map<std::string, MovementBoneData, std::less<>> tracks;

    void addMovementBoneData(MovementBoneData track);
    const MovementBoneData* getMovementBoneData(std::string_view boneName) const;
};

/// All movements of one armature.
struct AnimationData : engine::Object {
    std::string name;
    std::map<std::string, MovementData, std::less<>> movements;
    /// In the order of adding.
    std::vector<std::string> movementNames;

    /// A second movement of a name replaces the first, and is listed again.
    void addMovement(MovementData movement);
    const MovementData* getMovement(std::string_view movementName) const;
    int getMovementCount() const { return static_cast<int>(movements.size()); }
};
