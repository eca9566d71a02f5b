#pragma once

#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

namespace KXEngine {

/// A window-sized view of a large image that the player drags around, with an optional drifting decoration.
/// Images are given by resource name. Until the map image is set, there is nothing to place or add to.
class KXScrollNode : public KXNode {
public:
    static constexpr int kPanelTag = 1;

    KXScrollNode();
    /// The node takes the window's size, whatever is asked for.
    static KXScrollNode* newKXScrollNode(unsigned width, unsigned height);

    /// True when the image was added.
    bool setImageFile(const char* name);
    /// Writes back the position that keeps the window covered.
    void setMapPos(engine::Point& position);
    void setMoveMapPos(engine::Action* action);
    /// How far the map is scrolled.
    engine::Point getCurNodePoint() const;

    void addNode(KXNode* node);
    KXNode* getNodeByTag(int tag) const;

    /// Three copies of the image, which drift to the left by one step every `interval` seconds.
    void setscrollImage(const char* name, float interval);
    /// Places the first copy.
    void setscroll_ImagePosition(const engine::Point& position);
    void setScrollStatus(bool drifting);

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override { touches.clear(); }

private:
    engine::Point clampToWindow(engine::Point position) const;
    void driftDecoration();

    engine::Ref<KXDragNode> m_panel;
    std::vector<engine::Ref<KXImage>> m_decoration;
    float m_driftInterval = 0;
    engine::Point m_lastTouch;
};

} // namespace KXEngine
