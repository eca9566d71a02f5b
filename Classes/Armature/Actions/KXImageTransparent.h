#pragma once

#include "Engine/Actions/Action.h"
#include "KX/KXEngine.h"

namespace KXEngine {

class KXImage;

/// Fades an image by a fixed step every frame, starting from opaque.
class KXImageTransparent : public engine::IntervalAction {
public:
    KXImageTransparent();
    ~KXImageTransparent() override;
    /// Autoreleased.
    static KXImageTransparent* create(float duration, KXImage* image, float step);
    bool initWithDuration(float duration, KXImage* image, float step);

    void update(float fraction) override;

private:
    engine::Ref<KXImage> m_image;
    float m_step = 0;
    float m_transparency = 1;
};

} // namespace KXEngine
