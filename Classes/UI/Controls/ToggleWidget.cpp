/*
 * Holds the pictures, layout and tap handling of a toggle. A press noted in touchesBegan must
 * outlast any scrolling and end inside the widget before onSelect receives the opposite of
 * m_selected; storing the new state is left to onSelect. Setters that replace a picture or the
 * text also recompute the size.
 */
#include "UI/Controls/ToggleWidget.h"

#include "UI/Scroll/ScrollRules.h"

using namespace engine;

namespace KXEngine {
namespace {

/// How far the scroll box around a pressed widget may move before the press is void.
constexpr float kScrollTolerance = 15;

} // namespace

bool ToggleWidget::init()
{
    if (!KXNode::init())
        return false;
    setTouchEnabled(true);
    setImages(kOffImage, kOnImage);
    return true;
}

void ToggleWidget::setImages(const char* backgroundName, const char* selectedName)
{
    m_background = Picture::fromResource(backgroundName);
    m_mark = Picture::fromResource(selectedName);
    setContentSizeEx();
}

void ToggleWidget::setBackgroundImage(const char* path)
{
    m_background = Picture::fromFile(path);
    setContentSizeEx();
}

void ToggleWidget::setSelectedImage(const char* path)
{
    m_mark = Picture::fromFile(path);
    setContentSizeEx();
}

void ToggleWidget::replaceDescription(const char* text, float fontSize, Color color)
{
    m_description = text;
    m_caption = Picture::fromText(text, fontSize);
    m_tint = textTint(color);
    setContentSizeEx();
}

void ToggleWidget::setContentSizeEx()
{
    // Only the box sets the height. A 40 x 30 box with a 60 x 20 caption gives 100 x 30, and
    // drawDescription puts the caption at (40, 5).
    KXNode::setContentSize({m_background.size().width + m_caption.size().width, m_background.size().height});
}

void ToggleWidget::drawDescription() const
{
    m_caption.draw({m_background.size().width, (getContentSize().height - m_caption.size().height) / 2}, m_tint);
}

void ToggleWidget::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    m_pressed = touch && isShown() && !isClippedAway(*touch) && containsTouch(*touch);
    m_clipOriginAtPress = getClipRect().origin;
}

void ToggleWidget::touchesMoved(TouchSet&)
{
    if (scrolling::exceeds(getClipRect().origin - m_clipOriginAtPress, kScrollTolerance))
        m_pressed = false;
}

void ToggleWidget::touchesEnded(TouchSet& touches)
{
    const Touch* touch = touches.any();
    // The exchange comes first so that a release clears the press even when it ends outside.
    if (!std::exchange(m_pressed, false) || !touch || !containsTouch(*touch))
        return;
    touches.clear();
    onSelect(!m_selected);
}

} // namespace KXEngine
