/*
 * Advances a position through the current segment. play() and gotoFrame() set up the segment,
 * update() turns elapsed time into m_frame and m_percent, and updateHandler() in the derived class
 * then decides what the position means. resume() alone does not wake a stopped clock; play() and
 * gotoFrame() do, because they also clear m_complete.
 */
#include "Armature/Playback/ProcessBase.h"

#include <cmath>

void ProcessBase::play(const Playback& playback)
{
    m_complete = false;
    ProcessBase::resume();
    setRawDuration(playback.duration);
    m_durationTween = playback.durationTween;
    m_tweenEasing = playback.easing;
    m_segmentLength = playback.durationTo;
    m_frame = 0;
    if (m_rawDuration == 0)
        m_loopType = AnimationType::SingleFrame;
    else
        m_loopType = playback.loop ? AnimationType::BlendIntoLoop : AnimationType::BlendIntoOnce;
}

void ProcessBase::gotoFrame(int frameIndex)
{
    m_complete = false;
    ProcessBase::resume();
    if (m_loopType == AnimationType::BlendIntoOnce)
        m_loopType = AnimationType::Once;
    else if (m_loopType == AnimationType::BlendIntoLoop)
        m_loopType = AnimationType::Looping;
    m_segmentLength = m_durationTween;
    // With 11 frames, frame 5 gives 5 / 10 = 0.5. A clip of one frame has no range to divide by
    // and starts at 0.
    m_percent = m_rawDuration > 1 ? static_cast<float>(frameIndex) / (m_rawDuration - 1) : 0;
    m_frame = m_segmentLength * m_percent;
}

void ProcessBase::update(float dt)
{
    constexpr float kLongestStep = 1;
    if (m_complete || m_paused || dt > kLongestStep)
        return;
    // An empty clip ends only when time passes, so that its end is never reported from inside play().
    if (m_rawDuration == 0 && dt <= 0)
        return;

    if (m_segmentLength <= 0) {
        m_percent = 1;
        m_frame = 0;
    } else {
        m_frame += m_processScale * (dt / kFrameInterval);
        m_percent = m_frame / m_segmentLength;
        // m_percent is taken before the wrap, so updateHandler() still sees 1 or more while the
        // excess is kept: frame 10.5 of 10 gives 1.05 and goes on from 0.5.
        if (m_frame >= m_segmentLength)
            m_frame = std::fmod(m_frame, static_cast<float>(m_segmentLength));
    }
    updateHandler();
}

void ProcessBase::pause()
{
    m_paused = true;
    m_playing = false;
}

void ProcessBase::resume()
{
    m_paused = false;
    m_playing = true;
}

void ProcessBase::stop()
{
    m_complete = true;
    m_playing = false;
}

void ProcessBase::finish()
{
    m_percent = 1;
    ProcessBase::stop();
}

int ProcessBase::getCurrentFrameIndex() const
{
    return m_rawDuration > 0 ? static_cast<int>((m_rawDuration - 1) * m_percent) : 0;
}
