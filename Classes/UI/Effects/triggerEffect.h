#pragma once

#include "UI/Widgets/KXDragNode.h"

namespace KXEngine {
class KXAnimation;
}

/// A frame animation over the whole UI of the running scene. Positions are in points.
class triggerEffect : public KXDragNode {
public:
    enum Tag : int { kOneShotTag = 77777, kAnimationTag = -10 };

    triggerEffect();
    ~triggerEffect() override;

    /// Plays once. When it ends, the oldest effect of this kind is removed. Null when there is no such animation.
    static triggerEffect* createShowedEffect(unsigned group, unsigned index, const engine::Point& position);
    /// Loops until it is stopped by its tag.
    static triggerEffect* createShowedEffect(unsigned group, unsigned index, int tag, const engine::Point& position);
    /// The same two, in the middle of the screen.
    static triggerEffect* createShowedEffect(unsigned group, unsigned index);
    static triggerEffect* createShowedEffect(unsigned group, unsigned index, int tag);
    static void stopShowedEffect(int tag);

    bool init() override;
    bool createEffectAni(unsigned group, unsigned index, const engine::Point& position, bool oneShot);

private:
    static triggerEffect* show(unsigned group, unsigned index, int tag, engine::Point position, bool oneShot);
    void onAniRunEnd() { stopShowedEffect(kOneShotTag); }

    engine::Ref<KXAnimation> m_oneShot;
};
