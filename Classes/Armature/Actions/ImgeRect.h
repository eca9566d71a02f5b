#pragma once

#include "Engine/Actions/Action.h"
#include "KX/KXEngine.h"

namespace KXEngine {
class KXImage;
}

/// Wipes an image away by showing less and less of its picture. It goes by frames, not by time: the picture is gone
/// after 30 updates for each second of the duration.
class ImgeRect : public engine::IntervalAction {
public:
    enum class Mode : int { Vertical, Horizontal, Both };

    ImgeRect();
    ~ImgeRect() override;
    /// The caller owns the one reference. `mode` is a Mode; any other number leaves the picture whole.
    static ImgeRect* create(float duration, KXImage* image, float mode = 0);
    bool initWithDuration(float duration, KXImage* image, float mode);

    void update(float fraction) override;

private:
    /// The wipe along one axis.
    struct Edge {
        float full = 0;
        float step = 0;
        float offset = 0;

        void advance();
        int remaining() const { return static_cast<int>(full - offset); }
    };

    engine::Ref<KXImage> m_image;
    Edge m_horizontal;
    Edge m_vertical;
};
