/*
 * Drives one movement of an armature: play() settles the timing and starts the tween of each bone
 * that has a track, and update() advances the common clock, then those tweens, then delivers
 * events. Events are queued first, so that listeners run after the walk over the bones and may
 * change the list of animated ones. The queues point into the animation data, which is why
 * changing the data empties them.
 */
#include "Armature/Playback/ArmatureAnimation.h"

#include "Armature/Skeleton/Armature.h"

#include <cmath>

using namespace engine;

namespace {

/// Hands out the events from the front, one at a time, since a listener may queue or deliver more.
template <class Event, class Deliver> void drain(std::vector<Event>& queue, Deliver deliver)
{
    // The event leaves the queue before delivery, so a nested delivery from the listener cannot
    // hand it out twice. The queue is checked afresh each round, since the listener may have
    // emptied it.
    while (!queue.empty()) {
        const Event event = std::move(queue.front());
        queue.erase(queue.begin());
        deliver(event);
    }
}

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature) : m_armature(armature) {}

ArmatureAnimation::~ArmatureAnimation()
{
    ArmatureAnimation::stop();
}

void ArmatureAnimation::setAnimationData(const AnimationData* data)
{
    if (data == m_data)
        return;
    // The tweens are stopped while the old data is still held, and the movement and the queued
    // events, which point into it, are dropped before the reference to it is.
    stop();
    m_movement = nullptr;
    m_frameEvents.clear();
    m_movementEvents.clear();
    m_data = data;
}

void ArmatureAnimation::play(std::string_view name, int durationTo, int durationTween, int loop, TweenType tweenEasing)
{
    const MovementData* movement = m_data ? m_data->getMovement(name) : nullptr;
    if (!movement)
        return;
    m_movement = movement;

    // Minus one takes the movement's own length, and 0, whether given or found there, means its
    // natural duration. For a duration of 20, a value of 0 lasts 20 frames and 40 spreads the
    // movement over 40.
    if (durationTween == kFromMovement)
        durationTween = movement->durationTween;
    const Playback playback{.duration = movement->duration,
                            .durationTo = durationTo == kFromMovement ? movement->durationTo : durationTo,
                            .durationTween = durationTween == 0 ? movement->duration : durationTween,
                            .loop = loop < 0 ? movement->loop : loop != 0,
                            .easing = tweenEasing == TweenType::None ? movement->tweenEasing : tweenEasing};
    // Has to come before startTweens(), which copies the process scale to the tweens.
    setProcessScale(m_speedScale * movement->scale);
    ProcessBase::play(playback);
    startTweens(playback);
    m_armature.update(0);
}

void ArmatureAnimation::startTweens(const Playback& playback)
{
    // Bones of the previous movement leave the list without being stopped. Each is then started
    // anew, or hidden and stopped, or, if it ignores missing tracks, left with the display it has.
    // A track without frames counts as missing.
    m_animatedBones.clear();
    for (Bone* bone : m_armature.getBoneDic()) {
        const MovementBoneData* track = m_movement->getMovementBoneData(bone->getName());
        if (track && !track->frames.empty()) {
            m_animatedBones.emplace_back(bone);
            bone->getTween()->play(*track, playback);
            applyProcessScale(*bone);
        } else if (!bone->getIgnoreMovementBoneData()) {
            bone->changeDisplayWithIndex(DisplayManager::kHidden, false);
            bone->getTween()->stop();
        }
    }
}

// A nested armature follows at the same pace until it plays a movement itself, which sets its
// process scale anew.
void ArmatureAnimation::applyProcessScale(Bone& bone) const
{
    bone.getTween()->setProcessScale(getProcessScale());
    if (Armature* nested = bone.getChildArmature())
        nested->getAnimation()->setProcessScale(getProcessScale());
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int durationTween, int loop, TweenType tweenEasing)
{
    // The index only selects a name; play() then looks the movement up by it.
    if (m_data && index >= 0 && index < std::ssize(m_data->movementNames))
        play(m_data->movementNames[index], durationTo, durationTween, loop, tweenEasing);
}

void ArmatureAnimation::gotoAndPlay(int frameIndex)
{
    if (!m_movement || frameIndex < 0 || frameIndex >= m_movement->duration)
        return;
    // Posing below can run listeners that release the armature, and this object with it, before
    // the flag is put back.
    const Ref<Armature> keepAlive(&m_armature);
    // The former value is restored, rather than false, because a frame listener that jumps is
    // called with the flag already set.
    const bool wasIgnoring = std::exchange(m_ignoreFrameEvents, true);
    gotoFrame(frameIndex);
    for (Bone* bone : m_animatedBones)
        bone->getTween()->gotoAndPlay(frameIndex);
    m_armature.update(0);
    m_ignoreFrameEvents = wasIgnoring;
}

void ArmatureAnimation::gotoAndPause(int frameIndex)
{
    // Needed here as well, since gotoAndPlay() lets go of its own reference before pause() runs.
    // An index that it refuses still leads to the pause.
    const Ref<Armature> keepAlive(&m_armature);
    gotoAndPlay(frameIndex);
    pause();
}

void ArmatureAnimation::pause()
{
    for (Bone* bone : m_animatedBones)
        bone->getTween()->pause();
    ProcessBase::pause();
}

void ArmatureAnimation::resume()
{
    for (Bone* bone : m_animatedBones)
        bone->getTween()->resume();
    ProcessBase::resume();
}

void ArmatureAnimation::stop()
{
    for (Bone* bone : m_animatedBones)
        bone->getTween()->stop();
    // From here on update() leaves the tweens alone. The movement itself is kept, so
    // currentMovementName() still answers.
    m_animatedBones.clear();
    ProcessBase::stop();
}

void ArmatureAnimation::setSpeedScale(float scale)
{
    if (scale == m_speedScale)
        return;
    m_speedScale = scale;
    // The two scales multiply: 2 with a movement at 0.5 gives 1. Before the first movement the
    // speed scale stands alone.
    setProcessScale(m_movement ? scale * m_movement->scale : scale);
    // Covers bones without a track too, so that armatures nested in them change pace as well.
    for (Bone* bone : m_armature.getBoneDic())
        applyProcessScale(*bone);
}

void ArmatureAnimation::update(float dt)
{
    ProcessBase::update(dt);
    for (Bone* bone : m_animatedBones)
        bone->getTween()->update(dt);
    deliverEvents();
}

// Moves on to the next phase once the current segment is complete. Start is queued only when a
// blend ends, so a movement that begins without one reports none.
void ArmatureAnimation::updateHandler()
{
    if (m_percent < 1)
        return;
    switch (m_loopType) {
    case AnimationType::SingleFrame:
    case AnimationType::Once:
        finish();
        return queueMovementEvent(MovementEventType::Complete);
    case AnimationType::BlendIntoOnce:
        m_loopType = AnimationType::Once;
        // Frames past the end of the blend carry over: 1.5 of a segment of 4 is 2 frames too many,
        // which is 0.1 of a clip of 20.
        m_frame = (m_percent - 1) * m_segmentLength;
        m_percent = m_frame / m_durationTween;
        // When one step passes both the blend and the clip, no Start is queued.
        if (m_percent >= 1) {
            m_segmentLength = 0; // the step has passed the whole clip too: the next one ends it
            return;
        }
        m_segmentLength = m_durationTween;
        return queueMovementEvent(MovementEventType::Start);
    case AnimationType::BlendIntoLoop:
        m_loopType = AnimationType::Looping;
        // Only the fraction carries over, so 1.25 goes on at 0.25 whatever the two lengths are.
        // The new length is at least 1, never zero.
        m_percent = std::fmod(m_percent, 1.0f);
        m_segmentLength = std::max(m_durationTween, 1);
        return queueMovementEvent(MovementEventType::Start);
    case AnimationType::Looping:
        return queueMovementEvent(MovementEventType::LoopComplete);
    }
}

// Events already queued go to the listener that is set when they are delivered.
void ArmatureAnimation::setMovementEventCallFunc(Object* target, MovementEventCallback::Member selector)
{
    m_onMovementEvent = {target, selector};
}

void ArmatureAnimation::setFrameEventCallFunc(Object* target, FrameEventCallback::Member selector)
{
    m_onFrameEvent = {target, selector};
}

void ArmatureAnimation::queueFrameEvent(Bone& bone, const FrameData& key, int currentFrameIndex)
{
    // What is raised while events are ignored is dropped for good, not held back.
    if (m_onFrameEvent && !m_ignoreFrameEvents)
        m_frameEvents.push_back({&bone, &key, currentFrameIndex});
}

void ArmatureAnimation::queueMovementEvent(MovementEventType type)
{
    // The event keeps its own movement, so its name stays right after a listener has played
    // another.
    if (m_onMovementEvent && m_movement)
        m_movementEvents.push_back({type, m_movement});
}

void ArmatureAnimation::deliverEvents()
{
    if (m_frameEvents.empty() && m_movementEvents.empty())
        return;
    // A listener may set other animation data, while the names passed to it are pointers into the
    // old.
    const Ref<const AnimationData> keepNames = m_data;
    drain(m_frameEvents, [this](const FrameEvent& event) {
        // Frame events raised from within the listener are not queued; otherwise one that restarts
        // the movement on a frame with an event could keep this loop running.
        const bool wasIgnoring = std::exchange(m_ignoreFrameEvents, true);
        m_onFrameEvent(event.bone, event.key->event.c_str(), event.key->frameId, event.currentFrameIndex);
        m_ignoreFrameEvents = wasIgnoring;
    });
    // The flag is not set for these listeners, so a movement that they start can queue its frame
    // events.
    drain(m_movementEvents, [this](const MovementEvent& event) {
        m_onMovementEvent(&m_armature, event.type, event.movement->name.c_str());
    });
}
