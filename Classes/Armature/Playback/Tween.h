#pragma once

#include "Armature/Playback/ProcessBase.h"

class Bone;

/// Plays one track into the tween data of its bone, and switches the bone's display, depth and blend at key frames.
class Tween final : public ProcessBase {
public:
    explicit Tween(Bone& bone) : m_bone(bone) {}

    /// The track has at least one key frame, and outlives its playing.
    void play(const MovementBoneData& track, const Playback& playback);
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);

    const MovementBoneData* getMovementBoneData() const { return m_track; }
    /// Goes on with another track, from the same point in time. Without one the bone stands still.
    void setMovementBoneData(const MovementBoneData* track);

private:
    void blendIntoShiftedLoop();
    void updateHandler() override;
    void endSegment();
    void beginPass(int length, float percent);
    void forgetKeyFrames();

    /// Moves to the pair of key frames around a point of the pass, and gives the eased position between the two.
    float updateFrameData(float percent);
    /// False when the time lies before the first key frame or stays behind the last, where the pose is held.
    bool seekKeyFrames(float time);
    void raiseEvent(const FrameData& key, float time);

    void setBetween(const FrameData& first, const FrameData& second, bool limit = true);
    void arriveKeyFrame(const FrameData& key);
    void tweenNodeTo(float percent, BaseData& node);
    void tweenColorTo(float percent, BaseData& node);

    Bone& m_bone;
    const MovementBoneData* m_track = nullptr;

    /// The current pair of key frames, as the first and the way from it to the second.
    FrameData m_start;
    BaseData m_delta;
    TweenType m_pairEasing = TweenType::Linear;
    int m_pairStart = 0;
    int m_pairLength = 0;
    std::size_t m_nextKey = 0;
    bool m_passedLastKey = false;
};
