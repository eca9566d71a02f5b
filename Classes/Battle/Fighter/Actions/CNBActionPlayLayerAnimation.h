#pragma once

#include "Armature/Lookface/NBAnimation.h"
#include "Armature/Role/KXRole.h"
#include "Battle/Fighter/Actions/CNBActionInterval.h"

#include <vector>

/// Shows layered frame animations in place of the unit's own, which come back when the action is dropped.
class CNBActionPlayLayerAnimation : public CNBActionInterval {
public:
    using FrameCallback = engine::Callback<>;

    CNBActionPlayLayerAnimation() : CNBActionInterval(Type::PlayLayerAnimation) {}

    static engine::Ref<CNBActionPlayLayerAnimation> create(LayerAnimations layers, bool loop, float fps);

    void initWithAnimations(LayerAnimations layers, bool loop, float fps);
    /// Calls the member whenever the unit has reached another frame.
    void selectframeCall(Object* target, FrameCallback::Member member);
    /// A looping one is never done.
    bool isLooping() const { return m_loop; }

    void startWithTarget(CFighter* unit) override;
    void stop() override;
    bool isDone() override;

private:
    /// What the unit showed before.
    struct Display {
        std::vector<KXRole::DisplayLayer> layers;
        bool usesGroup = false;
        float fps = 0;
        Object* beginTarget = nullptr;
        KXRole::RoleCallback::Member onBegin;
        Object* endTarget = nullptr;
        KXRole::RoleCallback::Member onEnd;
    };

    void onPlayAnimationCompleted();

    LayerAnimations m_layers;
    bool m_loop = false;
    float m_fps = KXRole::kDefaultDisplayFps;
    bool m_done = false;
    Display m_before;
    FrameCallback m_onFrame;
    int m_lastFrame = 0;
};
