#pragma once

#include "UI/Text/KXTextBox.h"

namespace KXEngine {

extern const KXRuntimeClass classKXScrollTip;

/// A line of text that slides out to the left once it is in the scene, and then removes itself.
class KXScrollTip : public KXTextBox {
public:
    using EndCallback = engine::Callback<KXNode*>;

    static KXScrollTip* boxWithWidthHeightFont(unsigned width, unsigned height, const char* font, float size);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXScrollTip; }

    /// The seconds that one pass takes.
    void setCost(float seconds) { m_secondsPerPass = seconds; }
    /// Only the first pass moves the text; the others delay the end.
    void setRepeatTimes(unsigned char passes) { m_passesLeft = passes; }
    void setSelectorOnScrollEnd(engine::Object* target, EndCallback::Member member) { m_onEnd = {target, member}; }

    void onEnter() override;

private:
    void runScrollAction();
    void repeatUntilAction();

    unsigned char m_passesLeft = 1;
    float m_secondsPerPass = 2;
    EndCallback m_onEnd;
};

} // namespace KXEngine
