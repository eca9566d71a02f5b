#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "Armature/Playback/ProcessBase.h"
#include "Engine/Core/Ref.h"

/// Plays one movement of an armature at a time.
///
/// Events are delivered once all bones of a frame are posed, frame events first. A listener may play, stop or drop
/// the armature.
class ArmatureAnimation final : public ProcessBase {
public:
    /// For the numbers that play() takes: use the movement's own value.
    static constexpr int kFromMovement = -1;

    explicit ArmatureAnimation(Armature& armature);
    ~ArmatureAnimation() override;

    const AnimationData* getAnimationData() const { return m_data; }
    /// Stops the current movement.
    void setAnimationData(const AnimationData* data);
    int getMovementCount() const { return m_data ? m_data->getMovementCount() : 0; }
    /// Of the movement played last; empty before the first.
    std::string_view currentMovementName() const { return m_movement ? m_movement->name : std::string_view(); }

    /// Shows the first pose at once. An unknown name or index changes nothing.
    void play(std::string_view name, int durationTo = kFromMovement, int durationTween = kFromMovement,
              int loop = kFromMovement, TweenType tweenEasing = TweenType::None);
    void playWithIndex(int index, int durationTo = kFromMovement, int durationTween = kFromMovement,
                       int loop = kFromMovement, TweenType tweenEasing = TweenType::None);
    template <class... Options> void playByIndex(int index, Options... options) { playWithIndex(index, options...); }
    /// Jumps within the current movement, without raising the frame events on the way.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);

    void update(float dt) override;
    void pause() override;
    void resume() override;
    void stop() override;

    float getSpeedScale() const { return m_speedScale; }
    void setSpeedScale(float scale);
    float getAnimationScale() const { return getSpeedScale(); }
    void setAnimationScale(float scale) { setSpeedScale(scale); }
    /// Ignored: a frame always lasts kFrameInterval.
    void setAnimationInternal(float /*seconds*/) {}

    engine::Object* getUserObject() const { return m_userObject; }
    void setUserObject(engine::Object* object) { m_userObject = object; }

    void setMovementEventCallFunc(engine::Object* target, MovementEventCallback::Member selector);
    void setFrameEventCallFunc(engine::Object* target, FrameEventCallback::Member selector);

    /// For the tweens. `key` belongs to the animation data.
    void queueFrameEvent(Bone& bone, const FrameData& key, int currentFrameIndex);

private:
    struct FrameEvent {
        engine::Ref<Bone> bone;
        const FrameData* key;
        int currentFrameIndex;
    };

    struct MovementEvent {
        MovementEventType type;
        const MovementData* movement;
    };

    void startTweens(const Playback& playback);
    void applyProcessScale(Bone& bone) const;
    void updateHandler() override;
    void queueMovementEvent(MovementEventType type);
    void deliverEvents();

    Armature& m_armature;
    engine::Ref<const AnimationData> m_data;
    const MovementData* m_movement = nullptr;
    /// Those that have a track in the current movement.
    std::vector<engine::Ref<Bone>> m_animatedBones;
    float m_speedScale = 1;
    engine::Ref<engine::Object> m_userObject;

    MovementEventCallback m_onMovementEvent;
    FrameEventCallback m_onFrameEvent;
    std::vector<FrameEvent> m_frameEvents;
    std::vector<MovementEvent> m_movementEvents;
    bool m_ignoreFrameEvents = false;
};
