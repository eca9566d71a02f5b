#pragma once

#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"

namespace KXEngine {

extern const KXRuntimeClass classKXProgressBar;

enum EnumProgressBarType : int {
    EnumProgressBarTypeGay = 0,
    EnumProgressBarTypeRed = 1,
    EnumProgressBarTypeBlue = 2,
    EnumProgressBarTypeGreen = 3,
    EnumProgressBarTypeBlack = 4,
    EnumProgressBarTypeYellow = 5,
    EnumProgressBarBattleTypeRed = 6,
    EnumProgressBarLoadingMap = 7,
    EnumProgressBarTypeUpdate = 8,
    EnumProgressBarTypeOrnate = 9,
};

/// Two caps around a strip that is cut, never stretched, to value / maximum of its image's width.
/// Nothing shows while either is 0, and a value above the maximum overshoots.
class KXProgressBar : public KXNode {
public:
    /// Null for an unknown type or a missing image.
    static KXProgressBar* barWithType(EnumProgressBarType type);
    bool initWithType(EnumProgressBarType type);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXProgressBar; }

    unsigned getMaxValue() const { return m_maximum; }
    void setMaxValue(unsigned maximum);
    unsigned getValue() const { return m_value; }
    void setValue(unsigned value);
    /// Sets the value that makes the strip this wide, unless that is wider than its image.
    void setWidth(unsigned width);

    /// The width of the strip as it is shown.
    float fillWidth() const;

    void draw() override;

private:
    void takeFullSize();

    unsigned m_maximum = 0;
    unsigned m_value = 0;
    Picture m_left;
    Picture m_middle;
    Picture m_right;
};

} // namespace KXEngine
