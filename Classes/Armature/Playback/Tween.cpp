/*
 * Turns the clock's position into the pose of a bone. play() prepares a blend towards the track;
 * each clock step then enters updateHandler(), which changes segment if the current one is over,
 * finds the pair of key frames around the time and writes a mix of the two into the bone's tween
 * data. m_start and m_delta hold whatever is being mixed, be it a blend or a pair of keys, so a
 * call that replaces them changes what tweenNodeTo() produces next.
 */
#include "Armature/Playback/Tween.h"

#include "Armature/Playback/TweenFunction.h"
#include "Armature/Skeleton/Armature.h"

#include <cmath>

void Tween::play(const MovementBoneData& track, const Playback& playback)
{
    ProcessBase::play(playback);
    // Compared before setMovementBoneData() overwrites m_track. A track that is played again
    // starts from its first key instead of blending from the present pose, unless it is a loop
    // with a delay.
    const bool isNewTrack = m_track != &track;
    setMovementBoneData(&track);

    FrameData& pose = m_bone.getTweenData();
    const FrameData& first = track.frames.front();
    // Set before setBetween(), which would otherwise take a differing index for a bone that
    // appears or vanishes and drop the blend.
    pose.displayIndex = first.displayIndex;
    const bool blends = playback.durationTo != 0;

    if (m_rawDuration == 0 || track.frames.size() == 1) {
        m_loopType = AnimationType::SingleFrame;
        m_pairEasing = TweenType::Linear;
        setBetween(blends ? pose : first, first);
    } else {
        m_durationTween = static_cast<int>(playback.durationTween * track.scale);
        if (playback.loop && track.delay != 0)
            blendIntoShiftedLoop();
        else
            setBetween(blends && isNewTrack ? pose : first, first);
    }
    // Writes the start of the segment at once, so the bone does not wait for the first clock step.
    tweenNodeTo(0, pose);
}

void Tween::setMovementBoneData(const MovementBoneData* track)
{
    m_track = track;
    forgetKeyFrames();
}

// Blends towards the point at which the loop will be entered, not towards the first key. With a
// delay of 0.25 that point is 0.75, the same one from which endSegment() begins the pass.
void Tween::blendIntoShiftedLoop()
{
    FrameData entry;
    tweenNodeTo(updateFrameData(1 - m_track->delay), entry);
    // Has to be read before setBetween() replaces m_delta.
    entry.usesColor = m_delta.usesColor;
    setBetween(m_bone.getTweenData(), entry);
}

void Tween::gotoAndPlay(int frameIndex)
{
    gotoFrame(frameIndex);
    forgetKeyFrames();
    if (m_loopType == AnimationType::SingleFrame)
        m_segmentLength = 0; // there is only the one pose to jump to
}

void Tween::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

void Tween::updateHandler()
{
    if (!m_track || m_track->frames.empty())
        return;
    // Comes first because it may start a new segment, and the lines below must work with that
    // segment's type and position.
    if (m_percent >= 1)
        endSegment();
    // Slows the blend towards its end: 0.5 becomes about 0.71. The clock derives m_percent from
    // m_frame again at the next step, so the easing does not build up.
    if (m_percent < 1 && isBlending())
        m_percent = std::sin(m_percent * engine::kPi / 2);

    // Has to run before m_pairEasing is tested, since it may move on to another pair.
    const float percent = isBlending() ? m_percent : updateFrameData(m_percent);
    if (m_pairEasing != TweenType::None)
        tweenNodeTo(percent, m_bone.getTweenData());
}

void Tween::endSegment()
{
    switch (m_loopType) {
    case AnimationType::SingleFrame:
    case AnimationType::Once:
        return finish();
    case AnimationType::BlendIntoOnce: {
        m_loopType = AnimationType::Once;
        // Converts the time left over from the blend into a share of the pass. A 10-frame blend
        // left at 1.2 is 2 frames over, which is 0.1 of a 20-frame pass. A pass without length
        // counts as used up and finishes at once.
        const float excess = m_durationTween > 0 ? (m_percent - 1) * m_segmentLength / m_durationTween : 1;
        return excess >= 1 ? finish() : beginPass(m_durationTween, excess);
    }
    case AnimationType::BlendIntoLoop:
        m_loopType = AnimationType::Looping;
        // The lower limit of 1 keeps a looping segment from having no length.
        return beginPass(std::max(m_durationTween, 1), m_track->delay != 0 ? 1 - m_track->delay : 0);
    case AnimationType::Looping:
        // The clock has wrapped m_frame already. Only the pair is dropped, while m_nextKey stays,
        // so the search goes on in key order.
        m_pairStart = 0;
        m_pairLength = 0;
    }
}

void Tween::beginPass(int length, float percent)
{
    m_segmentLength = length;
    m_percent = percent;
    m_frame = percent * length;
    forgetKeyFrames();
}

// A pair of length 0 contains no point in time, which forces updateFrameData() to search again,
// here from the first key.
void Tween::forgetKeyFrames()
{
    m_pairStart = 0;
    m_pairLength = 0;
    m_nextKey = 0;
}

float Tween::updateFrameData(float percent)
{
    if (percent > 1 && m_track->delay != 0)
        percent = std::fmod(percent, 1.0f);
    const float time = (m_rawDuration - 1) * percent;
    if ((time < m_pairStart || time >= m_pairStart + m_pairLength) && !seekKeyFrames(time))
        return m_percent;

    // Two keys on the same frame give a length of 0, which must not become a divisor. For a pair
    // from 5 to 10, time 7 gives 0.4.
    const float along = m_pairLength == 0 ? 0 : (time - m_pairStart) / m_pairLength;
    // The easing of the key goes before that of the movement, unless it is Linear.
    const TweenType easing = m_pairEasing != TweenType::Linear ? m_pairEasing : m_tweenEasing;
    if (easing == TweenType::None || m_passedLastKey)
        return along;
    // Not every curve has a value beyond its ends, or for every parameter.
    const float eased = TweenFunction::tweenTo(along, easing, m_start.easingParams);
    return std::isfinite(eased) ? eased : along;
}

// Relies on key frames in ascending order. Any time from the first key on then lies between two
// neighbours or behind the last key, and that is what ends the loop. The search resumes at
// m_nextKey and wraps from the last key to the first.
bool Tween::seekKeyFrames(float time)
{
    const std::vector<FrameData>& keys = m_track->frames;
    if (time < keys.front().frameId) {
        setBetween(keys.front(), keys.front());
        return false;
    }
    const bool isBehindLast = time >= keys.back().frameId;
    if (isBehindLast && m_passedLastKey) {
        setBetween(keys.back(), keys.back());
        return false;
    }
    m_passedLastKey = isBehindLast;

    // Key by key, so that none that was jumped over keeps its event back.
    for (;;) {
        const FrameData& from = keys[m_nextKey];
        m_nextKey = (m_nextKey + 1) % keys.size();
        const FrameData& to = keys[m_nextKey];
        raiseEvent(from, time);

        const bool isBetween = time >= from.frameId && time < to.frameId;
        if (isBetween || time == from.frameId || (isBehindLast && &from == &keys.back())) {
            m_pairStart = from.frameId;
            m_pairLength = to.frameId - from.frameId;
            m_pairEasing = from.tweenEasing;
            setBetween(from, to, false);
            return true;
        }
    }
}

void Tween::raiseEvent(const FrameData& key, float time)
{
    if (Armature* armature = m_bone.getArmature(); armature && !key.event.empty())
        armature->getAnimation()->queueFrameEvent(m_bone, key, static_cast<int>(time));
}

void Tween::setBetween(const FrameData& first, const FrameData& second, bool limit)
{
    // A bone that appears or vanishes stands still, in the pose in which it is seen.
    const bool appears = first.displayIndex < 0 && second.displayIndex >= 0;
    const bool vanishes = first.displayIndex >= 0 && second.displayIndex < 0;
    m_start.copy(appears ? second : first);
    m_delta.subtract(appears || vanishes ? second : first, second, limit);

    if (!first.isTween) {
        FrameData& pose = m_bone.getTweenData();
        pose.copy(first);
        // The tween data may be the start of the next blend, and tweenNodeTo() would hold that
        // blend at 0 if the flag stayed false.
        pose.isTween = true;
    }
    arriveKeyFrame(first);
}

void Tween::arriveKeyFrame(const FrameData& key)
{
    // A display that was forced stays in place across key frames.
    if (!m_bone.getDisplayManager()->getForceChangeDisplay())
        m_bone.changeDisplayWithIndex(key.displayIndex, false);
    m_bone.getTweenData().zOrder = key.zOrder;
    m_bone.updateZOrder();
    m_bone.setBlendFunc(key.blend);
    if (Armature* nested = m_bone.getChildArmature(); nested && !key.movement.empty())
        nested->getAnimation()->play(key.movement);
}

void Tween::tweenNodeTo(float percent, BaseData& node)
{
    if (!m_start.isTween)
        percent = 0;
    node.x = m_start.x + percent * m_delta.x;
    node.y = m_start.y + percent * m_delta.y;
    node.scaleX = m_start.scaleX + percent * m_delta.scaleX;
    node.scaleY = m_start.scaleY + percent * m_delta.scaleY;
    node.skewX = m_start.skewX + percent * m_delta.skewX;
    node.skewY = m_start.skewY + percent * m_delta.skewY;
    m_bone.setTransformDirty();
    if (m_delta.usesColor)
        tweenColorTo(percent, node);
}

void Tween::tweenColorTo(float percent, BaseData& node)
{
    // A curve that overshoots must not wrap a channel round.
    const auto mix = [percent](int start, int delta) {
        // From 200 with a delta of 100, a percent of 1.2 gives 320, which is held at 255.
        return static_cast<int>(std::clamp(start + percent * delta, 0.0f, 255.0f));
    };
    node.alpha = mix(m_start.alpha, m_delta.alpha);
    node.red = mix(m_start.red, m_delta.red);
    node.green = mix(m_start.green, m_delta.green);
    node.blue = mix(m_start.blue, m_delta.blue);
    m_bone.updateColor();
}
