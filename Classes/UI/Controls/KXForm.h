#pragma once

#include "UI/Core/KXNode.h"

#include <map>

namespace KXEngine {

/// A ruled grid with markup in its cells, row 0 at the top. Measures are design units.
class KXForm : public KXNode {
public:
    static constexpr int kMaxRowsOrColumns = 1000;

    /// Null for a negative count or one above kMaxRowsOrColumns.
    static KXForm* formWithRowAndCol(int rows = 1, int columns = 1, int cellWidth = 40, int cellHeight = 20);
    bool initWithRowAndCol(int rows, int columns, int cellWidth, int cellHeight);

    /// The cell's node gets the tag column + row * columns. Null leaves an empty text box there.
    void setText(const char* text, int row, int column);
    /// The text last set; null for a cell that has none.
    const char* getText(int row, int column);
    /// For the text boxes of cells that are set to null.
    void setCellFontSize(float size) { m_cellFontSize = size; }

private:
    bool addRules(const char* name, int count, const engine::Rect& first, engine::Point step);
    void addCorners();
    KXNode* makeEmptyCell() const;
    int cellTag(int row, int column) const;
    engine::Size cellPitch() const;

    int m_rows = 0;
    int m_columns = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    float m_cellFontSize = 0;
    std::map<int, std::string> m_texts;
};

} // namespace KXEngine
