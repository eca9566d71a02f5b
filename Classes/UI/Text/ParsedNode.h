#pragma once

#include "UI/Widgets/KXDragNode.h"

/// Rows of markup, separated by "_", set out in columns. The rows are panels with the tags 0, 1, 2...
class ParsedNode : public KXNode {
public:
    /// `framed` is 1 for a frame around each row. Null for a null markup.
    static ParsedNode* getParsedNode(const char* content, int framed, int fontSize = 12);

    void setColumns(int columns);
    /// In design units. Width 0 means the widest row, and height 0 each row's own.
    void setPerWidthAndHeight(int width, int height);
    void adjustUI();

private:
    static void frame(KXDragNode& row, float cellWidth);
    KXDragNode* rowAt(int index);
    float heightOfLine(const KXNode& row) const;

    int m_columns = 1;
    engine::Size m_cell;
    bool m_framed = false;
};
