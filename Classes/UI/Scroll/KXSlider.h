#pragma once

#include "KX/KXTile.h"
#include "UI/Core/KXNode.h"

namespace KXEngine {

extern const KXRuntimeClass classKXSlider;

enum class SliderType { Horizontal, Vertical };

/// A scroll bar: two caps with a middle piece between them. It only shows; it takes no touches.
class KXSlider : public KXNode {
public:
    /// False when an image is missing; the slider then draws nothing.
    bool initWithType(SliderType type);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXSlider; }

    /// The length, kept between that of the two caps and that of the screen.
    void setSize(int length);
    /// Changes the length evenly.
    void runActionToSize(int length, float seconds);
    int length() const;

    void draw() override;

private:
    bool isHorizontal() const { return m_type == SliderType::Horizontal; }
    bool hasAllPieces() const;
    void stepResize(float elapsed);

    SliderType m_type = SliderType::Vertical;
    KXTile m_startCap;
    KXTile m_middle;
    KXTile m_endCap;
    int m_lengthToLose = 0;
    float m_resizeSecondsLeft = 0;
};

} // namespace KXEngine
