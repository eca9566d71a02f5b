/*
 * Makes table cells and finds a cell's table by casting its parent, so the cell stores no pointer
 * to it.
 */
#include "UI/Scroll/KXTableCell.h"

#include "UI/Scroll/KXTable.h"

namespace KXEngine {

const KXRuntimeClass classKXTableCell{"KXTableCell", sizeof(KXTableCell), &classKXDragNode};

KXTableCell* KXTableCell::cell()
{
    return makeWidget<KXTableCell>();
}

KXTable* KXTableCell::boundForTable() const
{
    return dynamic_cast<KXTable*>(getParent());
}

} // namespace KXEngine
