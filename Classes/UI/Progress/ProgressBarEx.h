#pragma once

#include "UI/Progress/KXProgressBar.h"
#include "UI/Widgets/KXDragNode.h"

/// A progress bar on a track. It is one point wide until it is given a width.
class ProgressBarEx : public KXDragNode {
public:
    /// `type` is an EnumProgressBarType.
    static ProgressBarEx* newProgressBarEx(int type);
    static ProgressBarEx* newProgressBarEx(int type, int designWidth);
    using KXDragNode::init;
    bool init(int type);

    /// The images are made for up to kFullWidth. 0 keeps the present width.
    void setWidth(unsigned designWidth);
    /// Takes effect with the next value.
    void setMaxValue(unsigned maximum) { m_maximum = maximum; }
    void setValue(unsigned value);

private:
    static constexpr unsigned kFullWidth = 480;

    KXProgressBar* addBar(EnumProgressBarType type);
    float designHeight() const;

    engine::Ref<KXProgressBar> m_track;
    engine::Ref<KXProgressBar> m_bar;
    unsigned m_width = 1;
    unsigned m_maximum = kFullWidth;
    EnumProgressBarType m_type = EnumProgressBarTypeGay;
};
