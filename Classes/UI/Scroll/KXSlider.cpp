/*
 * Draws a scroll bar from three tiles and changes its length at once or over time. setSize() is
 * the one place that limits the length and lays out the tiles, and the timed resize calls it on
 * each step. The length is not stored apart; length() reads it back from the content size along
 * the bar.
 */
#include "UI/Scroll/KXSlider.h"

#include "Engine/Scene/Director.h"
#include "UI/Core/Picture.h"
#include "UI/Scroll/ScrollRules.h"

#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

constexpr int kThickness = 10;
constexpr int kCapLength = 4;

// Builds names such as "kernal/h-slider-up.png". A piece without a texture is found later by
// hasAllPieces().
KXTile loadPiece(SliderType type, const char* piece)
{
    const std::string name = std::string(type == SliderType::Horizontal ? "kernal/h" : "kernal/v") + "-slider-" + piece;
    return KXTile(Picture::fromResource((name + ".png").c_str()).texture());
}

} // namespace

const KXRuntimeClass classKXSlider{"KXSlider", sizeof(KXSlider), &classKXNode};

bool KXSlider::initWithType(SliderType type)
{
    if (!init())
        return false;
    // Set first, because the direction decides the image names and which side counts as the
    // length.
    m_type = type;
    m_startCap = loadPiece(type, "up");
    m_middle = loadPiece(type, "mid");
    m_endCap = loadPiece(type, "down");
    setSize(length());
    return hasAllPieces();
}

bool KXSlider::hasAllPieces() const
{
    return m_startCap.getTexture() && m_middle.getTexture() && m_endCap.getTexture();
}

int KXSlider::length() const
{
    return scrolling::wholePart(isHorizontal() ? getContentSize().width : getContentSize().height);
}

void KXSlider::setSize(int length)
{
    const Size screen = director().winSize();
    const int longest = static_cast<int>(isHorizontal() ? screen.width : screen.height);
    // A length of 3 becomes 8, the room for both caps.
    length = length > longest ? longest : std::max(length, 2 * kCapLength);

    const auto along = [this](float distance) { return isHorizontal() ? Point(distance, 0) : Point(0, distance); };
    const auto bar = [this](float extent, float thickness) {
        return isHorizontal() ? Size(extent, thickness) : Size(thickness, extent);
    };
    setContentSize(bar(length, kThickness));

    const float scale = director().contentScale();
    for (KXTile* piece : {&m_startCap, &m_middle, &m_endCap})
        piece->setSize(getContentSize() * scale);
    m_middle.setPosition(along(kCapLength));
    // The middle fills what the caps leave, in scaled units: length 100 at scale 2 gives (100 - 8)
    // * 2 = 184 by 20.
    m_middle.setTextureRect({{}, bar(std::trunc((length - 2 * kCapLength) * scale), std::trunc(kThickness * scale))});
    m_endCap.setPosition(along(length * scale - kCapLength));
}

void KXSlider::runActionToSize(int target, float seconds)
{
    // Negative when the bar has to grow. A second call replaces the resize in progress.
    m_lengthToLose = length() - target;
    m_resizeSecondsLeft = seconds;
    schedule(&KXSlider::stepResize);
}

void KXSlider::stepResize(float elapsed)
{
    int step = m_lengthToLose;
    // Shares out what is left over the time left, so dropped fractions are made up later. Losing
    // 40 in 0.5 s at 0.125 s a frame takes 10 each time, and the last step takes the whole
    // remainder.
    if (elapsed < m_resizeSecondsLeft)
        step = scrolling::wholePart(m_lengthToLose * elapsed / m_resizeSecondsLeft);
    else
        unschedule(&KXSlider::stepResize);
    setSize(length() - step);
    m_lengthToLose -= step;
    m_resizeSecondsLeft -= elapsed;
}

void KXSlider::draw()
{
    if (!hasAllPieces())
        return;
    // The pieces are plain members and not child nodes, so they have to be drawn by hand.
    m_startCap.draw();
    m_middle.draw();
    m_endCap.draw();
}

} // namespace KXEngine
