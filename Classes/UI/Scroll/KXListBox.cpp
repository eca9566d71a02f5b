/*
 * Stacks items downwards in a scrolling container and selects one by tap. Inserting or removing an
 * item moves those below it and steps their tags, then refits the content size. The base class
 * does the scrolling; the touch methods here watch how far the container has moved, to tell a tap
 * from a drag and to report a pull past the end.
 */
#include "UI/Scroll/KXListBox.h"

#include "UI/Scroll/ScrollRules.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {
namespace {

/// How far the content may move under a touch that still counts as a tap.
constexpr float kTapSlack = 10;
/// How far past its end the list is pulled before that is reported.
constexpr float kEndPull = 20;

float heightOf(const KXNode& item)
{
    return item.getContentSize().height;
}

// Items are anchored at their top left, so the position is the top edge.
float bottomOf(const KXNode& item)
{
    return item.getPositionY() - heightOf(item);
}

} // namespace

const KXRuntimeClass classKXListBox{"KXListBox", sizeof(KXListBox), &classKXScrollBox};

KXListBox* KXListBox::boxWithWidthHeight(unsigned width, unsigned height)
{
    return makeWidget<KXListBox>([&](KXListBox& list) { return list.initWithWidthHeight(width, height); });
}

bool KXListBox::initWithWidthHeight(unsigned width, unsigned height)
{
    setScrollHorizontal(false);
    return KXScrollBox::initWithWidthHeight(width, height);
}

// Items

void KXListBox::insertItemAtIndex(KXNode* item, unsigned index)
{
    if (!item || item->getParent() || index > itemCount())
        return;
    item->setAnchorPoint({0, 1});
    // In a viewport 300 high, items of 100 have their tops at 300, 200, 100 and 0, so the fourth
    // lies below the viewport.
    item->setPosition(0, index == 0 ? viewportSize().height : bottomOf(*m_items[index - 1]));
    item->setTag(static_cast<int>(index));
    // Done before the insertion, so that the new item is not moved itself.
    shiftItems(index, -heightOf(*item), 1);
    m_items.insert(m_items.begin() + index, item);
    addChild(item);
    fitExtent();
}

void KXListBox::removeItem(KXNode* item)
{
    if (const auto index = indexOf(item))
        removeItemAtIndex(*index);
}

void KXListBox::removeItemAtIndex(unsigned index)
{
    if (index >= itemCount())
        return;
    // Holds the item, which is still measured and removed after m_items has let go of it.
    const Ref<KXNode> item = m_items[index];
    m_items.erase(m_items.begin() + index);
    shiftItems(index, heightOf(*item), -1);
    if (m_selected == item)
        m_selected.reset();
    removeChild(item, true);
    fitExtent();
}

void KXListBox::removeAllChildrenWithCleanup(bool cleanup)
{
    m_items.clear();
    m_selected.reset();
    KXScrollBox::removeAllChildrenWithCleanup(cleanup);
}

void KXListBox::shiftItems(unsigned first, float rise, int tagStep)
{
    for (unsigned i = first; i < itemCount(); ++i) {
        KXNode& item = *m_items[i];
        item.setPositionY(item.getPositionY() + rise);
        // Steps the tag it finds instead of writing the index; the wider type keeps the sum from
        // overflowing.
        item.setTag(static_cast<int>(static_cast<long long>(item.getTag()) + tagStep));
    }
}

void KXListBox::fitExtent()
{
    if (m_items.empty())
        return setContentSize(viewportSize());
    const float bottom = bottomOf(*m_items.back());
    // A last bottom of -100 in a box 300 high asks for a content height of 400.
    if (bottom < 0)
        setContentSize({getWidth(), getHeight() - bottom});
}

std::optional<unsigned> KXListBox::indexOf(const KXNode* item) const
{
    const auto found = std::ranges::find(m_items, item, &Ref<KXNode>::get);
    if (found == m_items.end())
        return std::nullopt;
    return static_cast<unsigned>(found - m_items.begin());
}

KXNode* KXListBox::itemAt(Point point) const
{
    for (const Ref<KXNode>& item : m_items) {
        // Items are placed in the container, so its scroll position is added. The list's full
        // width is tested, so a touch beside a narrow item still hits it.
        if (Rect(0, bottomOf(*item) + container().getPositionY(), getWidth(), heightOf(*item)).contains(point))
            return item;
    }
    return nullptr;
}

// Selection. A listener may change the list, or close its window.

void KXListBox::setSelectItem(unsigned index)
{
    if (m_items.empty())
        return;
    index = std::min(index, itemCount() - 1);
    select(*m_items[index], index);
}

void KXListBox::selectTapped(KXNode& item)
{
    const Ref<KXNode> keepItem(&item);
    const Ref<KXNode> previous = m_selected;
    // The old item is reported first, if it is still in the list. Tapping the selected item
    // reports it unselected and then selected again.
    if (const auto index = indexOf(previous)) {
        if (m_delegate)
            m_delegate->onListBoxItemUnSelected(this, previous, *index);
        m_onUnselected.call(getTag(), previous->getTag(), *index);
    }
    // Looked up only now, since the listeners above may have moved or removed the item.
    if (const auto index = indexOf(&item))
        select(item, *index);
}

void KXListBox::select(KXNode& item, unsigned index)
{
    // A delegate that closes the window may release the list before the script is called.
    const Ref<KXListBox> keepAlive(this);
    const Ref<KXNode> keepItem(&item);
    m_selected = &item;
    if (m_delegate)
        m_delegate->onListBoxItemSelected(this, &item, index);
    m_onSelected.call(getTag(), item.getTag(), index);
}

// Touches

void KXListBox::touchesBegan(TouchSet& touches)
{
    KXScrollBox::touchesBegan(touches);
    m_mayBeTap = m_endUnreported = isDragging();
    m_containerAtTouch = container().getPosition();
}

void KXListBox::touchesMoved(TouchSet& touches)
{
    KXScrollBox::touchesMoved(touches);
    if (!isDragging())
        return;
    if (scrolling::exceeds(container().getPosition() - m_containerAtTouch, kTapSlack))
        m_mayBeTap = false;

    const float pastEnd = container().getPositionY() + getHeight() - getContentSize().height;
    // With a height of 300 and a content of 500, the list ends at container y 200, so 221 reports.
    // The flag is spent only by a report and is armed again by the next drag.
    if (pastEnd > kEndPull && std::exchange(m_endUnreported, false)) {
        m_onScrolledToEnd.call(getTag());
        if (m_delegate)
            m_delegate->onListBoxScrollToEnd(this);
    }
}

void KXListBox::touchesEnded(TouchSet& touches)
{
    const bool hasListener = m_delegate || m_onSelected || m_onUnselected;
    // Without a listener, or once the content has moved too far, the base class finishes the
    // touch.
    if (!isDragging() || !m_mayBeTap || touches.empty() || m_items.empty() || !hasListener)
        return KXScrollBox::touchesEnded(touches);

    stopDragging();
    if (KXNode* item = itemAt(convertToNodeSpace(touches.any()->location)))
        selectTapped(*item);
}

} // namespace KXEngine
