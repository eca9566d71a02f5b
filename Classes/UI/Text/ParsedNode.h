#pragma once

#include "UI/Core/KXNode.h"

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
    int m_columns = 1;
    int m_cellWidth = 0;
    int m_rowHeight = 0;
    bool m_framed = false;
};
