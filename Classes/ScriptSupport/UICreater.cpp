/*
 * Builds a tree of widgets from the flat elements of a layout stream. The elements are grouped by
 * parent id and built breadth first from parent 0, so a parent comes before its children whatever
 * the file order. Each widget is filed under its id for its children to find, and is joined to its
 * parent in the way that the parent's class needs. Nested calls draw on one allowance of widgets,
 * set by the outermost.
 */
#include "ScriptSupport/UICreater.h"

#include "App/Support/UiScale.h"
#include "ScriptSupport/LayoutReader.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXMultiPage.h"
#include "UI/Scroll/KXPageHint.h"
#include "UI/Scroll/KXTableBox.h"

#include <algorithm>
#include <queue>

using namespace engine;

namespace {

/// The lower left corner of an element, for the two anchors that layouts give table boxes.
Point cornerOf(const UIBaseType& element)
{
    if (element.anchor == Point(0, 0))
        return element.position;
    // A centre anchor at (100, 80) with size 51 by 40 gives (75, 60), as the halves are cut to
    // whole units.
    if (element.anchor == Point(0.5f, 0.5f))
        return element.position - Point(std::trunc(element.size.width / 2), std::trunc(element.size.height / 2));
    return {};
}

void placeAsPage(KXNode& page, const KXPageScrollBox& box, const std::vector<int>& pageIds)
{
    page.setAnchorPoint({0, 0});
    // The page's tag gives its place: the third in the list, with pages 320 wide, is at x 640. An
    // unlisted page is not moved.
    if (const auto id = std::ranges::find(pageIds, page.getTag()); id != pageIds.end())
        page.setPosition({std::trunc((id - pageIds.begin()) * box.getPageSize().width), 0});
}

} // namespace

bool UICreater::spend(std::int64_t count)
{
    // Outside createUI no limit applies.
    if (s_nesting == 0)
        return true;
    if (count > s_widgetsLeft)
        return false;
    s_widgetsLeft -= count;
    return true;
}

KXNode* UICreater::createUI(KXInputStream& stream, int package)
{
    const std::vector<LayoutElement> elements = readLayout(stream);
    m_package = package;
    if (s_nesting == 0)
        s_widgetsLeft = kMostWidgets;
    struct Nesting {
        Nesting() { ++s_nesting; }
        ~Nesting() { --s_nesting; }
    } const nesting;

    std::multimap<int, const LayoutElement*> waitingByParent;
    // Equal keys keep their insertion order, so siblings are built in file order.
    for (const LayoutElement& element : elements)
        waitingByParent.emplace(element.parentId, &element);

    for (std::queue<int> parents({0}); !parents.empty(); parents.pop()) {
        const auto [first, last] = waitingByParent.equal_range(parents.front());
        for (auto child = first; child != last; ++child) {
            build(*child->second);
            parents.push(child->second->id);
        }
        // Each group is taken once, so a loop of ids or a repeated id cannot build it again.
        waitingByParent.erase(first, last);
    }
    // The entries point into the local list of elements.
    m_built.clear();
    return std::exchange(m_root, nullptr);
}

void UICreater::build(const LayoutElement& element)
{
    KXNode* widget = spend(1) ? createUI(element) : nullptr;
    if (!widget)
        return;
    // The parent is looked up before the widget is filed, so that it is never the widget itself.
    const auto parent = m_built.find(element.parentId);
    const bool isRoot = parent == m_built.end();
    if (isRoot)
        m_root = widget;
    else
        attach(*widget, parent->second);
    m_built[element.id] = Built{&element, widget, isRoot ? nullptr : parent->second.widget};
}

void UICreater::attach(KXNode& widget, const Built& parent)
{
    auto* pageBox = dynamic_cast<KXPageScrollBox*>(parent.widget);
    if (auto* hint = dynamic_cast<KXPageHint*>(&widget); hint && pageBox) {
        attachHint(*hint, *pageBox, parent);
    } else if (auto* list = dynamic_cast<KXListBox*>(parent.widget)) {
        list->addItem(&widget);
    } else if (auto* tabs = dynamic_cast<KXMultiPage*>(parent.widget)) {
        widget.setAnchorPoint({0, 0});
        widget.setPosition({0, 0});
        tabs->addPage(&widget);
    } else {
        if (const auto* pages = std::get_if<UIPageScrollBoxType>(&parent.element->fields))
            placeAsPage(widget, *pageBox, pages->pageLayouts);
        parent.widget->addChild(&widget);
    }
}

/// A hint must not scroll with the pages, so it goes beside its box.
void UICreater::attachHint(KXPageHint& hint, KXPageScrollBox& box, const Built& parent)
{
    hint.setBoundPageScrollBox(&box);
    // A hint here is placed from the box's corner, but it becomes the box's sibling, so the corner
    // is added.
    if (std::holds_alternative<UIFormSetType>(parent.element->fields))
        hint.setPosition(hint.getPosition() + setPoint(cornerOf(*parent.element)));
    if (parent.parent)
        parent.parent->addChild(&hint);
}
