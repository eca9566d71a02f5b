/*
 * Lays out a grid of cells from stored row heights and column widths. The counts and sizes are
 * only recorded when set; reflashData() turns them into a content size, lets sortOutCells() file
 * the cells that are already children, has addCell() fill the gaps, then sizes and places the
 * cells. The slots in m_cells run row by row, so with 4 columns the cell at row 2, column 1 has
 * slot 9.
 */
#include "UI/Scroll/KXTable.h"

#include "Engine/Core/Log.h"

#include <climits>

using namespace engine;

namespace KXEngine {

// To scripts and layouts a table is a plain node, not a panel.
const KXRuntimeClass classKXTable{"KXTable", sizeof(KXTable), &classKXNode};

void KXTable::Axis::set(unsigned index, unsigned size)
{
    if (index >= count)
        return;
    // The count may have shrunk since the last call. After a cut from 10 to 4, a size kept for
    // index 7 goes here, so it no longer adds to total().
    sizes.erase(sizes.lower_bound(count), sizes.end());
    sizes[index] = size;
}

unsigned KXTable::Axis::get(unsigned index) const
{
    const auto found = sizes.find(index);
    return index < count && found != sizes.end() ? found->second : 0;
}

unsigned KXTable::Axis::sumBefore(unsigned index) const
{
    unsigned sum = 0;
    // The map is ordered by index, so the walk can stop at the first entry that is not below it.
    // With sizes 50 at 0 and 30 at 2, sumBefore(2) is 50 and sumBefore(3) is 80.
    for (auto entry = sizes.begin(); entry != sizes.end() && entry->first < index; ++entry)
        sum += entry->second;
    return sum;
}

unsigned KXTable::Axis::total() const
{
    // An index is below a count when it is stored, so it cannot be UINT_MAX itself and the strict
    // comparison leaves nothing out.
    return sumBefore(UINT_MAX);
}

KXTable* KXTable::table()
{
    return makeWidget<KXTable>();
}

Point KXTable::getPositionForCell(unsigned row, unsigned column) const
{
    if (!holds(row, column))
        return {};
    // Rows count down from the top while y grows upwards, hence row + 1: the row's own height is
    // taken off too. With heights 40 and 30 and a content height of 70, row 0 lies at y 30 and row
    // 1 at 0. The content height comes from reflashData().
    return {m_columns.sumBefore(column), getContentSize().height - m_rows.sumBefore(row + 1)};
}

KXTableCell* KXTable::cellForRowAndColumn(unsigned row, unsigned column) const
{
    // The counts can be raised before the next reflashData(), so a slot within the new grid may
    // still lie past the end of m_cells.
    return holds(row, column) && slotOf(row, column) < m_cells.size() ? m_cells[slotOf(row, column)].get() : nullptr;
}

KXTableCell* KXTable::getCellFromChildren(unsigned row, unsigned column) const
{
    // Goes by the indices stored in the children, not by slots, so it also finds a cell that no
    // reflashData() has filed yet.
    for (const Ref<Node>& child : children()) {
        auto* cell = dynamic_cast<KXTableCell*>(child.get());
        if (cell && cell->getRowIndex() == row && cell->getColumnIndex() == column)
            return cell;
    }
    return nullptr;
}

void KXTable::reflashData()
{
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass. A refusal
    // comes before the first change, so the previous layout stays.
    if (std::uint64_t{m_rows.count} * m_columns.count > kMaxCells) {
        logError("a table of %u x %u cells is too large", m_rows.count, m_columns.count);
        return;
    }
    setContentSize({getColumnsWidth(), getRowsHeight()});
    // Must come before the loop: it gives m_cells one slot per cell, null where a cell has to be
    // made. A grid without columns has no slots, so the divisions below never meet a zero.
    sortOutCells();

    Point corner(0, getContentSize().height);
    for (std::size_t slot = 0; slot < m_cells.size(); ++slot) {
        const auto row = static_cast<unsigned>(slot / m_columns.count);
        const auto column = static_cast<unsigned>(slot % m_columns.count);
        const Size size(getWidthForColumn(column), getHeightForRow(row));
        // A new row starts at the left edge, lower by its own height, since positions are lower
        // left corners.
        if (column == 0)
            corner = {0, corner.y - size.height};
        if (!m_cells[slot])
            m_cells[slot] = addCell(row, column);
        m_cells[slot]->setContentSize(size);
        m_cells[slot]->setPosition(corner);
        corner.x += size.width;
    }
}

/// Files the cells that are still within the grid, and removes the others.
void KXTable::sortOutCells()
{
    std::vector<Ref<KXTableCell>> kept(std::size_t{m_rows.count} * m_columns.count);
    std::vector<Ref<KXTableCell>> outside;
    for (const Ref<Node>& child : children()) {
        auto* cell = dynamic_cast<KXTableCell*>(child.get());
        if (!cell)
            continue;
        if (!holds(cell->getRowIndex(), cell->getColumnIndex()))
            outside.emplace_back(cell);
        else if (Ref<KXTableCell>& slot = kept[slotOf(cell->getRowIndex(), cell->getColumnIndex())]; !slot)
            slot = cell;
    }
    m_cells = std::move(kept);
    // Removed only now, because removeChild() during the walk above would change the list being
    // walked.
    for (const Ref<KXTableCell>& cell : outside)
        removeChild(cell, true);
}

KXTableCell* KXTable::addCell(unsigned row, unsigned column)
{
    KXTableCell* cell = KXTableCell::cell();
    cell->setRowIndex(row);
    cell->setColumnIndex(column);
    addChild(cell, 0, static_cast<int>(slotOf(row, column)));
    return cell;
}

} // namespace KXEngine
