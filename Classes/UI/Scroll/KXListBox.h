#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Scroll/KXScrollBox.h"

namespace KXEngine {

extern const KXRuntimeClass classKXListBox;

/// Items one below the other, of which a tap selects one. The list gives each item its index as its tag.
class KXListBox : public KXScrollBox {
public:
    static KXListBox* boxWithWidthHeight(unsigned width, unsigned height);
    bool initWithWidthHeight(unsigned width, unsigned height) override;
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXListBox; }

    /// Null items, items that have a parent and indexes out of range are ignored.
    void addItem(KXNode* item) { insertItemAtIndex(item, itemCount()); }
    void insertItemAtIndex(KXNode* item, unsigned index);
    void removeItem(KXNode* item);
    void removeItemAtIndex(unsigned index);
    void removeAllItems() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    unsigned itemCount() const { return static_cast<unsigned>(m_items.size()); }
    const std::vector<engine::Ref<KXNode>>& getItems() const { return m_items; }

    /// An index past the end means the last item. Unlike a tap, this does not report the item it unselects.
    void setSelectItem(unsigned index);
    KXNode* getSelectedItem() const { return m_selected; }

    void setDelegate(KXListBoxDelegate* delegate) { m_delegate = delegate; }
    KXListBoxDelegate* getDelegate() const { return m_delegate; }
    /// Called with (list tag, item tag, index).
    void luaSetSelectorOnItemSelected(int handler) { m_onSelected.reset(handler); }
    void luaSetSelectorOnItemUnSelected(int handler) { m_onUnselected.reset(handler); }
    /// Called with the tag, once a drag, when the list is pulled well past its end.
    void luaSetSelectorOnScrollToEnd(int handler) { m_onScrolledToEnd.reset(handler); }

    /// A list never shows its bars: scripts use these two to switch scrolling.
    void setVisibleHorizontalSlider(bool scrolls) override { setScrollHorizontal(scrolls); }
    void setVisibleVerticalSlider(bool scrolls) override { setScrollVertical(scrolls); }

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    /// A cancelled touch selects nothing.
    void touchesCancelled(engine::TouchSet& touches) override { KXScrollBox::touchesEnded(touches); }

private:
    std::optional<unsigned> indexOf(const KXNode* item) const;
    KXNode* itemAt(engine::Point point) const;
    void shiftItems(unsigned first, float rise, int tagStep);
    void fitExtent();
    void selectTapped(KXNode& item);
    void select(KXNode& item, unsigned index);

    std::vector<engine::Ref<KXNode>> m_items;
    engine::Ref<KXNode> m_selected;
    bool m_mayBeTap = false;
    bool m_endUnreported = false;
    engine::Point m_containerAtTouch;
    KXListBoxDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onSelected;
    engine::LuaHandler m_onUnselected;
    engine::LuaHandler m_onScrolledToEnd;
};

} // namespace KXEngine
