/*
 * Works out the remaining time from the start time on each tick instead of counting ticks, so a
 * late tick costs no accuracy. setTime notes the start and schedules onCountDown, which updates
 * the text and calls the tick handler or, at zero, stops the timer and calls both timeout
 * handlers. init has to come first, as it makes the label.
 */
#include "UI/Controls/CountDownNode.h"

#include "App/Support/UiScale.h"
#include "Engine/Core/Clock.h"

#include <algorithm>

using namespace engine;

CountDownNode* CountDownNode::newCountDownNode(int format, int fontSize)
{
    return makeWidget<CountDownNode>([&](CountDownNode& node) { return node.init(format, fontSize); });
}

bool CountDownNode::init(int format, int fontSize)
{
    if (!KXNode::init())
        return false;
    m_format = TimeFormat{format};
    m_label = KXLabel::labelWithStringFont(" ", kGameFont, gFontSizeMake(fontSize));
    setContentSize(m_label->getContentSize());
    addChild(m_label, 0, kLabelTag);
    return true;
}

void CountDownNode::setTime(int seconds, float interval)
{
    m_total = seconds;
    m_remaining = seconds;
    m_startTime = gameClock::wallSeconds();
    schedule(&CountDownNode::onCountDown, interval);
    showTime(seconds);
}

void CountDownNode::showTime(int seconds)
{
    const std::optional<std::string> text = formatTime(seconds, m_format);
    if (!text)
        return;
    m_label->setText(text->c_str());
    m_label->setPosition({0, 0});
    setContentSize(m_label->getContentSize());
}

void CountDownNode::setColor(const Color& color)
{
    m_label->setColor(color);
}

void CountDownNode::onCountDown()
{
    // With 60 seconds set at clock 1000, a tick at 1045 leaves 15, and one at 1075 gives -15,
    // which is raised to 0.
    const std::int64_t left = m_total - (gameClock::wallSeconds() - m_startTime);
    m_remaining = static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
    showTime(m_remaining);
    if (m_remaining > 0) {
        m_luaOnTick.call(0);
        return;
    }

    const Ref<CountDownNode> keepAlive(this);
    // Stopped before the callbacks, so that one of them may start a new countdown with setTime.
    unschedule(&CountDownNode::onCountDown);
    m_onTimeout(this);
    m_luaOnTimeout.call(0);
}
