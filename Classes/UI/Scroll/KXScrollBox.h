#pragma once

#include "UI/Core/KXNode.h"
#include "UI/Scroll/KXSlider.h"

namespace KXEngine {

extern const KXRuntimeClass classKXScrollBox;

/// A viewport onto content that can be dragged, glides on, and springs back from beyond its edges.
///
/// Children go into an inner container. The offset grows towards the right and downwards, and the container stands at
/// (-offset.x, offset.y). As a node the box has the viewport's size; setContentSize() and getContentSize() of this
/// class mean the scrollable extent.
class KXScrollBox : public KXNode {
public:
    static constexpr float kSettleSeconds = 0.3f;

    KXScrollBox();

    static KXScrollBox* boxWithWidthHeight(unsigned width, unsigned height);
    /// Called again, it resizes the box and puts it back at the origin.
    virtual bool initWithWidthHeight(unsigned width, unsigned height);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXScrollBox; }

    unsigned getWidth() const { return m_width; }
    unsigned getHeight() const { return m_height; }
    engine::Size viewportSize() const { return {m_width, m_height}; }
    void setContentSize(const engine::Size& size) override;
    const engine::Size& getContentSize() const { return m_extent; }

    /// Clamps the offset and moves there in kSettleSeconds.
    virtual void setOffset(const engine::Point& offset);
    /// Clamps the offset and jumps there.
    virtual void setCurOffset(const engine::Point& offset);
    /// Does not clamp.
    void setOffset(const engine::Point& offset, bool animated);
    /// Stores the clamped offset without moving anything.
    void relocateOffset(const engine::Point& offset);
    const engine::Point& getOffset() const { return m_offset; }

    void setScrollHorizontal(bool scrolls) { m_scrollsHorizontally = scrolls; }
    bool getScrollHorizontal() const { return m_scrollsHorizontally; }
    void setScrollVertical(bool scrolls) { m_scrollsVertically = scrolls; }
    bool getScrollVertical() const { return m_scrollsVertically; }
    /// Whether a drag stops at the left and right edges, and does not overshoot.
    void setScrollHorizontalEnd(bool stops) { m_stopsAtHorizontalEnds = stops; }
    /// Whether the moves and the release of a drag are kept from widgets below.
    void setEatTouch(bool eats) { m_eatsTouches = eats; }
    /// While on, every frame shows the children that reach into the viewport and hides the others.
    void setIncreaseRender(bool culls) { m_cullsChildren = culls; }
    bool getIncreaseRender() const { return m_cullsChildren; }

    virtual void setVisibleHorizontalSlider(bool visible) { m_horizontalSlider->setVisible(visible); }
    bool getVisibleHorizontalSlider() const { return m_horizontalSlider->isVisible(); }
    virtual void setVisibleVerticalSlider(bool visible) { m_verticalSlider->setVisible(visible); }
    bool getVisibleVerticalSlider() const { return m_verticalSlider->isVisible(); }

    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    /// The extent shrinks to the viewport again.
    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    KXNode* getChildByTag(int tag) override { return m_container->getChildByTag(tag); }
    const std::vector<engine::Ref<engine::Node>>& getChildren() const override { return m_container->children(); }

    void visit() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override { touchesEnded(touches); }

protected:
    void addWidget(KXNode& child, int z, int tag) override;

    KXNode& container() const { return *m_container; }
    bool isDragging() const { return m_dragging; }
    void stopDragging() { m_dragging = false; }
    /// Where the finger was last seen, in the box's space.
    engine::Point lastTouchPoint() const { return m_lastTouch; }

private:
    engine::Point maxOffset() const;
    void deaccelerateScrolling();
    void placeContainer();
    void placeSliders(bool animated);
    void cullChildren();

    unsigned m_width = 0;
    unsigned m_height = 0;
    engine::Size m_extent;
    engine::Point m_offset;
    engine::Point m_lastTouch;
    /// The last move of the finger, and then the step of the glide.
    engine::Point m_velocity;

    bool m_scrollsHorizontally = true;
    bool m_scrollsVertically = true;
    bool m_stopsAtHorizontalEnds = false;
    bool m_eatsTouches = true;
    bool m_cullsChildren = true;
    bool m_dragging = false;

    const engine::Ref<KXNode> m_container;
    const engine::Ref<KXSlider> m_horizontalSlider;
    const engine::Ref<KXSlider> m_verticalSlider;
};

} // namespace KXEngine
