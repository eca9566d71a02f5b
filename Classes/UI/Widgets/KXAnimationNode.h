#pragma once

#include "UI/Core/KXNode.h"

namespace KXEngine {

class KXAnimation;

extern const KXRuntimeClass classKXAnimationNode;

/// Plays a frame animation among widgets, above an optional back layer and foot layer.
class KXAnimationNode : public KXNode {
public:
    KXAnimationNode();
    ~KXAnimationNode() override;

    static KXAnimationNode* node();
    static KXAnimationNode* nodeWithAnimation(KXAnimation* animation);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXAnimationNode; }

    /// The node takes the animation's size. Null clears a layer.
    void setAnimation(KXAnimation* animation);
    void setFootAnimation(KXAnimation* animation);
    void setBackAnimation(KXAnimation* animation);
    KXAnimation* getAnimation() const { return m_main; }
    KXAnimation* getFootAnimation() const { return m_foot; }
    KXAnimation* getBackAnimation() const { return m_back; }

    /// Called with the tag when the present main animation completes. Without one, the handler is dropped.
    void setLuaSelectorAniOnComplete(int handler);

    /// Ignored: the size is the main animation's.
    void setContentSize(const engine::Size&) override {}
    void draw() override;

private:
    void replaceLayer(engine::Ref<KXAnimation>& layer, KXAnimation* animation);
    void setSideLayer(engine::Ref<KXAnimation>& layer, KXAnimation* animation);
    void stopListening();
    void onAnimationComplete();

    engine::Ref<KXAnimation> m_main;
    engine::Ref<KXAnimation> m_foot;
    engine::Ref<KXAnimation> m_back;
    bool m_listening = false;
    engine::LuaHandler m_onComplete;
};

} // namespace KXEngine
