#pragma once

#include "Engine/Scene/ProgressTimer.h"
#include "UI/Core/KXNode.h"

namespace KXEngine {

/// A cool-down ring that runs down once and removes itself. It counts frames, not time.
class KXProgressTimer : public KXNode {
public:
    static KXProgressTimer* newProgressTimer();
    bool init() override;

    /// Only the first call counts. From 100 percent, the ring loses `percentage` in every 100 * `duration` frames.
    /// The image's path is a resolved one.
    void PlayActions(const char* imagePath, float unused, float percentage, float duration);
    engine::ProgressTimer* getProgressTimer() const { return m_ring; }

    /// Called with the tag.
    void luaSetSelectorOnActionsEnd(int handler) { m_onEnd.reset(handler); }
    /// The ring removes itself whatever this says.
    void setAutoRemove(bool removes) { m_autoRemove = removes; }

    void draw() override;
    void onEnter() override;
    void onExit() override;

private:
    void update();

    engine::Ref<engine::ProgressTimer> m_ring;
    unsigned m_frames = 0;
    float m_percentagePerDuration = 0;
    float m_duration = 0;
    bool m_autoRemove = false;
    engine::LuaHandler m_onEnd;
};

} // namespace KXEngine
