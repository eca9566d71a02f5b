/*
 * Places tables side by side as pages of a box that scrolls sideways. A page's tag is its index,
 * and its x is that index times the viewport width; adding and removing keep the two in step, and
 * fitExtent() then matches the content width to the page count.
 */
#include "UI/Scroll/KXTableBox.h"

using namespace engine;

namespace KXEngine {

const KXRuntimeClass classKXTableBox{"KXTableBox", sizeof(KXTableBox), &classKXPageScrollBox};

KXTableBox* KXTableBox::boxWithWidthHeight(unsigned width, unsigned height)
{
    return makeWidget<KXTableBox>([&](KXTableBox& box) { return box.initWithWidthHeight(width, height); });
}

bool KXTableBox::initWithWidthHeight(unsigned width, unsigned height)
{
    setScrollVertical(false);
    return KXPageScrollBox::initWithWidthHeight(width, height);
}

void KXTableBox::addTable(KXNode* table)
{
    if (!table || table->getParent())
        return;
    // Read before the child is added, so the count is the new page's index: after two pages of
    // width 300, the third gets tag 2 and x 600.
    const int index = getPageCount();
    table->setPosition(index * viewportSize().width, 0);
    addChild(table, table->getZOrder(), index);
    fitExtent();
}

KXTable* KXTableBox::getTableByIndex(unsigned index)
{
    return dynamic_cast<KXTable*>(getChildByTag(static_cast<int>(index)));
}

void KXTableBox::removeTable(KXTable* table)
{
    // A table from elsewhere may carry a tag that is in use here, so the pointer is compared too.
    if (table && getChildByTag(table->getTag()) == table)
        removeTableByIndex(static_cast<unsigned>(table->getTag()));
}

void KXTableBox::removeTableByIndex(unsigned index)
{
    KXTable* table = getTableByIndex(index);
    if (!table)
        return;
    container().removeChild(table, true);
    if (getPageCount() == 0)
        return;

    for (const Ref<Node>& later : getChildren()) {
        // Closes the gap: when page 1 of four goes, tags 2 and 3 become 1 and 2, and both pages
        // move one viewport width to the left.
        if (later->getTag() > static_cast<int>(index)) {
            later->setTag(later->getTag() - 1);
            later->setPositionX(later->getPositionX() - viewportSize().width);
        }
    }
    fitExtent();
}

void KXTableBox::fitExtent()
{
    setContentSize({getPageCount() * viewportSize().width, getHeight()});
}

} // namespace KXEngine
