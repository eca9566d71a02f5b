/*
 * Draws a bar from a left cap, a strip and a right cap, picked from a table by type. Value and
 * maximum are the state; fillWidth() turns them into a strip width at draw time, and setWidth()
 * goes the other way, from a width to a value.
 */
#include "UI/Progress/KXProgressBar.h"

#include <array>

using namespace engine;

namespace KXEngine {
namespace {

struct Look {
    const char* left;
    const char* middle;
    const char* right;
};

/// By EnumProgressBarType.
constexpr std::array<Look, 10> kLooks = {{
    {"kernal/gay-left.png", "kernal/gay-mid.png", "kernal/gay-right.png"},
    {"kernal/red-left.png", "kernal/red-mid.png", "kernal/red-right.png"},
    {"kernal/blue-left.png", "kernal/blue-mid.png", "kernal/blue-right.png"},
    {"kernal/green-left.png", "kernal/green-mid.png", "kernal/green-right.png"},
    {"kernal/black-left.png", "kernal/black-mid.png", "kernal/black-right.png"},
    {"kernal/yellow-left.png", "kernal/yellow-mid.png", "kernal/yellow-right.png"},
    {"kernal/battle_red-left.png", "kernal/battle_red-mid.png", "kernal/battle_red-right.png"},
    {"kernal/img5149.png", "kernal/img5148.png", "kernal/img5147.png"},
    {"update/1004.png", "update/1003.png", "update/1002.png"},
    {"img/3204.png", "img/3205.png", "img/3206.png"},
}};

} // namespace

const KXRuntimeClass classKXProgressBar{"KXProgressBar", sizeof(KXProgressBar), &classKXNode};

KXProgressBar* KXProgressBar::barWithType(EnumProgressBarType type)
{
    return makeWidget<KXProgressBar>([&](KXProgressBar& bar) { return bar.initWithType(type); });
}

bool KXProgressBar::initWithType(EnumProgressBarType type)
{
    // ProgressBarEx casts plain ints to this type, so both ends are checked before the table is
    // indexed: 9 is the last row, and -1 or 10 fails.
    if (type < 0 || type >= std::ssize(kLooks) || !KXNode::init())
        return false;
    const Look& look = kLooks[type];
    m_left = Picture::fromResource(look.left);
    m_middle = Picture::fromResource(look.middle);
    m_right = Picture::fromResource(look.right);
    takeFullSize();
    return m_left && m_middle && m_right;
}

void KXProgressBar::takeFullSize()
{
    // The full length whatever the value, so the node does not shrink as the bar empties.
    setContentSize({m_left.size().width + m_middle.size().width + m_right.size().width, m_left.size().height});
}

void KXProgressBar::setMaxValue(unsigned maximum)
{
    m_maximum = maximum;
    setValue(m_value);
}

void KXProgressBar::setValue(unsigned value)
{
    m_value = value;
    if (m_value != 0 && m_maximum != 0)
        takeFullSize();
}

void KXProgressBar::setWidth(unsigned width)
{
    const auto fullWidth = static_cast<std::uint64_t>(m_middle.size().width);
    // 64 bits keep maximum * width from overflowing. With a maximum of 100 and a strip 480 wide, a
    // width of 240 gives 50 and a width of 4 gives 0, as the division rounds down.
    if (width <= fullWidth && fullWidth != 0)
        setValue(static_cast<unsigned>(std::uint64_t{m_maximum} * width / fullWidth));
}

float KXProgressBar::fillWidth() const
{
    const auto fullWidth = static_cast<std::uint64_t>(m_middle.size().width);
    // Whole points, rounded down: 1 of 3 on a strip of 100 gives 33.
    return m_maximum == 0 ? 0 : static_cast<float>(m_value * fullWidth / m_maximum);
}

void KXProgressBar::draw()
{
    KXNode::draw();
    if (m_value == 0 || m_maximum == 0)
        return;
    const float cap = m_left.size().width;
    const float fill = fillWidth();
    m_left.draw({});
    Picture(m_middle.texture(), {0, 0, fill, m_middle.size().height}).draw({cap, 0});
    // The cap follows the cut: with a left cap of 5 and a fill of 240 it starts at 245.
    m_right.draw({cap + fill, 0});
}

} // namespace KXEngine
