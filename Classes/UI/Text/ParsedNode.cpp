/*
 * Builds a panel for each "_"-separated line of markup and sets the panels out in a grid, from
 * left to right and from the top down. A panel's tag is its index, by which adjustUI() finds it
 * again. The layout runs once after creation and again after each change of columns or cell size.
 */
#include "UI/Text/ParsedNode.h"

#include "App/Support/UiScale.h"
#include "UI/Text/TextParser.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kRowZ = 1024;

} // namespace

ParsedNode* ParsedNode::getParsedNode(const char* content, int framed, int fontSize)
{
    if (!content)
        return nullptr;
    auto* node = makeWidget<ParsedNode>();
    node->m_framed = framed == 1;
    for (const auto& [index, line] : KXString(content).split("_")) {
        KXDragNode* row = KXDragNode::node();
        TextParser::getSingleton()->ParserForNode(row, line.getData(), fontSize);
        node->addChild(row, kRowZ, index);
    }
    node->adjustUI();
    return node;
}

void ParsedNode::setColumns(int columns)
{
    // adjustUI() takes remainders by this number, so it must not be 0.
    m_columns = std::max(columns, 1);
    adjustUI();
}

void ParsedNode::setPerWidthAndHeight(int width, int height)
{
    const Size cell = setRealSize({width, height});
    m_cell = {std::trunc(cell.width), std::trunc(cell.height)};
    adjustUI();
}

KXDragNode* ParsedNode::rowAt(int index)
{
    return dynamic_cast<KXDragNode*>(getChildByTag(index));
}

float ParsedNode::heightOfLine(const KXNode& row) const
{
    return m_cell.height != 0 ? m_cell.height : row.getContentSize().height;
}

void ParsedNode::adjustUI()
{
    const int count = static_cast<int>(children().size());
    if (count == 0)
        return;

    float widest = 0;
    float y = 0;
    for (int i = 0; i < count; ++i) {
        if (const KXDragNode* row = rowAt(i)) {
            widest = std::max(widest, row->getContentSize().width);
            // The first panel of each grid row adds its height: with five panels in two columns,
            // those are 0, 2 and 4.
            y += i % m_columns == 0 ? heightOfLine(*row) : 0;
        }
    }
    const float cellWidth = m_cell.width != 0 ? m_cell.width : widest;
    setContentSize({m_columns * cellWidth, y});

    for (int i = 0; i < count; ++i) {
        KXDragNode* row = rowAt(i);
        if (!row)
            continue;
        if (m_framed)
            frame(*row, cellWidth);
        // Anchored at the top left corner, since y starts at the full height and falls after each
        // last column.
        row->setAnchorPoint({0, 1});
        row->setPosition(i % m_columns * cellWidth, y);
        if ((i + 1) % m_columns == 0)
            y = std::trunc(y - heightOfLine(*row));
    }
}

void ParsedNode::frame(KXDragNode& row, float cellWidth)
{
    const Size size = row.getContentSize();
    // Widens the panel to its column, but never cuts it below its own width.
    row.setContentSize({std::trunc(std::max(cellWidth, size.width)), size.height});
    row.setDragEnabled(false);
    row.setFrameType(EnumFrameTypeListNormal);
    row.setFrameVisibled(true);
}
