/*
 * Lays one line of markup out as child widgets of a drag node. ParserForNode scans the line and
 * sends every item to one RowWriter, which keeps a pen for the next position and widens the node
 * as it goes. The pen and the node's width advance separately: labels and links are placed at the
 * pen, title buttons by the node's current width. Children that the node already has are not
 * removed.
 */
#include "UI/Text/TextParser.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "ScriptSupport/ScriptEventListener.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;

namespace {

constexpr float kTitleButtonTouchScale = 1.5f;

// In design units.
constexpr Point kFirstItem{4, 1};
constexpr Size kEmptyRow{10, 14};
constexpr float kTitleListLeft = 100;
constexpr float kTitleInfoRoom = 3;

/// Chosen by the second number of an icon code.
using TitleButton = ScriptEventListener::MarkupButton;

/// Appends scanned items to a panel, left to right.
class RowWriter {
public:
    RowWriter(KXDragNode& row, float fontSize) : m_row(row), m_fontSize(fontSize)
    {
        // Starts the width afresh; append then adds to it and leaves the height alone. At a scale
        // of 1, items 20 and 30 wide stand at x 4 and 24, and the row ends up 10 + 20 + 30 = 60
        // wide.
        setNodeContentSize(&row, kEmptyRow);
    }

    void operator()(const markup::Text& item)
    {
        KXLabel* label = KXLabel::labelWithStringFont(item.text.c_str(), kGameFont, m_fontSize);
        label->setColor(item.color);
        append(*label, m_pen, widthOf(*label));
    }

    void operator()(const markup::Link& item)
    {
        KXButton& button = makeButton();
        button.setTitle(item.label.c_str(), kGameFont, m_fontSize, item.color);
        button.setScriptRecord(item.record);
        append(button, m_pen, widthOf(button));
    }

    void operator()(const markup::IconCode& item)
    {
        // The second number picks the button and the first is the title's id, so a shorter code is
        // skipped. Any other second number adds nothing either.
        if (item.numbers.size() < 2)
            return;
        if (item.numbers[1] == TitleButton::kOwnTitles)
            addTitleListButton();
        else if (item.numbers[1] == TitleButton::kTitleDetails)
            addTitleInfoButton(item.numbers[0]);
    }

private:
    static float widthOf(const KXNode& node) { return node.getContentSize().width; }

    static KXButton& makeButton()
    {
        KXButton& button = *KXButton::button();
        // Clicks in a row go to the ScriptEventListener, not to TextParser::onScriptButtonClicked
        // as the record's type might suggest.
        button.setSelectorOnButtonClicked(ScriptEventListener::getSingleton(), &ScriptEventListener::onParserBtnClick);
        return button;
    }

    static KXButton* makeTitleButton(const char* image, TitleButton tag)
    {
        // Without the image there is no button, and the pen and the row stay as they were.
        const KXString* path = resolveResource(image);
        if (!path)
            return nullptr;
        KXButton& button = makeButton();
        button.setTitle(path->getData());
        button.setTouchRectScale(kTitleButtonTouchScale, kTitleButtonTouchScale);
        button.setTag(tag);
        return &button;
    }

    void addTitleListButton()
    {
        if (KXButton* button = makeTitleButton("img/img8031.png", TitleButton::kOwnTitles)) {
            // The button stands at 100 design units or at the row's right end, whichever is
            // further. At a scale of 1, a row 60 wide puts it at 100 and one 130 wide at 130.
            const float x = std::max(widthOf(m_row), kTitleListLeft * uiScale().x);
            append(*button, {x, m_pen.y - uiScale().y}, widthOf(*button));
        }
    }

    void addTitleInfoButton(std::int32_t titleId)
    {
        if (KXButton* button = makeTitleButton("img/img8039.png", TitleButton::kTitleDetails)) {
            button->setScriptRecord(titleId);
            const float room = kTitleInfoRoom * uiScale().x;
            append(*button, {widthOf(m_row) + room, m_pen.y}, room);
        }
    }

    // The growth of the row is a parameter of its own because the title info button adds only its
    // gap. The pen moves by the item's full width even when the item was not placed at the pen.
    void append(KXNode& item, Point position, float rowGrowth)
    {
        item.setPosition(position);
        m_row.addChild(&item);
        m_pen.x += widthOf(item);
        m_row.setContentSize({widthOf(m_row) + rowGrowth, m_row.getContentSize().height});
    }

    KXDragNode& m_row;
    const float m_fontSize;
    Point m_pen = setPoint(kFirstItem);
};

} // namespace

void TextParser::ParserForNode(KXDragNode* node, const char* line, int fontSize)
{
    if (!node || !line)
        return;
    // The writer must be one named object for the whole loop, since its pen carries the position
    // from item to item.
    RowWriter writer(*node, getFontSize(static_cast<float>(fontSize)));
    for (const markup::Item& item : scan(line))
        std::visit(writer, item);
}
