#pragma once

#include "UI/Controls/CounterText.h"
#include "UI/Widgets/KXLabel.h"

/// A label that counts seconds down by the wall clock, so that time in the background counts too.
class CountDownNode : public KXNode {
public:
    using TimeoutCallback = engine::Callback<KXNode*>;
    static constexpr int kLabelTag = 1;

    /// `format` is a TimeFormat, and the font size a design size.
    static CountDownNode* newCountDownNode(int format, int fontSize);
    using KXNode::init;
    bool init(int format, int fontSize = 12);

    /// Starts anew, and looks at the clock every `interval` seconds.
    void setTime(int seconds, float interval = 1);
    int getTime() const { return m_total; }
    int getRestTime() const { return m_remaining; }
    void showTime(int seconds);
    void setColor(const engine::Color& color);

    void setTimeoutSelector(engine::Object* target, TimeoutCallback::Member member) { m_onTimeout = {target, member}; }
    /// Both are called with 0: the first at the end, the second on every tick before it.
    void luasetSelectorOnClose(int handler) { m_luaOnTimeout.reset(handler); }
    void luasetCountDowning(int handler) { m_luaOnTick.reset(handler); }

private:
    void onCountDown();

    engine::Ref<KXLabel> m_label;
    TimeFormat m_format = TimeFormat::None;
    int m_total = 0;
    int m_remaining = 0;
    std::int64_t m_startTime = 0;
    TimeoutCallback m_onTimeout;
    engine::LuaHandler m_luaOnTimeout;
    engine::LuaHandler m_luaOnTick;
};
