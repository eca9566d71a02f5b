#pragma once

#include "UI/Scroll/KXTableCell.h"

#include <map>

namespace KXEngine {

extern const KXRuntimeClass classKXTable;

/// A grid of cells, row 0 at the top. Set the counts, then the sizes, then call reflashData().
class KXTable : public KXDragNode {
public:
    /// Counts come from files, scripts and the server: reflashData() refuses a larger grid.
    static constexpr unsigned kMaxCells = 16384;

    static KXTable* table();
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXTable; }

    unsigned getNumberOfRows() const { return m_rows.count; }
    void setNumberOfRows(unsigned count) { m_rows.count = count; }
    unsigned getNumberOfColumns() const { return m_columns.count; }
    void setNumberOfColumns(unsigned count) { m_columns.count = count; }

    /// Sizes that were never set, or are out of range, are 0.
    void setHeightForRow(unsigned height, unsigned row) { m_rows.set(row, height); }
    unsigned getHeightForRow(unsigned row) const { return m_rows.get(row); }
    void setWidthForColumn(unsigned width, unsigned column) { m_columns.set(column, width); }
    unsigned getWidthForColumn(unsigned column) const { return m_columns.get(column); }
    unsigned getRowsHeight() const { return m_rows.total(); }
    unsigned getColumnsWidth() const { return m_columns.total(); }

    /// The cell's lower left corner.
    engine::Point getPositionForCell(unsigned row, unsigned column) const;
    /// As laid out by the last reflashData(). A new cell has the tag column + row * columns.
    KXTableCell* cellForRowAndColumn(unsigned row, unsigned column) const;
    KXTableCell* getCellFromChildren(unsigned row, unsigned column) const;

    /// Makes, removes, sizes and places cells. Those that stay keep their content.
    void reflashData();

private:
    /// The rows or the columns.
    struct Axis {
        unsigned count = 0;
        std::map<unsigned, unsigned> sizes;

        void set(unsigned index, unsigned size);
        unsigned get(unsigned index) const;
        unsigned sumBefore(unsigned index) const;
        unsigned total() const;
    };

    bool holds(unsigned row, unsigned column) const { return row < m_rows.count && column < m_columns.count; }
    std::size_t slotOf(unsigned row, unsigned column) const { return column + std::size_t{row} * m_columns.count; }
    void sortOutCells();
    KXTableCell* addCell(unsigned row, unsigned column);

    Axis m_rows;
    Axis m_columns;
    std::vector<engine::Ref<KXTableCell>> m_cells;
};

} // namespace KXEngine
