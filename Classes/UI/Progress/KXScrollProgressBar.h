#pragma once

#include "UI/Widgets/KXImage.h"

namespace KXEngine {

/// A slider for a setting that lives in a file of its own, as an int in tenths. Its scale is made for a bar that is
/// 100 design units wide, where the value runs from 0 to 1.
class KXScrollProgressBar : public KXNode {
public:
    /// From resource names. The fill is an image one point wide.
    static KXScrollProgressBar* progressBarWithImage(const char* bar, const char* fill, const char* thumb);
    bool initBarWithImage(const char* bar, const char* fill, const char* thumb);

    /// Saves `value`, and moves the thumb to half of it.
    void setValue(float value, const char* file);
    /// Also saves the value.
    float getValue(const char* file);

    /// The thumb stands at -offset.x.
    void setOffset(const engine::Point& offset);
    const engine::Point& getOffset() const { return m_offset; }
    void setScrollHorizontal(bool slides) { m_slides = slides; }
    bool getScrollHorizontal() const { return m_slides; }

    /// Called with the tag when the finger lets go.
    void luaMoveEnd(int handler) { m_onMoveEnd.reset(handler); }

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override { touchesEnded(touches); }

private:
    KXImage* addImage(const char* name, engine::Point anchor);
    void slideBy(float distance);

    engine::Ref<KXImage> m_bar;
    engine::Ref<KXImage> m_fill;
    engine::Ref<KXImage> m_thumb;
    engine::Point m_offset;
    float m_value = 0;
    float m_lastTouchX = 0;
    bool m_slides = true;
    bool m_dragging = false;
    bool m_holdsThumb = false;
    engine::LuaHandler m_onMoveEnd;
};

} // namespace KXEngine
