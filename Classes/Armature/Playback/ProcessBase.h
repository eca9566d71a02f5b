#pragma once

#include "Armature/Data/AnimationData.h"

#include <algorithm>

/// The phase that a movement or a track is in.
enum class AnimationType : int {
    /// Blends into a single pose and ends there.
    SingleFrame = -4,
    BlendIntoOnce = -3,
    BlendIntoLoop = -2,
    Looping = 0,
    /// No loop: ends with the last frame.
    Once = 2,
};

/// How a movement is to be played, with nothing left open. Durations are frames.
struct Playback {
    int duration = 0;
    int durationTo = 0;
    int durationTween = 0;
    bool loop = false;
    TweenType easing = TweenType::Linear;
};

/// A frame clock. It runs through segments, first the blend from the previous pose and then the passes through the
/// clip, and leaves it to updateHandler() what a position in them means.
class ProcessBase {
public:
    static constexpr float kFrameInterval = 1.0f / 60;

    virtual ~ProcessBase() = default;

    /// More than a second at once is dropped, not caught up.
    virtual void update(float dt);
    virtual void pause();
    /// Does not restart what has been stopped or has ended.
    virtual void resume();
    virtual void stop();

    /// The frame of the clip that the current segment's progress stands for.
    int getCurrentFrameIndex() const;
    float getCurrentPercent() const { return m_percent; }
    void setCurrentPercent(float percent) { m_percent = percent; }
    int getRawDuration() const { return m_rawDuration; }
    void setRawDuration(int frames) { m_rawDuration = std::max(frames, 0); }
    AnimationType getLoopType() const { return m_loopType; }
    void setLoopType(AnimationType type) { m_loopType = type; }
    TweenType getTweenEasing() const { return m_tweenEasing; }
    void setTweenEasing(TweenType easing) { m_tweenEasing = easing; }

    float getProcessScale() const { return m_processScale; }
    void setProcessScale(float scale) { m_processScale = scale; }

    bool getIsPause() const { return m_paused; }
    void setIsPause(bool paused) { m_paused = paused; }
    bool getIsComplete() const { return m_complete; }
    void setIsComplete(bool complete) { m_complete = complete; }
    bool getIsPlaying() const { return m_playing; }
    void setIsPlaying(bool playing) { m_playing = playing; }

protected:
    void play(const Playback& playback);
    /// Leaves the blend and plays on from a frame of the clip.
    void gotoFrame(int frameIndex);
    /// Holds the end of the segment for good.
    void finish();
    /// Called after each step of the clock. `m_percent` is 1 or more when the step passed the end of the segment.
    virtual void updateHandler() = 0;

    bool isBlending() const { return m_loopType < AnimationType::Looping; }

    AnimationType m_loopType = AnimationType::Looping;
    TweenType m_tweenEasing = TweenType::Linear;
    /// The frames of the clip, and the frames that one pass through it takes.
    int m_rawDuration = 0;
    int m_durationTween = 0;

    int m_segmentLength = 0;
    float m_frame = 0;
    float m_percent = 0;

private:
    float m_processScale = 1;
    bool m_paused = true;
    bool m_complete = true;
    bool m_playing = false;
};
