/*
 * Turns the free scrolling of the base box into page turning. A drag moves the content as in the
 * base class, but the release picks a whole page, moves there and reports a turn to the next or
 * previous page. Alongside, it keeps one flag per page for "not yet turned to" and a list of pages
 * whose approach the delegate wants to hear of once.
 */
#include "UI/Scroll/KXPageScrollBox.h"

#include "UI/Scroll/ScrollRules.h"

#include <algorithm>

using namespace engine;
using scrolling::Direction;

namespace KXEngine {

const KXRuntimeClass classKXPageScrollBox{"KXPageScrollBox", sizeof(KXPageScrollBox), &classKXScrollBox};

KXPageScrollBox* KXPageScrollBox::boxWithWidthHeight(unsigned width, unsigned height)
{
    return makeWidget<KXPageScrollBox>([&](KXPageScrollBox& box) { return box.initWithWidthHeight(width, height); });
}

bool KXPageScrollBox::initWithWidthHeight(unsigned width, unsigned height)
{
    // A page starts out as large as the viewport; a size from setPageSize() is replaced when this
    // runs again.
    m_pageSize = {width, height};
    return KXScrollBox::initWithWidthHeight(width, height);
}

// Pages

int KXPageScrollBox::getPageIndex() const
{
    return getScrollHorizontal() ? scrolling::nearestPage(getOffset().x, m_pageSize.width)
                                 : scrolling::nearestPage(getOffset().y, m_pageSize.height);
}

// Maps a child's position to its page number: x = 640 with pages 320 wide gives 2. An empty page
// size gives 0 instead of a division by zero.
int KXPageScrollBox::pageAt(Point position) const
{
    const float pageSize = getScrollHorizontal() ? m_pageSize.width : m_pageSize.height;
    return pageSize > 0 ? scrolling::wholePart((getScrollHorizontal() ? position.x : position.y) / pageSize) : 0;
}

void KXPageScrollBox::setPageIndexSelected(unsigned page, bool firstTime)
{
    if (page < m_unseen.size())
        m_unseen[page] = firstTime;
}

void KXPageScrollBox::addWidget(KXNode& child, int z, int tag)
{
    KXScrollBox::addWidget(child, z, tag);
    // Capacity doubles from 2 to 4 to 8, with new entries unseen, so there is a flag for at least
    // each child.
    while (m_unseen.size() < getChildren().size())
        m_unseen.resize(std::max<std::size_t>(2, m_unseen.size() * 2), true);
    // The first page is on show without any turn, so it counts as seen at once.
    if (getPageCount() == 1)
        setPageIndexSelected(0, false);
}

void KXPageScrollBox::removeChild(Node* child, bool cleanup)
{
    if (!child || child->getParent() != &container())
        return;
    // The position must be read before the base class lets go of the child. Erasing the flag moves
    // those of later pages down by one.
    const int page = pageAt(child->getPosition());
    if (page >= 0 && page < std::ssize(m_unseen))
        m_unseen.erase(m_unseen.begin() + page);
    KXScrollBox::removeChild(child, cleanup);
}

void KXPageScrollBox::removeAllChildrenWithCleanup(bool cleanup)
{
    // The base class resets the extent, which runs the overridden setCurOffset() and can therefore
    // give a notice from here.
    KXScrollBox::removeAllChildrenWithCleanup(cleanup);
    m_unseen.clear();
}

// Notices

void KXPageScrollBox::addNoticeIndex(int page)
{
    if (std::ranges::find(m_noticePages, page) == m_noticePages.end())
        m_noticePages.push_back(page);
}

void KXPageScrollBox::giveNotice(int page)
{
    // The page leaves the list before the call, so a handler that scrolls the box does not get the
    // same notice again. Without a delegate the page stays listed.
    if (m_delegate && std::erase(m_noticePages, page) > 0)
        m_delegate->onPageScrollBoxNoticeIndex(this, page);
}

void KXPageScrollBox::setOffset(const Point& offset)
{
    KXScrollBox::setOffset(offset);
    // The base class stores the new offset at once, so the notice comes when the animated move
    // starts, not when it ends.
    giveNotice(getPageIndex());
}

void KXPageScrollBox::setCurOffset(const Point& offset)
{
    KXScrollBox::setCurOffset(offset);
    giveNotice(getPageIndex());
}

// Touches

void KXPageScrollBox::touchesBegan(TouchSet& touches)
{
    KXScrollBox::touchesBegan(touches);
    // Read after the base class has stored the new touch point.
    m_touchStart = lastTouchPoint();
    m_offsetAtTouch = getOffset();
}

void KXPageScrollBox::touchesMoved(TouchSet& touches)
{
    KXScrollBox::touchesMoved(touches);
    if (isDragging())
        giveNotice(getPageIndex() + 1);
}

// The base version is not called, because it would start the glide; the box snaps to a page
// instead.
void KXPageScrollBox::touchesEnded(TouchSet& touches)
{
    if (!isDragging())
        return;
    stopDragging();

    // A button on the page may have eaten the release.
    const Point end = touches.empty() ? lastTouchPoint() : convertToNodeSpace(touches.any()->location);
    // An axis that does not scroll keeps the target 0.
    Point target;
    if (getScrollHorizontal()) {
        // A finger moving right pulls earlier pages in, hence Backwards. A finger that ended where
        // it began counts as Forwards.
        target.x = scrolling::snapToPage(getOffset().x, m_pageSize.width, getContentSize().width,
                                         end.x > m_touchStart.x ? Direction::Backwards : Direction::Forwards);
    }
    if (getScrollVertical()) {
        target.y = scrolling::snapToPage(getOffset().y, m_pageSize.height, getContentSize().height,
                                         end.y < m_touchStart.y ? Direction::Backwards : Direction::Forwards);
    }
    setOffset(target);
    reportTurn(target);
    // Cleared last, so the handlers of the turn can still see that the page is new.
    setPageIndexSelected(static_cast<unsigned>(getPageIndex()), false);
}

// Compares with the offset at the start of the touch, so settling back on the same page reports
// nothing.
void KXPageScrollBox::reportTurn(Point target)
{
    if (target.x > m_offsetAtTouch.x || target.y > m_offsetAtTouch.y) {
        if (m_delegate)
            m_delegate->onPageScrollBoxScrollToNext(this);
        m_onNext.call(getTag());
    } else if (target.x < m_offsetAtTouch.x || target.y < m_offsetAtTouch.y) {
        if (m_delegate)
            m_delegate->onPageScrollBoxScrollToPrevious(this);
        m_onPrevious.call(getTag());
    }
}

} // namespace KXEngine
