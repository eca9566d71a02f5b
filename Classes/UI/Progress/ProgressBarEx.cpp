/*
 * Lays a bar over a track and works both by width. Their maximum stands for the full width in
 * points, so their values are points too: setWidth() sets how much of the track shows, and
 * setValue() scales its own value to that width.
 */
#include "UI/Progress/ProgressBarEx.h"

#include "App/Support/UiScale.h"

#include <algorithm>

namespace {

unsigned toPoints(unsigned designWidth)
{
    // Capped in double, as converting a number too big for unsigned is undefined. 480 at a scale
    // of 2 gives 960.
    return static_cast<unsigned>(std::min<double>(designWidth * double{uiScale().x}, UINT32_MAX));
}

} // namespace

ProgressBarEx* ProgressBarEx::newProgressBarEx(int type)
{
    return makeWidget<ProgressBarEx>([&](ProgressBarEx& bar) { return bar.init(type); });
}

ProgressBarEx* ProgressBarEx::newProgressBarEx(int type, int designWidth)
{
    ProgressBarEx* bar = newProgressBarEx(type);
    if (bar)
        bar->setWidth(std::max(designWidth, 0));
    return bar;
}

bool ProgressBarEx::init(int type)
{
    if (!KXNode::init())
        return false;
    m_type = EnumProgressBarType{type};
    setNodeContentSize(this, {kFullWidth, designHeight()});

    m_track = addBar(m_type == EnumProgressBarBattleTypeRed ? EnumProgressBarTypeGay : EnumProgressBarTypeBlack);
    if (m_track)
        m_track->setValue(m_track->getMaxValue());
    m_bar = addBar(m_type);
    // Succeeds even when a bar could not be made; the setters check for null.
    return true;
}

/// The bar's value is its width in points.
KXProgressBar* ProgressBarEx::addBar(EnumProgressBarType type)
{
    KXProgressBar* bar = KXProgressBar::barWithType(type);
    if (bar) {
        bar->setMaxValue(toPoints(kFullWidth));
        addChild(bar);
    }
    return bar;
}

float ProgressBarEx::designHeight() const
{
    return m_type == EnumProgressBarBattleTypeRed ? 6 : 14;
}

void ProgressBarEx::setWidth(unsigned designWidth)
{
    if (m_track && m_bar && designWidth != 0) {
        // m_bar keeps its old length until the next setValue().
        m_width = toPoints(designWidth);
        m_track->setValue(m_width);
    }
    setContentSize({m_width, designHeight() * uiScale().y});
}

void ProgressBarEx::setValue(unsigned value)
{
    if (!m_bar)
        return;
    // With a width of 960, 50 of 200 gives 50 * 960 / 200 = 240; a value above the maximum fills
    // the track.
    const std::uint64_t filled = std::uint64_t{std::min(value, m_maximum)} * m_width;
    m_bar->setValue(m_maximum == 0 ? 0 : static_cast<unsigned>(filled / m_maximum));
}
