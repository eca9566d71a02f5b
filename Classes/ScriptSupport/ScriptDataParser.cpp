/*
 * Turns each command into a call on one live widget. The path is resolved to a node, then the
 * method number decides the route: from 100 up it goes to the methods common to all nodes, below
 * that to a table keyed by the claimed widget type, whose entries check the real class where they
 * need it. Arguments arrive as one text, which is also offered cut into pieces. Methods that read
 * a widget add its value to the event open in ScriptRequest, so they have an effect only between
 * beginEvent and commitEvent.
 */
#include "ScriptSupport/ScriptDataParser.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Armature/Role/KXRole.h"
#include "Armature/Role/KXRoleNode.h"
#include "Data/ItemProcessor.h"
#include "KX/KXAnimationFactory.h"
#include "KX/KXFile.h"
#include "ScriptSupport/LayoutContent.h"
#include "ScriptSupport/ScriptRequest.h"
#include "ScriptSupport/UIEditorParser.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/WindowStack.h"

using namespace engine;

namespace {

constexpr int kCaptionFontSize = 15;

/// A command's argument, whole or as pieces. A missing piece is empty, or 0.
class Argument {
public:
    // Both forms are kept because free text must stay uncut while number lists are read by
    // position. "10-20" gives number(0) 10 and number(1) 20.
    explicit Argument(const KXString& whole, const char* separator = "-")
        : m_whole(whole), m_pieces(whole.split(separator))
    {
    }

    const KXString& whole() const { return m_whole; }
    const char* text() const { return m_whole.getData(); }
    int number() const { return m_whole.toInt(); }
    bool flag() const { return number() != 0; }

    const KXString::Pieces& pieces() const { return m_pieces; }
    const char* text(int piece) const { return m_pieces.contains(piece) ? m_pieces.at(piece).getData() : ""; }
    int number(int piece) const { return KXString(text(piece)).toInt(); }
    // Takes a packed number apart into three bytes, highest first: 16744448 is 0xFF8000 and gives
    // 255, 128, 0. A missing piece gives 0, 0, 0.
    Color color(int piece = 0) const
    {
        return {number(piece) >> 16 & 255, number(piece) >> 8 & 255, number(piece) & 255};
    }
    /// The design rectangle that follows a path, in points.
    Rect rectAfterPath() const { return setRealRect({number(1), number(2), number(3), number(4)}); }

private:
    KXString m_whole;
    KXString::Pieces m_pieces;
};

ScriptRequest& request()
{
    return *ScriptRequest::getSingleton();
}

KXNode* loadLayout(int package, int id)
{
    return UIEditorParser::getSingleton()->getUIWithFile(package, id);
}

/// A new copy of the layout that a container's items are made from.
KXNode* loadItemLayout(const KXNode& container)
{
    const std::optional<ItemLayoutContent> content = container.scriptRecord<ItemLayoutContent>();
    KXNode* item = content ? loadLayout(content->package, content->layoutId) : nullptr;
    // GetSelectedTag reports this tag, so items made here answer with their layout id.
    if (item)
        item->setTag(content->layoutId);
    return item;
}

// Gives a path only when its file exists, so callers leave the present image alone for an item
// without one. Type 0 skips the lookup.
std::optional<KXString> itemImagePath(int itemType)
{
    Rect unused;
    const KXString path = itemType != 0 ? ItemProcessor::getItemImagePath(itemType, unused) : KXString();
    return KXFile::isFileExists(path) ? std::optional(path) : std::nullopt;
}

/// "#text#" and "$number$" go into the event.
void addLiterals(const Argument& argument)
{
    for (const auto& [index, piece] : argument.pieces()) {
        // A lone "#" is its own front and back, so the length test must reject it, as it must
        // reject an empty piece before front() is called. "#ok#-$7$" adds the text ok and the
        // number 7.
        if (piece.length() < 2 || piece.str().front() != piece.str().back())
            continue;
        const KXString inner = piece.substr(1, piece.length() - 2);
        if (piece.str().front() == '#')
            request().addStringData(inner);
        else if (piece.str().front() == '$')
            request().addIntData(inner.toInt());
    }
}

void runCommonMethod(KXNode& node, int method, const Argument& argument)
{
    enum { Move = 100, SetCommands, Show, Remove, AddLiterals, OpenLayout, CloseLayout, RequestScript };
    KXNode* root = runningUIRoot();
    switch (method) {
    case Move:
        return setNodePostion(&node, {argument.number(0), argument.number(1)});
    case SetCommands:
        // The argument becomes the commands that ScriptEventListener runs when the user acts on
        // this widget. Only the stream form can carry them whole, because the text form is cut at
        // "|" and ",".
        return node.setScriptContent(argument.text(), argument.whole().length());
    case Show:
        return node.setVisible(argument.flag());
    case Remove:
        return node.removeFromParentAndCleanup();
    case AddLiterals:
        return addLiterals(argument);
    case OpenLayout:
        if (root)
            root->addChild(loadLayout(argument.number(0), argument.number(1)));
        return;
    case CloseLayout:
        if (root)
            root->removeChildByTag(argument.number());
        return;
    case RequestScript:
        // This changes the current script, but an event that is open keeps the id it began with.
        return request().requestScript(argument.number(0), argument.number(1));
    }
}

// The methods of each kind of widget. Those from 50 add a value to the event.

void runWindowMethod(KXNode& node, int method, const Argument& argument)
{
    enum { Resize = 0, Title = 3, Background = 4 };
    switch (method) {
    case Resize:
        return setNodeContentSize(&node, {argument.number(0), argument.number(1)});
    case Title:
        if (auto* window = dynamic_cast<KXWindow*>(&node))
            window->setTitle(argument.text());
        return;
    case Background:
        return node.setBackgroundColor(argument.color());
    }
}

void runMethod(KXButton& button, int method, const Argument& argument)
{
    // The server sends these as numbers, 0 to 8 in this order, so a new method belongs at the end.
    enum { Title, TitleImage, Background, BackgroundRect, Pressed, PressedRect, Underline, Enable, ItemImage };
    switch (method) {
    case Title:
        // Reads the text from piece 0 and the colour from piece 3; pieces 1 and 2 are ignored.
        // "Buy-0-0-255" is Buy with colour 0, 0, 255.
        return button.setTitle(argument.text(0), kGameFont, gFontSizeMake(kCaptionFontSize), argument.color(3));
    case TitleImage:
        return button.setTitle(argument.text());
    case Background:
        return button.setBackgroundImage(argument.text());
    case BackgroundRect:
        // "a.png-0-0-40-20" takes the numbers 0, 0, 40 and 20 after the path, so the path itself
        // cannot contain "-".
        return button.setBackgroundImage(argument.text(0), argument.rectAfterPath());
    case Pressed:
        return button.setSelectedImage(argument.text());
    case PressedRect:
        return button.setSelectedImage(argument.text(0), argument.rectAfterPath());
    case Underline:
        return button.setUnderlineVisibled(argument.flag());
    case Enable:
        return button.setTouchEnabled(argument.flag());
    case ItemImage:
        if (const std::optional<KXString> path = itemImagePath(argument.number()))
            button.setBackgroundImage(path->getData());
        return;
    }
}

void runMethod(KXEdit& edit, int method, const Argument& argument)
{
    enum { Text, Placeholder, GetText = 50 };
    switch (method) {
    case Text:
        return edit.setContentText(argument.text());
    case Placeholder:
        return edit.setPlaceHolder(argument.text());
    case GetText:
        return request().addStringData(edit.getContentText());
    }
}

void runMethod(KXImage& image, int method, const Argument& argument)
{
    enum { File, FileRect, ItemImage };
    if (method == File) {
        image.setImage(argument.text());
    } else if (method == FileRect) {
        // Split anew at "|", so this path may contain "-", as in "a-b.png|0|0|40|20". The text
        // form of commands cannot carry it, since "|" ends a record there.
        const Argument barSeparated(argument.whole(), "|");
        image.setImage(barSeparated.text(0), barSeparated.rectAfterPath());
    } else if (method == ItemImage) {
        if (const std::optional<KXString> path = itemImagePath(argument.number()))
            image.setImage(path->getData());
    }
}

void runMethod(KXLabel& label, int method, const Argument& argument)
{
    enum { Text, TextColor, GetText = 50 };
    switch (method) {
    case Text:
        return label.setText(argument.text());
    case TextColor:
        return label.setColor(argument.color());
    case GetText:
        return request().addStringData(label.getText());
    }
}

void runMethod(KXListBox& list, int method, const Argument& argument)
{
    enum { Append, Insert, Remove, Clear, AppendLayout, AppendMarkup, GetCount = 50, GetSelectedTag };
    switch (method) {
    case Append:
        return list.addItem(loadItemLayout(list));
    case Insert:
        return list.insertItemAtIndex(loadItemLayout(list), argument.number());
    case Remove:
        return list.removeItemAtIndex(argument.number());
    case Clear:
        return list.removeAllItems();
    case AppendLayout:
        return list.addItem(loadLayout(argument.number(0), argument.number(1)));
    case AppendMarkup:
        return list.addItem(getItemTextNode(argument.text()));
    case GetCount:
        return request().addIntData(static_cast<int>(list.itemCount()));
    case GetSelectedTag:
        // With nothing selected no number is added, so those added later move up one slot in the
        // event.
        if (const KXNode* item = list.getSelectedItem())
            request().addIntData(item->getTag());
        return;
    }
}

void runMethod(KXPageScrollBox& box, int method, const Argument&)
{
    enum { GetPageCount = 50, GetPageIndex };
    if (method == GetPageCount)
        request().addIntData(box.getPageCount());
    else if (method == GetPageIndex)
        request().addIntData(box.getPageIndex());
}

/// The frames are buttons, tagged by their number among the cells of all tables.
void addCellFrames(KXTable& table, unsigned tableIndex)
{
    const KXString* image = resolveResource("img/item_frame.png");
    const KXString* pressedImage = resolveResource("img/item_frame_select.png");
    table.reflashData();
    if (!image || !pressedImage)
        return;
    const unsigned columns = table.getNumberOfColumns();
    // Without columns there are no cells, so the divisions below are never reached with 0.
    const unsigned cells = table.getNumberOfRows() * columns;
    for (unsigned index = 0; index < cells; ++index) {
        // Row by row: with 5 columns, index 7 is row 1, column 2. The first missing cell ends the
        // work.
        KXTableCell* cell = table.cellForRowAndColumn(index / columns, index % columns);
        if (!cell)
            return;
        KXButton* frame = KXButton::button();
        frame->setBackgroundImage(image->getData());
        frame->setSelectedImage(pressedImage->getData());
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition(cell->getContentSize().center());
        // With 20 cells, index 3 of table 2 gets tag 43. Tags are sure to stay distinct between
        // tables while all of them have the same number of cells.
        cell->addChild(frame, 0, static_cast<int>(index + cells * tableIndex));
    }
}

void runMethod(KXTableBox& box, int method, const Argument& argument)
{
    enum { AddTable, AddCellFrames };
    switch (method) {
    case AddTable:
        return box.addTable(loadItemLayout(box));
    case AddCellFrames:
        for (int index = 0; index < box.getPageCount(); ++index) {
            if (KXTable* table = box.getTableByIndex(index))
                addCellFrames(*table, index);
        }
        return;
    default:
        // The cast picks the page box overload; without it this function would call itself without
        // end. It gives table boxes methods 50 and 51 too.
        return runMethod(static_cast<KXPageScrollBox&>(box), method, argument);
    }
}

void runMethod(KXTextBox& box, int method, const Argument& argument)
{
    enum { Text, AddText, AddLine, Background };
    switch (method) {
    case Text:
        return box.setText(argument.text());
    case AddText:
        return box.addText(argument.text());
    case AddLine:
        return box.addLine(argument.text());
    case Background:
        return box.setBackgroundColor(argument.color());
    }
}

/// For whatever shows a frame animation.
template <class Player> void runAnimationMethod(Player& player, int method, const Argument& argument)
{
    enum { ById, ByIndex };
    KXAnimationFactory* factory = KXAnimationFactory::getSingleton();
    if (method == ById)
        player.setAnimation(factory->generateAnimationById(argument.number(0), argument.number(1)));
    else if (method == ByIndex)
        player.setAnimation(factory->generateAnimationByIndex(argument.number(0), argument.number(1)));
}

void runMethod(KXAnimationNode& node, int method, const Argument& argument)
{
    runAnimationMethod(node, method, argument);
}

void runMethod(KXRoleNode& node, int method, const Argument& argument)
{
    enum { Equip = 2 };
    KXRole* role = node.getRole();
    // Only 2 is handled here, and 0 and 1 are left for the animation methods. A node without a
    // role ignores the command.
    if (role && method == Equip)
        role->setEquipment(argument.number(0), argument.number(1));
    else if (role)
        runAnimationMethod(*role, method, argument);
}

void runMethod(KXRadioGroup& group, int method, const Argument& argument)
{
    enum { Describe, Select, GetSelection = 50 };
    switch (method) {
    case Describe:
        // "1-Easy" describes option 1 as Easy. The text ends at the next "-", while a check box
        // takes its whole argument.
        return group.setDescribe(argument.number(0), argument.text(1), kGameFont, gFontSizeMake(kCaptionFontSize));
    case Select:
        return group.setSelectIndex(argument.number());
    case GetSelection:
        return request().addIntData(group.getSelectIndex());
    }
}

void runMethod(KXCheckBox& box, int method, const Argument& argument)
{
    enum { Describe, Select, GetSelection = 50 };
    switch (method) {
    case Describe:
        return box.setDescribe(argument.text(), kGameFont, gFontSizeMake(kCaptionFontSize));
    case Select:
        return box.setSelect(argument.flag());
    case GetSelection:
        return request().addIntData(box.isSelect());
    }
}

/// The server's word for a widget's kind is never taken on trust.
template <class Widget> void runIfKindFits(KXNode& node, int method, const Argument& argument)
{
    // The overload is chosen by the claimed type, not the real class. A KXTableBox claimed as a
    // PageScrollBox passes the cast, as a derived class, but gets only the page methods.
    if (auto* widget = dynamic_cast<Widget*>(&node))
        runMethod(*widget, method, argument);
}

// The methods of single kinds must stay below this and Move must equal it, or one range would hide
// part of the other.
constexpr int kFirstCommonMethod = 100;

// SendInfo and numbers outside the enum have no entry, so their commands below 100 do nothing. The
// window entry is called without a cast.
const std::map<ScriptWidgetType, void (*)(KXNode&, int, const Argument&)> kMethodsByType = {
    {ScriptWidgetType::Window, runWindowMethod},
    {ScriptWidgetType::Button, runIfKindFits<KXButton>},
    {ScriptWidgetType::Edit, runIfKindFits<KXEdit>},
    {ScriptWidgetType::Image, runIfKindFits<KXImage>},
    {ScriptWidgetType::Label, runIfKindFits<KXLabel>},
    {ScriptWidgetType::ListBox, runIfKindFits<KXListBox>},
    {ScriptWidgetType::PageScrollBox, runIfKindFits<KXPageScrollBox>},
    {ScriptWidgetType::TableBox, runIfKindFits<KXTableBox>},
    {ScriptWidgetType::TextBox, runIfKindFits<KXTextBox>},
    {ScriptWidgetType::AnimationNode, runIfKindFits<KXAnimationNode>},
    {ScriptWidgetType::RoleNode, runIfKindFits<KXRoleNode>},
    {ScriptWidgetType::RadioGroup, runIfKindFits<KXRadioGroup>},
    {ScriptWidgetType::CheckBox, runIfKindFits<KXCheckBox>},
};

} // namespace

void ScriptDataParser::run(const std::vector<__ScriptData__>& commands)
{
    for (const __ScriptData__& command : commands) {
        // Looked up just before its command runs, so that a command can act on a layout that an
        // earlier one opened and misses one that it removed.
        KXNode* node = UIEditorParser::getSingleton()->getNodeByID(command.nodePath.getData());
        processMethod(node, command.widgetType, command.method, command.argument);
    }
}

// The type matters only below 100. Type 5, method 0, argument "Hi" sets a label's text; method 102
// with "0" hides a widget of any kind.
void ScriptDataParser::processMethod(KXNode* node, ScriptWidgetType type, int method, const KXString& argument)
{
    if (!node)
        return;
    // Remove may drop the last other reference while the method is still running on the node.
    const Ref<KXNode> keepAlive(node);
    if (method >= kFirstCommonMethod)
        runCommonMethod(*node, method, Argument(argument));
    else if (const auto methods = kMethodsByType.find(type); methods != kMethodsByType.end())
        methods->second(*node, method, Argument(argument));
}
