/*
 * Builds a grid from images of rules and corners, then fills its cells one at a time with text
 * nodes. The rules are laid once, at creation, from the cell size plus the rule's thickness. Each
 * cell's node is found again by a tag worked out from its row and column, and the same number keys
 * the stored text.
 */
#include "UI/Controls/KXForm.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Text/TextParser.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kRule = 5;
constexpr int kFontSize = 12;

struct Corner {
    const char* image;
    /// Also its place on the form.
    Point anchor;
};

constexpr Corner kCorners[] = {
    {"img/img5054.png", {0, 1}},
    {"img/img5055.png", {1, 1}},
    {"img/img5056.png", {1, 0}},
    {"img/img5057.png", {0, 0}},
};

} // namespace

KXForm* KXForm::formWithRowAndCol(int rows, int columns, int cellWidth, int cellHeight)
{
    return makeWidget<KXForm>(
        [&](KXForm& form) { return form.initWithRowAndCol(rows, columns, cellWidth, cellHeight); });
}

bool KXForm::initWithRowAndCol(int rows, int columns, int cellWidth, int cellHeight)
{
    // Zero rows or columns are accepted and still give one rule in that direction.
    if (std::min(rows, columns) < 0 || std::max(rows, columns) > kMaxRowsOrColumns || !KXNode::init())
        return false;
    m_rows = rows;
    m_columns = columns;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_cellFontSize = gFontSizeMake(kFontSize);

    // For 2 rows and 3 columns of 40 x 20 the pitch is 45 x 25 and the grid 135 x 50. The form is
    // 140 x 55, since there is one rule more than there are cells each way.
    const Size pitch = cellPitch();
    const Size grid(columns * pitch.width, rows * pitch.height);
    setNodeContentSize(this, {grid.width + kRule, grid.height + kRule});
    // A missing image ends the decoration early, but the form is still usable and creation
    // succeeds.
    if (addRules("img/img5053.png", rows + 1, {kRule, 0, grid.width, kRule}, {0, pitch.height}) &&
        addRules("img/img5052.png", columns + 1, {0, kRule, kRule, grid.height}, {pitch.width, 0}))
        addCorners();
    return true;
}

Size KXForm::cellPitch() const
{
    return {m_cellWidth + kRule, m_cellHeight + kRule};
}

bool KXForm::addRules(const char* name, int count, const Rect& first, Point step)
{
    const std::string path = resourcePath(name);
    for (int i = 0; i < count; ++i) {
        KXImage* rule = KXImage::imageWithFile(path.c_str(), setRealRect({{}, first.size}));
        if (!rule)
            return false;
        setNodePostion(rule, first.origin + step * i);
        addChild(rule);
    }
    return true;
}

void KXForm::addCorners()
{
    const Size size = getContentSize();
    for (const Corner& corner : kCorners) {
        KXImage* image = KXImage::imageWithResource(corner.image);
        if (!image)
            return;
        image->setAnchorPoint(corner.anchor);
        image->setPosition({corner.anchor.x * size.width, corner.anchor.y * size.height});
        addChild(image);
    }
}

// Row 1, column 2 of a form with 3 columns gives 5. The tag is unique only while the column is
// below the column count: row 0, column 3 would give the tag of row 1, column 0.
int KXForm::cellTag(int row, int column) const
{
    return static_cast<int>(column + std::int64_t{row} * m_columns);
}

void KXForm::setText(const char* text, int row, int column)
{
    const int tag = cellTag(row, column);
    // The old node goes first, so that the tag belongs to one child.
    removeChildByTag(tag);
    m_texts[tag] = text ? text : "";

    const Size pitch = cellPitch();
    // Heights grow upwards, so row 0 gets the largest: in 2 rows of 20 its middle is 25 + 10 = 35,
    // and the 5 of the rule below makes it 40 for a cell with text.
    const Point middle(column * pitch.width + m_cellWidth / 2, (m_rows - 1.0f - row) * pitch.height + m_cellHeight / 2);
    KXNode* cell = text ? getItemTextNode(text, 0, kFontSize) : makeEmptyCell();
    cell->setAnchorPoint({0.5f, 0.5f});
    setNodePostion(cell, text ? middle + Point(kRule, kRule) : middle);
    addChild(cell, 0, tag);
}

KXNode* KXForm::makeEmptyCell() const
{
    KXTextBox* box = KXTextBox::boxWithWidthHeightFont(0, 0, kGameFont, m_cellFontSize);
    box->setScrollHorizontal(false);
    box->setScrollVertical(false);
    box->setParserDelegate(TextParser::getSingleton());
    return box;
}

const char* KXForm::getText(int row, int column)
{
    const int tag = cellTag(row, column);
    KXNode* cell = getChildByTag(tag);
    if (const auto* box = dynamic_cast<KXTextBox*>(cell))
        return box->getText();
    // The pointer leads into the stored string, so it holds only until the cell's text is set
    // again.
    const auto text = m_texts.find(tag);
    return cell && text != m_texts.end() ? text->second.c_str() : nullptr;
}

} // namespace KXEngine
