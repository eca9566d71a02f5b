/*
 * Follows a layout from its XML text to live widgets, and then the commands and events that run
 * between those widgets and the server. Layouts are compiled to the binary form, written to disk
 * and built by the parser, with damaged and endless ones among them. The tests on ServerUiThreaded
 * add a socket that plays the server: it sends packages and commands and reads back the events.
 * Widgets are looked up by their chain of tags, which is also how the commands address them.
 * Positions in a layout count double on the screen, so 40 in the text becomes 80 in an
 * expectation.
 */
#include "GameWidgetTest.h"

#include "Armature/Role/KXRole.h"
#include "Armature/Role/KXRoleNode.h"
#include "KX/KXPath.h"
#include "Layout/LayoutWriter.h"
#include "Net/CommandId.h"
#include "ScriptSupport/FileTransport.h"
#include "ScriptSupport/ScriptDataParser.h"
#include "ScriptSupport/ScriptRequest.h"
#include "ScriptSupport/UICreater.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Support/ChannelPeer.h"
#include "Support/ZipArchive.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Progress/KXProgressBar.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXMultiPage.h"
#include "UI/Scroll/KXPageHint.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

#include <filesystem>

using namespace engine;
using namespace testing;

namespace {

// Package 7 holds a layout with the same number, and the root of that layout has the tag 50, with
// which each path such as "50-3" begins.
constexpr int kPackage = 7;
constexpr int kWindow = 50;

// Several values do not fit on purpose. Layout 404 has no file, so the list ends up with two
// items. The radio group has three columns but two texts, and the two layouts named for the cells
// must serve four cells in each table. The page box names 20, its own child, between two layouts
// from other files.
constexpr const char* kEveryElement = R"(
    <window id="50" width="540" height="300" close-button="true">
      <button id="3" x="20" y="20" use-images="true" image="btn0121.png" width="5" height="5" title="Send"/>
      <edit id="4" x="100" y="20" width="90" height="22" text="abc" listener="true" lift="40"/>
      <check-box id="5" x="210" y="20" text="Ready" selected="true"/>
      <node id="6" x="300" y="20" width="60" height="20"><label id="8" text="Nested"/></node>
      <list id="9" x="20" y="60" width="70" height="70" items="101 404 101"/>
      <form-set id="10" x="100" y="60" width="140" height="70" tables="2" rows="2" columns="2" column-width="70"
                row-height="35" cells="101 102">
        <page-hint id="11" y="-12" width="140" height="10"/>
      </form-set>
      <page-box id="12" x="260" y="60" width="210" height="70" page-count="3" pages="101 20 102">
        <node id="20" anchor="0.5 0.5" width="70" height="70"/>
      </page-box>
      <progress id="13" x="20" y="145" max="100" value="40"/>
      <radio-group id="14" x="20" y="150" rows="1" columns="3" cell-width="60" cell-height="20" texts="A|B" selected="1"/>
      <slide id="15" x="220" y="170" width="120" height="60" content="102"/>
      <text id="16" x="20" y="210" width="150" height="40" text="Some *2marked*0 text"/>
      <image id="17" x="200" y="230" anchor="0.5 0.25" image="img5041.png" use-rect="true" rect="16 0 16 16"/>
      <multi-page id="18" x="340" y="60" width="190" height="200" style="1" titles="One" pages="101 102"/>
    </window>)";

std::string compiled(const std::string& elements)
{
    return layout::compile("<layout>" + elements + "</layout>");
}

// The package number tells the creator where to look for layouts that the elements name. The
// result is null when no root can be built.
KXNode* build(std::string_view file)
{
    KXInputStream stream(file.data(), file.size());
    return UICreater().createUI(stream, kPackage);
}

struct Layouts : GameWidgetTest {
    Layouts()
    {
        writeLayout(kPackage, kEveryElement);
        writeLayout(101, R"(<node id="1" width="60" height="20"><label id="2" text="Row"/></node>)");
        writeLayout(102, R"(<label id="1" text="Other"/>)");
    }

    void writeLayout(int id, const std::string& elements)
    {
        // The folder repeats the value of kPackage as text, so the two must be changed together.
        writeFile("common/ui/7/" + std::to_string(id) + ".ui", compiled(elements));
    }

    UIEditorParser& parser = *UIEditorParser::getSingleton();
};

TEST_F(Layouts, EveryElementBecomesItsWidget)
{
    play("put(KXFunction:getUiById(7), 20, 20, 50)");
    step(3);
    saveScreenshot("layout");

    // With use-images the 5 x 5 given in the layout does not count.
    EXPECT_EQ(find<KXButton>({kWindow, 3})->getContentSize(), Size(120, 52));
    EXPECT_STREQ(find<KXEdit>({kWindow, 4})->getContentText(), "abc");
    EXPECT_TRUE(find<KXCheckBox>({kWindow, 5})->isSelect());
    EXPECT_STREQ(find<KXLabel>({kWindow, 6, 8})->getText(), "Nested");
    EXPECT_EQ(find<KXListBox>({kWindow, 9})->itemCount(), 2u);
    EXPECT_EQ(find<KXProgressBar>({kWindow, 13})->getValue(), 40u);
    EXPECT_EQ(find<KXRadioGroup>({kWindow, 14})->getSelectIndex(), 1);
    EXPECT_EQ(find<KXRadioGroup>({kWindow, 14})->getDescirbe(2), " ");
    // The slide reports its width as written, 120, while the text box below reports 300 for a
    // written 150.
    EXPECT_EQ(find<KXScrollBox>({kWindow, 15})->getWidth(), 120u);
    EXPECT_EQ(find<KXTextBox>({kWindow, 16})->getWidth(), 300u);
    // The rect of 16 x 16 is drawn at 32 x 32. With the anchor, x is 2 x 200 - 0.5 x 32 = 384 and
    // y is 2 x 230 - 0.25 x 32 = 452.
    EXPECT_EQ(find<KXImage>({kWindow, 17})->boundingBox(), Rect(384, 452, 32, 32));
    EXPECT_TRUE(find<KXMultiPage>({kWindow, 18})->getPageWithTag(102));

    // Cells beyond the list get its first layout.
    EXPECT_TRUE(find({kWindow, 10, 1, 1, 102}) && find({kWindow, 10, 1, 3, 101}));
    // The hint is written inside the form set but becomes a child of the window. Its place
    // therefore includes that of the form set: y is 2 x (60 - 12) = 96.
    EXPECT_EQ(find<KXPageHint>({kWindow, 11})->getBoundPageScrollBox(), find({kWindow, 10}));
    EXPECT_EQ(find({kWindow, 11})->getPosition(), Point(200, 96));

    // A page in the file itself stands in line with those loaded from others.
    EXPECT_EQ(find({kWindow, 12, 20})->getPosition(), Point(140, 0));
    EXPECT_EQ(find({kWindow, 12, 102})->getPosition(), Point(280, 0));
}

TEST_F(Layouts, PathsLeadToWidgetsAndBack)
{
    ui().addChild(parser.getUIWithFile(kPackage));
    EXPECT_EQ(evalLua("KXFunction:getUiIdlist(KXFunction:getUiNodeByIdlist('50-6-8')):getData()"), "50-6-8");
    // The way down skips the list's inner container, but the way back names it by its tag -1,
    // which gives the double dash. A path and the id list made from its widget can therefore
    // differ.
    EXPECT_EQ(parser.getIDList(parser.getNodeByID("9-1", find({kWindow}))), "50-9--1-1");
    EXPECT_FALSE(parser.getNodeByID("50-77-8"));
    EXPECT_FALSE(parser.getNodeByID(nullptr));
    EXPECT_TRUE(parser.getUIWithFile("common/ui/7/101.ui"));
}

TEST_F(Layouts, TheTreeFollowsTheParentIds)
{
    // Label 2 comes before its parent in the file and is still attached to it. Label 3 names a
    // parent that does not exist and is left out.
    KXNode* root = build(compiled(R"(<label id="2" parent="1"/><node id="1"/><label id="3" parent="9"/>)"));
    ASSERT_EQ(root->getTag(), 1);
    EXPECT_THAT(root->children(), SizeIs(1));

    EXPECT_FALSE(build(compiled(R"(<node id="1" parent="7"/>)")));
    EXPECT_EQ(build(compiled(R"(<node id="0"/>)"))->getTag(), 0);
    // The image cannot be built without its picture, so its child takes its place as the root.
    // That differs from the case of parent 7 above, which is not in the file at all and gives
    // null.
    EXPECT_EQ(build(compiled(R"(<image id="1" image="missing.png"><node id="2"/></image>)"))->getTag(), 2);
}

TEST_F(Layouts, AFileCutShortBuildsTheElementsItHoldsWhole)
{
    // A prefix of the file holds k labels whole once it is as long as the file of the window with k labels.
    const auto windowWith = [](int labels) {
        std::string elements = R"(<window id="50" width="200" height="100">)";
        for (int id = 1; id <= labels; ++id)
            elements += R"(<label id=")" + std::to_string(id) + R"(" text="Label"/>)";
        return compiled(elements + "</window>");
    };
    const std::string file = windowWith(3);
    for (std::size_t length = 0; length <= file.size(); ++length) {
        KXNode* root = build(std::string_view(file).substr(0, length));
        // Stays at -1 while the prefix is too short even for the window, and then nothing may be
        // built. Otherwise it is the number of labels that must be there, and those with higher
        // ids must be missing.
        int labelsWhole = -1;
        while (labelsWhole < 3 && windowWith(labelsWhole + 1).size() <= length)
            ++labelsWhole;
        if (labelsWhole < 0) {
            ASSERT_FALSE(root) << length;
            continue;
        }
        ASSERT_TRUE(root) << length;
        ASSERT_EQ(root->getTag(), kWindow) << length;
        for (int id = 1; id <= 3; ++id)
            ASSERT_EQ(dynamic_cast<KXLabel*>(root->getChildByTag(id)) != nullptr, id <= labelsWhole) << length;
    }

    // A count beyond the elements that follow costs nothing.
    std::string overcounted = file;
    overcounted.at(0) = static_cast<char>(255);
    EXPECT_TRUE(build(overcounted)->getChildByTag(3));
}

TEST_F(Layouts, DamagedElementsAreLeftOutOrMadeHarmless)
{
    std::string confused = compiled(R"(<node id="1"/>)");
    // Byte 6 holds the type of the element, so the data of a plain node is now read as that of a
    // list.
    confused.at(6) = static_cast<char>(LayoutElementType::List);
    EXPECT_FALSE(build(confused));

    // This asks for 30000 x 30000 x 30000 cells and has to be turned down before they are made.
    EXPECT_FALSE(build(compiled(R"(<form-set id="1" tables="30000" rows="30000" columns="30000"/>)")));
    // A negative row count, a selection out of range or a rect with three numbers instead of four
    // does not cost the widget.
    EXPECT_TRUE(build(compiled(R"(<radio-group id="1" rows="-3" selected="9"/>)")));
    EXPECT_TRUE(build(compiled(R"(<image id="1" image="img5041.png" use-rect="true" rect="1 2 3"/>)")));
}

TEST_F(Layouts, ALayoutThatContainsItselfIsLeftOutThere)
{
    writeLayout(1, R"(<list id="1" items="1 2"/>)");
    // The circle closes both directly, as layout 1 lists itself, and by way of layout 2. What
    // remains is a list with the slide as its one item, and the slide is empty.
    writeLayout(2, R"(<slide id="2" content="1"/>)");
    auto* list = dynamic_cast<KXListBox*>(parser.getUIWithFile(kPackage, 1));
    ASSERT_EQ(list->itemCount(), 1u);
    EXPECT_THAT(list->getItems().front()->getChildren(), IsEmpty());
}

TEST_F(Layouts, TablesThatNameTablesBuildABoundedNumberOfCells)
{
    // Each cell names the next layout, whose cells name the one after: 100 x 100 x 100 cells in all.
    for (int id = 1; id <= 3; ++id)
        writeLayout(id, R"(<form-set id="1" tables="1" rows="10" columns="10" cells=")" + std::to_string(id + 1) +
                            R"("/>)");
    writeLayout(4, R"(<radio-group id="1" rows="1" columns="2"/>)");

    const auto cellsIn = [](Node* node) {
        int cells = 0;
        // A std::function, because the lambda has to call itself by name to reach cells inside
        // cells.
        const std::function<void(Node*)> count = [&](Node* parent) {
            for (Node* child : parent->children()) {
                cells += dynamic_cast<KXTableCell*>(child) != nullptr;
                count(child);
            }
        };
        count(node);
        return cells;
    };
    Node* nested = parser.getUIWithFile(kPackage, 1);
    ASSERT_TRUE(nested);
    // Unbounded, there would be 100 + 10,000 + 1,000,000 cells. More than 1000 must still be
    // built, so reaching the bound cuts the layout short and does not discard it.
    EXPECT_LE(cellsIn(nested), UICreater::kMostWidgets);
    EXPECT_GT(cellsIn(nested), 1000);

    // The bound is for one layout with all that it names: the next one starts afresh.
    EXPECT_EQ(cellsIn(parser.getUIWithFile(kPackage, 3)), 100);
}

TEST(LayoutWriter, RefusesWhatItCannotWrite)
{
    // In turn: broken XML, an unknown element, an unknown attribute, a number out of range, a flag
    // that is not a truth value, and an anchor with one number instead of two.
    for (const char* elements : {"<node", "<dial/>", R"(<node colour="1"/>)", R"(<node x="40000"/>)",
                                 R"(<node drag="yes"/>)", R"(<node anchor="1"/>)"})
        EXPECT_THROW(compiled(elements), layout::Error) << elements;
}

/// The client's second channel is connected to a socket of the test's.
struct ServerUiThreaded : Layouts {
    ServerUiThreaded()
    {
        // The results are not used: the calls see to it that both objects exist before the server
        // sends its first message.
        ScriptRequest::getSingleton();
        FileTransport::getSingleton();
    }

    static std::string event(int scriptId, const char* path, std::vector<int> numbers, std::vector<KXString> texts = {})
    {
        // An event has six pairs of a number and a text. Tests give the leading ones, and the rest
        // are filled with 0 and empty texts.
        numbers.resize(6);
        texts.resize(6);
        KXDataTransStream message(CommandId::ClientUi);
        // The integer types are spelled out because they decide how many bytes go into the frame.
        message << std::uint16_t{15} << scriptId << path;
        for (int i = 0; i < 6; ++i)
            message << numbers[i] << texts[i];
        return message.toFrame();
    }

    void sendPackage(const std::string& elements)
    {
        // The entry has the name of the main layout of package 7, so each archive sent this way
        // takes the place of that layout.
        const KXString archive = zipArchive({{"7.ui", compiled(elements)}});
        server.send(ChannelPeer::frame(CommandId::UiPackage, std::uint8_t{45}, kPackage, std::uint16_t{0}, archive));
    }

    /// Animation 2 of list 5 in that folder: one square frame.
    void writeAnimation(const std::string& folder, int side)
    {
        const std::string length = "<integer>" + std::to_string(side) + "</integer>";
        const std::string animation = "<key>frameWidth</key>" + length + "<key>frameHeight</key>" + length +
                                      "<key>frameCount</key><integer>1</integer>";
        writeImage("common/ani/" + folder + "/5.pn", Image(side, side, Color::white()));
        writeFile("common/ani/" + folder + "/5.plist",
                  R"(<?xml version="1.0"?><plist version="1.0"><dict><key>image</key><string>5.pn</string>)"
                  "<key>animations</key><dict><key>2</key><dict>" +
                      animation + "</dict></dict></dict></plist>");
    }

    void openWindow()
    {
        // Opens the window from the files on disk, without any message from the server. Events
        // then carry 0 as their script id, not the number of the package.
        ScriptRequest::getSingleton()->parseUi(kPackage);
        stepSeconds(0.3);
    }

    static void run(const char* commands) { ScriptDataParser::getSingleton()->parseData(commands); }
    static void give(KXNode* widget, const char* commands)
    {
        // Method 101 stores the commands in the widget, to be run when it is used.
        ScriptDataParser::getSingleton()->processMethod(widget, ScriptWidgetType::SendInfo, 101, commands);
    }

    ChannelPeer server{*this};
};

TEST_F(ServerUiThreaded, TheServerOpensAWindowAndHearsItsButton)
{
    writeFile("common/UIResource_HD/version.dat", "12\n");
    server.send(ChannelPeer::frame(CommandId::ClientUi, std::uint16_t{10}, kPackage));
    EXPECT_EQ(server.next(), ChannelPeer::frame(CommandId::ClientUi, std::uint16_t{13}, kPackage, 12, 0));

    sendPackage(kEveryElement);
    server.send(ChannelPeer::frame(CommandId::ClientUi, std::uint16_t{13}));
    // Two instructions: the first gives button 50-3 its commands, and the second addresses the
    // window. The commands are separated by bars, and each names a path, a widget type, a method
    // and an argument. These read the edit, read the check box and then add values of their own.
    server.send(ChannelPeer::frame(CommandId::ClientUi, std::uint16_t{14}, std::uint8_t{2}, "50-3", std::uint8_t{2},
                                   std::uint8_t{101}, "x,50-4,3,50,|x,50-5,17,50,|x,50,0,104,#ok#-$9$-xyz-#", "50",
                                   std::uint8_t{0}, std::uint8_t{103}));
    // The button appears before its commands arrive, so waiting for the widget alone could lead to
    // a tap that does nothing.
    ASSERT_TRUE(await([] { return find({kWindow, 3}) && !find({kWindow, 3})->getScriptContent().empty(); }));
    stepSeconds(0.3);
    EXPECT_THAT(navigation().getWindowControllers(), SizeIs(1));

    tap(find({kWindow, 14})->convertToWorldSpace({5, 45})); // no commands, so no event
    tap(find({kWindow, 3}));
    // The values read from the widgets come first: 1 for the ticked box and "abc" from the edit.
    // In the argument, $9$ adds a number and #ok# a text, while xyz and the single # add nothing.
    EXPECT_EQ(server.next(), event(kPackage, "50-3", {1, 9}, {"abc", "ok"}));
}

TEST_F(ServerUiThreaded, EachPackageReplacesTheOneBefore)
{
    // Both packages have the number 7, so the second root appears only if the archive and layout
    // of the first are really replaced.
    for (const int tag : {61, 62}) {
        sendPackage("<node id='" + std::to_string(tag) + "'/>");
        EXPECT_TRUE(await([&] { return find({tag}) != nullptr; }));
    }
}

TEST_F(ServerUiThreaded, APackageThatCannotBeSavedOpensNothing)
{
    // A folder that is not empty stands where the archive should be saved, so the file cannot be
    // written.
    std::filesystem::create_directories(KXPath::getSingleton()->getDownloadPath().str() + "ui/7.zip/in-the-way");
    sendPackage(kEveryElement);
    // Wait for the message first: a window that is missing right after sending would prove
    // nothing.
    ASSERT_TRUE(await([&] { return loggedText().find("file trans error!") != std::string::npos; }));
    EXPECT_FALSE(find({kWindow}));
}

TEST_F(ServerUiThreaded, CommandsMayReplaceThemselvesAndRemoveTheirWidget)
{
    openWindow();
    auto* list = find<KXListBox>({kWindow, 9});
    // The second command overwrites the text that is being run, and the rest must go on from the
    // old one, as the closed window shows. The event names the list, not the item that held the
    // commands, and the 5 from the last command is not part of it.
    give(list->getItems().at(1), "x,50-9,6,51,|x,50-9-1,0,101,y|x,50-9,6,3,|x,50-9,6,50,|x,50,0,106,50|x,50,0,104,$5$");
    list->setSelectItem(1);
    EXPECT_EQ(server.next(), event(0, "50-9", {1, 0}));
    EXPECT_FALSE(find({kWindow}));
}

TEST_F(ServerUiThreaded, EventsNestButDoNotRecurse)
{
    openWindow();
    // The group's commands change its own selection, which must not start them again. The box's
    // commands change the group halfway through, so the event of the group is complete first, with
    // its own value 2 and none of those gathered for the box.
    give(find({kWindow, 14}), "x,50-14,16,1,2|x,50-14,16,50,");
    give(find({kWindow, 5}), "x,50,0,104,$1$-$2$-$3$|x,50-14,16,1,0|x,50,0,104,$4$-$5$-$6$-$7$");
    tap(find({kWindow, 5}));
    EXPECT_EQ(server.next(), event(0, "50-14", {2}));
    // Both 104 commands add to one event, sent when the box's commands are done. It has room for
    // six numbers, so the 7 is dropped.
    EXPECT_EQ(server.next(), event(0, "50-5", {1, 2, 3, 4, 5, 6}));
}

TEST_F(ServerUiThreaded, CommandsSetWidgets)
{
    openWindow();
    // The colour 16744448 is 0xFF8000, or 255, 128, 0. Method 100 moves the node to 10-20 and
    // method 0 resizes it to 30-40, both doubled on the screen. The last command uses the label
    // type on an edit, so the edit keeps its text.
    run("x,50-10,11,0,|x,50-6-8,5,0,Sonar|x,50-6-8,5,1,16744448|x,50-6,0,100,10-20|x,50-6,0,0,30-40|x,50-17,4,102,0|"
        "x,50-9,6,0,|x,50-9,6,1,0|x,50-9,6,5,*2text|x,50-9,6,4,7-102|x,50-9,6,2,1|x,50-10,11,1,|x,50-3,2,7,0|"
        "x,50,0,105,7-101|x,50-4,5,0,not a label");

    EXPECT_STREQ(find<KXLabel>({kWindow, 6, 8})->getText(), "Sonar");
    EXPECT_EQ(find<KXLabel>({kWindow, 6, 8})->getColor(), Color(255, 128, 0));
    EXPECT_EQ(find({kWindow, 6})->boundingBox(), Rect(20, 40, 60, 80));
    EXPECT_FALSE(find({kWindow, 17})->isVisible());
    EXPECT_EQ(find<KXListBox>({kWindow, 9})->itemCount(), 5u);
    EXPECT_TRUE(find<KXButton>({kWindow, 10, 1, 2, 6}));
    // The layout that the table box names becomes its third page, though its root is no table.
    EXPECT_EQ(find<KXTableBox>({kWindow, 10})->getPageCount(), 3);
    EXPECT_STREQ(find<KXLabel>({kWindow, 10, 2, 2})->getText(), "Row");
    EXPECT_FALSE(find({kWindow, 3})->isTouchEnabled());
    EXPECT_TRUE(find({1}));
    EXPECT_STREQ(find<KXEdit>({kWindow, 4})->getContentText(), "abc");
}

TEST_F(ServerUiThreaded, CommandsChooseAnimationsByIdOrByIndex)
{
    writeAnimation("id", 8);
    writeAnimation("index", 16);
    KXAnimationNode* node = KXAnimationNode::node();
    KXRole* role = KXRole::role();
    ui().addChild(node, 0, 1);
    ui().addChild(KXRoleNode::nodeWithRole(role), 0, 2);

    // Both folders have animation 2 of list 5, but in different sizes, so the size shows which was
    // used: method 0 reads from the folder "id" and method 1 from "index".
    run("x,1,14,0,5-2|x,2,15,1,5-2");
    EXPECT_EQ(node->getContentSize(), Size(8, 8));
    ASSERT_TRUE(role->getAnimation());
    EXPECT_EQ(role->getAnimation()->getFrameRect().size, Size(16, 16));

    run("x,1,14,1,5-404|x,2,15,0,404-2|x,2,15,2,99-1");
    // Asking for an animation that does not exist also takes away the one shown before. The frame
    // after it checks that drawing copes with that.
    EXPECT_FALSE(node->getAnimation());
    step();
}

TEST_F(ServerUiThreaded, NoMethodHarmsAWidgetOfAnyKind)
{
    // Held by a reference, so that the comparison at the end stays valid whatever the methods do
    // to the tree.
    const engine::Ref<KXNode> window = show(parser.getUIWithFile(kPackage), {});
    std::vector<KXNode*> widgets = shownIn<KXNode>(*window);
    widgets.push_back(window);
    for (const char* argument : {"", "1-99999999999-3-4-5"}) {
        for (KXNode* widget : widgets) {
            // Each widget is addressed as every type from 0 to 19, so most calls do not fit it.
            // The arguments are an empty one and one with a number too large for 32 bits.
            for (int type = 0; type <= 19; ++type) {
                for (const int method : {0, 1, 2, 3, 4, 5, 6, 7, 8, 50, 51, 100, 101, 104, 105, 108})
                    ScriptDataParser::getSingleton()->processMethod(widget, ScriptWidgetType{type}, method, argument);
            }
        }
        step();
    }
    EXPECT_EQ(find({kWindow}), window);
}

TEST_F(ServerUiThreaded, AListenedEditLiftsTheSceneWhileItHasTheKeyboard)
{
    openWindow();
    tap(find({kWindow, 4}));
    stepSeconds(0.4);
    // The edit's lift of 40 is doubled as well.
    EXPECT_EQ(director().runningScene()->getPosition(), Point(0, 80));
    type("\n");
    stepSeconds(0.4);
    EXPECT_EQ(director().runningScene()->getPosition(), Point(0, 0));

    tap(find({kWindow, 4}));
    stepSeconds(0.4);
    // Closing the window takes the edit away while it still has the keyboard, and the scene must
    // come down without a line end being typed.
    tap(find({kWindow, KXWindow::kCloseButtonTag}));
    stepSeconds(0.6);
    EXPECT_FALSE(find({kWindow}));
    EXPECT_EQ(director().runningScene()->getPosition(), Point(0, 0));
}

} // namespace
