#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Scroll/KXScrollBox.h"

namespace KXEngine {

extern const KXRuntimeClass classKXPageScrollBox;

/// A scroll box that comes to rest on whole pages. Each child is a page; the caller places them and sets the extent.
class KXPageScrollBox : public KXScrollBox {
public:
    static KXPageScrollBox* boxWithWidthHeight(unsigned width, unsigned height);
    bool initWithWidthHeight(unsigned width, unsigned height) override;
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXPageScrollBox; }

    void setPageSize(const engine::Size& size) { m_pageSize = size; }
    const engine::Size& getPageSize() const { return m_pageSize; }
    /// The page that fills most of the viewport, counted sideways unless horizontal scrolling is off.
    int getPageIndex() const;
    int getPageCount() const { return static_cast<int>(getChildren().size()); }

    /// Whether the user has yet to turn to a page, so that scripts can fill pages when they are first needed.
    bool isPageFirstTimeSelected(unsigned page) const { return page >= m_unseen.size() || m_unseen[page]; }
    void setPageIndexSelected(unsigned page, bool firstTime);
    void canclePageSelectedFlag(unsigned page) { setPageIndexSelected(page, true); }

    /// The delegate is told, once, when that page is reached or is dragged towards from the one before.
    void addNoticeIndex(int page);

    void setDelegate(KXPageScrollBoxDelegate* delegate) { m_delegate = delegate; }
    KXPageScrollBoxDelegate* getDelegate() const { return m_delegate; }
    /// Called with the tag.
    void luaSetSelectorOnScrollToPrevious(int handler) { m_onPrevious.reset(handler); }
    void luaSetSelectorOnScrollToNext(int handler) { m_onNext.reset(handler); }

    using KXScrollBox::setOffset;
    void setOffset(const engine::Point& offset) override;
    void setCurOffset(const engine::Point& offset) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup = true) override;

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;

protected:
    void addWidget(KXNode& child, int z, int tag) override;

private:
    int pageAt(engine::Point position) const;
    void giveNotice(int page);
    void reportTurn(engine::Point target);

    engine::Size m_pageSize;
    engine::Point m_touchStart;
    engine::Point m_offsetAtTouch;
    std::vector<bool> m_unseen;
    std::vector<int> m_noticePages;
    KXPageScrollBoxDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onPrevious;
    engine::LuaHandler m_onNext;
};

} // namespace KXEngine
