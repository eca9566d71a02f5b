/*
 * Turns one parsed layout element into a widget. createUI visits the element's variant with a
 * WidgetMaker, whose matching overload calls the widget factory and applies the element's fields;
 * createUI then tags and places the result. Containers fetch their contents through
 * UIEditorParser, which runs another UICreater, so one call here can build several nested layouts.
 * Form sets and radio groups make many widgets from a few numbers, so they must get their count
 * past UICreater::spend first.
 */
#include "ScriptSupport/UICreater.h"

#include "App/Support/Resources.h"
#include "App/Support/ScaledWidgets.h"
#include "App/Support/UiScale.h"
#include "ScriptSupport/LayoutContent.h"
#include "ScriptSupport/ScriptEventListener.h"
#include "ScriptSupport/UIEditorParser.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Core/KXWindow.h"
#include "UI/Progress/KXProgressBar.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXMultiPage.h"
#include "UI/Scroll/KXPageHint.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

using namespace engine;

namespace {

constexpr int kCaptionFontSize = 12;
constexpr int kEditFontSize = 15;

/// Images that the layout editor uses as stand-ins for the standard skin at a fixed size.
struct StandardButton {
    std::string_view image;
    Size size;
};

// The first entry that matches either image name decides, so the order matters when a button names
// two: img0008.png with btn0120.png as its selected image gets 60 by 26, not 90 by 32.
constexpr StandardButton kStandardButtons[] = {
    {"btn0120.png", {60, 26}}, {"btn0121.png", {60, 26}}, {"btn0240.png", {90, 32}},
    {"btn0241.png", {90, 32}}, {"img0008.png", {90, 32}}, {"img0009.png", {90, 32}},
};

/// Null for a name that is too short to be a file's, or that does not resolve.
const char* imagePath(const std::string& name)
{
    const KXString* path = name.size() > 3 ? resolveResource(("img/" + name).c_str()) : nullptr;
    return path ? path->getData() : nullptr;
}

void wearSkin(KXButton& button, EnumBtnType skin, Size designSize)
{
    button.setButtonType(skin);
    setNodeContentSize(&button, designSize);
}

void dress(KXButton& button, const UIButtonType& look, Size designSize)
{
    for (const StandardButton& standard : kStandardButtons) {
        if (look.image == standard.image || look.selectedImage == standard.image)
            return wearSkin(button, EnumBtnType9Atlas, standard.size);
    }
    // Both names have to be this short. With one empty and the other a real file name, the button
    // goes on to the images below and only the real one is applied.
    if (look.image.size() <= 2 && look.selectedImage.size() <= 2)
        return wearSkin(button, EnumBtnType9Atlas, designSize);
    if (look.selectedImage == "form")
        return wearSkin(button, EnumBtnTypeForm, designSize);

    // A name that does not resolve leaves its part of the button as it was, and the design size is
    // not applied on this path.
    if (const char* path = imagePath(look.image))
        button.setBackgroundImage(path);
    if (const char* path = imagePath(look.selectedImage))
        button.setSelectedImage(path);
    if (const char* path = imagePath(look.titleImage))
        button.setTitle(path);
}

// The pointer is borrowed from `texts`, so the vector must outlive its use. With two texts, index
// 2 gives a single space.
const char* textOrSpace(const std::vector<std::string>& texts, std::size_t index)
{
    return index < texts.size() ? texts[index].c_str() : " ";
}

// The casts drop fractions, so a width of 99.6 makes a box 99 wide; sizes must not be negative, as
// such a value has no defined unsigned result.
template <class Box> Box* boxOfSize(Size size)
{
    return Box::boxWithWidthHeight(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
}

/// Makes the widget for each kind of element. Tag, anchor and position are the caller's business.
class WidgetMaker {
public:
    WidgetMaker(int package, Size designSize) : m_package(package), m_size(designSize) {}

    KXNode* operator()(std::monostate) const { return nullptr; }

    KXNode* operator()(const UIButtonType& fields) const
    {
        KXButton* button = KXButton::button();
        button->setTitle(fields.title.c_str(), fields.font.c_str(), gFontSizeMake(fields.fontSize));
        // The element's size is for buttons that ask for images or have no title; one with only a
        // title keeps the size it has.
        if (fields.usesImages)
            dress(*button, fields, m_size);
        else if (fields.title.empty())
            setNodeContentSize(button, m_size);
        button->setSelectorOnButtonClicked(m_listener, &ScriptEventListener::onButtonClicked);
        return button;
    }

    KXNode* operator()(const UICheckBoxType& fields) const
    {
        KXCheckBox* box =
            KXCheckBox::boxWithDescribe(fields.description.c_str(), kGameFont, gFontSizeMake(kCaptionFontSize));
        // Set before the listener is connected, so the initial state is not reported to the
        // scripts as a click.
        box->setSelect(fields.selected);
        box->setSelectorOnButtonClicked(m_listener, &ScriptEventListener::onCheckBoxClicked);
        return box;
    }

    KXNode* operator()(const UINodeType& fields) const
    {
        KXDragNode* panel = sized(KXDragNode::node());
        panel->setDelegate(m_listener);
        panel->setDragEnabled(fields.dragEnabled);
        return panel;
    }

    KXNode* operator()(const UIEditType& fields) const
    {
        KXEdit* edit = sized(KXEdit::editWithFont("", gFontSizeMake(kEditFontSize)));
        if (fields.listened)
            edit->setDelegate(m_listener);
        edit->setPlaceHolder(fields.placeholder.c_str());
        edit->setIsPasswordText(fields.password);
        edit->setScriptRecord(EditContent{.listened = fields.listened, .lift = fields.lift});
        // The word null in a file counts as no text, just like an empty string.
        if (!fields.text.empty() && fields.text != "null")
            edit->setContentText(fields.text.c_str());
        edit->setMaxCharCount(fields.maxCharacters);
        edit->setMinCharCount(fields.minCharacters);
        return edit;
    }

    KXNode* operator()(const UIFormSetType& fields) const
    {
        // Widening the first factor makes the whole product 64-bit: 2000 tables of 2000 by 2000
        // are 8,000,000,000 cells, beyond an int. The fixed limit is tested first, so a set that
        // is too large by itself takes nothing from the shared budget.
        const std::int64_t cells = std::int64_t{fields.tables} * fields.rows * fields.columns;
        if (cells > KXTable::kMaxCells || !UICreater::spend(cells))
            return nullptr;
        auto* box = boxOfSize<KXTableBox>(setRealSize(m_size));
        for (int i = 0; i < fields.tables; ++i)
            box->addTable(makeTable(fields));
        noteItemLayout(*box, fields.cellLayouts);
        return box;
    }

    KXNode* operator()(const UIWindowType& fields) const
    {
        KXWindow* window = sized(KXWindow::window());
        if (window)
            window->setCloseButtonVisibled(fields.closeButtonVisible);
        return window;
    }

    KXNode* operator()(const UILabelType& fields) const
    {
        return KXLabel::labelWithStringFont(fields.text.c_str(), fields.font.c_str(), gFontSizeMake(fields.fontSize));
    }

    KXNode* operator()(const UIListType& fields) const
    {
        auto* list = boxOfSize<KXListBox>(setRealSize(m_size));
        list->setDelegate(m_listener);
        for (const int id : fields.itemLayouts)
            list->addItem(loadPart(id));
        noteItemLayout(*list, fields.itemLayouts);
        return list;
    }

    KXNode* operator()(const UIPageHintType& fields) const
    {
        return sized(KXPageHint::hintWithType(EnumPageHintType{fields.hintType}));
    }

    KXNode* operator()(const UIPageScrollBoxType& fields) const
    {
        // A page count of zero or less is treated as one, which keeps the divisions below from
        // dividing by zero.
        const int pages = std::max(fields.pages, 1);
        const int width = static_cast<int>(m_size.width);
        auto* box = sized(boxOfSize<KXPageScrollBox>(setRealSize({width / pages, m_size.height})));
        box->setScrollVertical(false);
        // Multiplying before dividing keeps rounding from adding up: with a width of 500 and 3
        // pages, the pages start at 0, 166 and 333, where steps of 166 would put the last at 332.
        for (int i = 0; const int id : fields.pageLayouts)
            box->addChild(loadPart(id, {0, 0}, setPoint({i++ * width / pages, 0})));
        noteItemLayout(*box, fields.pageLayouts);
        return box;
    }

    KXNode* operator()(const UIProGressType& fields) const
    {
        KXProgressBar* bar = KXProgressBar::barWithType(EnumProgressBarTypeGay);
        if (bar) {
            bar->setValue(fields.value);
            bar->setMaxValue(fields.maximum);
        }
        return bar;
    }

    KXNode* operator()(const UIRadioGroupType& fields) const
    {
        // Reserved before the group is made, so a refusal leaves nothing behind; 3 rows of 4 take
        // 12.
        if (!UICreater::spend(std::int64_t{fields.rows} * fields.columns))
            return nullptr;
        KXRadioGroup* group = KXRadioGroup::newKXRadioGroup();
        group->setRowAndColumnCount(fields.rows, fields.columns);
        group->setRowWidthAncColumnHeight(fields.cellWidth, fields.cellHeight);
        group->setDelegate(m_listener);
        for (int i = 0; i < group->buttonCount(); ++i)
            group->setDescribe(i, textOrSpace(fields.descriptions, i), kGameFont, gFontSizeMake(kCaptionFontSize));
        group->setSelectIndex(fields.selectedIndex);
        return group;
    }

    KXNode* operator()(const UISlideCtrType& fields) const
    {
        auto* box = boxOfSize<KXScrollBox>(m_size); // files give this one size in points
        box->addChild(loadPart(fields.contentLayout));
        return box;
    }

    KXNode* operator()(const UITextType& fields) const
    {
        const Size size = setRealSize(m_size);
        KXTextBox* box =
            KXTextBox::boxWithWidthHeightFont(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                                              fields.font.c_str(), gFontSizeMake(fields.fontSize));
        box->setParserDelegate(TextParser::getSingleton());
        box->setScrollHorizontal(false);
        box->setText(fields.text.c_str());
        return box;
    }

    KXNode* operator()(const UIImageBoxType& fields) const
    {
        if (!fields.usesRect)
            return KXImage::imageWithResource(("img/" + fields.image).c_str());
        return KXImage::imageWithFile(imagePath(fields.image), setRealRect(fields.rect));
    }

    KXNode* operator()(const UIPageType& fields) const
    {
        KXMultiPage* tabs = sized(KXMultiPage::pageWithType(EnumMultiPageType{fields.pageType}));
        unsigned added = 0;
        for (std::size_t i = 0; i < fields.pageLayouts.size(); ++i) {
            // `i` numbers the layouts in the file and `added` the tabs made, and they part when a
            // layout does not load. For layouts 5, 0, 7 with titles A, B, C, id 0 gives null, so 7
            // becomes tab 1 and still gets title C.
            if (KXNode* page = loadPart(fields.pageLayouts[i])) {
                tabs->addPage(page);
                tabs->setTitleAtPage(textOrSpace(fields.titles, i), kGameFont, gFontSizeMake(kCaptionFontSize),
                                     added++);
            }
        }
        return tabs;
    }

private:
    template <class Widget> Widget* sized(Widget* widget) const
    {
        setNodeContentSize(widget, m_size);
        return widget;
    }

    /// Another layout of the package, tagged with its id; null when it does not load.
    KXNode* loadPart(int id, Point anchor = {}, Point position = {}) const
    {
        // getUIWithFile starts a new UICreater for the part. The values set below replace the tag,
        // anchor and position that the part's root had from its own layout.
        KXNode* part = UIEditorParser::getSingleton()->getUIWithFile(m_package, id);
        if (part) {
            part->setTag(id);
            part->setAnchorPoint(anchor);
            part->setPosition(position);
        }
        return part;
    }

    void noteItemLayout(KXNode& container, const std::vector<int>& ids) const
    {
        if (!ids.empty())
            container.setScriptRecord(ItemLayoutContent{m_package, ids.front()});
    }

    KXTable* makeTable(const UIFormSetType& fields) const
    {
        KXTable* table = KXTable::table();
        table->setNumberOfRows(fields.rows);
        table->setNumberOfColumns(fields.columns);
        // The form set's limit on tables × rows × columns already covers this product. Having no
        // cells, as with 3 rows and 0 columns, ends here with an empty table.
        const int cells = fields.rows * fields.columns;
        if (cells == 0)
            return table;
        for (int column = 0; column < fields.columns; ++column)
            setNodeWidthForColumn(table, fields.columnWidth, column);
        for (int row = 0; row < fields.rows; ++row)
            setNodeHeightForRow(table, fields.rowHeight, row);
        table->reflashData();

        const std::vector<int>& ids = fields.cellLayouts;
        for (int tag = 0; tag < cells && !ids.empty(); ++tag) {
            KXNode* cell = table->getChildByTag(tag);
            // Cells beyond the list reuse its first layout: ids 4, 5 over six cells give 4, 5, 4,
            // 4, 4, 4.
            const int id = tag < std::ssize(ids) ? ids[tag] : ids.front();
            cell->addChild(loadPart(id, {0.5f, 0.5f}, cell->getContentSize().center()));
        }
        return table;
    }

    const int m_package;
    const Size m_size;
    ScriptEventListener* const m_listener = ScriptEventListener::getSingleton();
};

} // namespace

KXNode* UICreater::createUI(const LayoutElement& element) const
{
    KXNode* widget = std::visit(WidgetMaker(m_package, element.size), element.fields);
    // A refused form set or radio group arrives here as null and is passed on, so callers have to
    // test the result.
    if (widget) {
        widget->setTag(element.id);
        widget->setAnchorPoint(element.anchor);
        setNodePostion(widget, element.position);
    }
    return widget;
}
