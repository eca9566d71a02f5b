#pragma once

#include "UI/Widgets/KXDragNode.h"

namespace KXEngine {

class KXTable;

extern const KXRuntimeClass classKXTableCell;

/// One cell of a table, for the caller to fill.
class KXTableCell : public KXDragNode {
public:
    static KXTableCell* cell();
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXTableCell; }

    unsigned getRowIndex() const { return m_row; }
    void setRowIndex(unsigned row) { m_row = row; }
    unsigned getColumnIndex() const { return m_column; }
    void setColumnIndex(unsigned column) { m_column = column; }

    /// Null unless the parent is a table.
    KXTable* boundForTable() const;

private:
    unsigned m_row = 0;
    unsigned m_column = 0;
};

} // namespace KXEngine
