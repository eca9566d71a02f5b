#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Shows a sector of an image, swept clockwise from twelve o'clock. Its anchor is the centre.
class ProgressTimer : public Node {
public:
    explicit ProgressTimer(Texture* texture);

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    /// Sweeps anticlockwise.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

    void draw() override;

private:
    Ref<Texture> m_texture;
    float m_percentage = 0;
    bool m_reverse = false;
};

} // namespace engine
