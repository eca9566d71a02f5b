// What becomes widgets: the second channel's commands, markup and layouts.

#include "Engine/IO/Files.h"
#include "Fuzz/Targets/Targets.h"
#include "KX/KXMessageCenter.h"
#include "Layout/LayoutWriter.h"
#include "Net/CommandId.h"
#include "ScriptSupport/FileTransport.h"
#include "ScriptSupport/ScriptRequest.h"
#include "ScriptSupport/UICreater.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/Chat/ChatEntryPoints.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Chat/LinkFilter.h"
#include "Social/Npc/NPCDialogProcess.h"
#include "Support/BattleTest.h"
#include "Support/ChannelPeer.h"
#include "Support/SceneSearch.h"
#include "Support/ZipArchive.h"
#include "UI/Core/KXBaseScene.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/NodeBuilding.h"

#include <filesystem>

using namespace engine;

namespace fuzz {

namespace {

using Byte = std::uint8_t;
using Short = std::uint16_t;

// The same number as in the paths "common/ui/7/" and in the name 7.ui, which have to change along
// with it.
constexpr int kPackage = 7;

// The place in this list matters: prepareChannel() puts element n into package 200 + n and
// addresses it by its id, such as "50-9" for the list at place 4. Add new ones at the end. The
// contents named 101 refer to the file 101.ui beside the layout.
constexpr const char* kElements[] = {
    R"(<button id="3" x="20" y="20" use-images="true" width="50" height="25" title="Send"/>)",
    R"(<edit id="4" x="100" y="20" width="90" height="22" text="abc" listener="true" lift="40"/>)",
    R"(<check-box id="5" x="210" y="20" text="Ready" selected="true"/>)",
    R"(<node id="6" x="300" y="20" width="60" height="20" drag="true"><label id="8" text="Nested"/></node>)",
    R"(<list id="9" x="20" y="60" width="70" height="70" items="101 101"/>)",
    R"(<form-set id="10" x="100" y="60" width="140" height="70" rows="1" columns="2" column-width="70"
                 row-height="35" cells="101"><page-hint id="11" y="-12" width="140" height="10"/></form-set>)",
    R"(<page-box id="12" x="260" y="60" width="140" height="70" page-count="2" pages="101 20"><node id="20"/></page-box>)",
    R"(<progress id="13" x="20" y="145" max="100" value="40"/>)",
    R"(<radio-group id="14" x="20" y="150" rows="1" columns="2" cell-width="60" cell-height="20" texts="A|B"/>)",
    R"(<slide id="15" x="220" y="170" width="120" height="60" content="101"/>)",
    R"(<text id="16" x="20" y="210" width="150" height="40" text="Some *2marked*0 text"/>)",
    R"(<image id="17" x="200" y="230" anchor="0.5 0.25" image="img5041.png" use-rect="true" rect="16 0 16 16"/>)",
    R"(<multi-page id="18" x="340" y="60" width="190" height="200" style="1" titles="One" pages="101"/>)",
};

// Some seeds pick a line by its place, and the chat seeds by their code modulo the number of
// lines, so a new order changes which text goes with which code.
constexpr const char* kMarkupLines[] = {
    "*2Hello_*aworld \xe6\xbd\x9c\xe8\x89\x87 and a line long enough to be wrapped",
    "*2@(1145001,2,3,4)link*3@(5)one*4@(2003,6,7)two*5@any!text",
    "*|Nemo+Ahab:message*|System:hello",
    "*2a#(10001)b#3c#(12,1002,3,4)#(30001,2003,4,5)#(50001,1,2)#(60001,2)#(61001,3)#(150001)",
    "k1101 l1102 m1103 e1 /01",
};

std::string windowOf(const std::string& elements)
{
    // The window's id 50 is the first part of the widget paths in the seeds, as in "50-3" for the
    // button inside it.
    return layout::compile(R"(<layout><window id="50" width="540" height="300" close-button="true">)" + elements +
                           "</window></layout>");
}

void writeListItem(BattleTest& client)
{
    client.writeFile("common/ui/7/101.ui",
                     layout::compile(R"(<layout><node id="1" width="60" height="20"/></layout>)"));
}

void tapButton(BattleTest& client, std::size_t index)
{
    // The index wraps around, so any byte hits a button if there is one: 9 among four buttons is
    // the second.
    const std::vector<KXButton*> buttons = allOf<KXButton>(*director().runningScene());
    if (!buttons.empty())
        client.tap(buttons[index % buttons.size()]);
}

/// Near the widget's top left corner, where lists and groups have their first entry.
void tapPath(BattleTest& client, const KXString& path)
{
    // A path that names no widget taps nothing. The origin of a node is its bottom left corner, so
    // the height less 10 is near the top.
    if (const KXNode* widget = UIEditorParser::getSingleton()->getNodeByID(path.getData()))
        client.tap(widget->convertToWorldSpace({10, widget->getContentSize().height - 10}));
}

void clearScreen(BattleTest& client)
{
    // Windows are held by the navigation controller and other widgets by the UI root, so both are
    // emptied before the next input.
    KXBaseScene::getRunningScene()->getNavigationController()->removeAllWindowControllers();
    client.ui().removeAllChildrenWithCleanup();
}

/// Frames with these commands stand for what the player does between two messages.
enum Act : Short { kTapButton, kOpenChat, kWait, kTapPath };

// Fields go out in the type they are given, so literals must be Byte or Short where the reader
// takes one, as with the Byte after kTapButton that receiveCommands() reads.
template <class... Fields> std::string frame(Short command, const Fields&... fields)
{
    return ChannelPeer::frame(command, fields...);
}

std::string chatFrame(Short code, const char* content)
{
    return frame(CommandId::Chat, 0xff8000, code, Short{0}, 0, "Ahab", "Nemo", content);
}

std::string dialogFrame(Byte action, const char* text)
{
    return frame(CommandId::NpcDialog, Short{0}, Short{0}, 1, Short{0}, Byte{1}, action, text, "Title", 10000);
}

/// Every method of a widget type up to `lastMethod`, and then those that get.
std::string methodFrames(const char* path, Byte type, Byte lastMethod)
{
    // One frame for each method: a lastMethod of 4 gives the methods 0 to 4 and the three below,
    // eight frames in all.
    std::string frames;
    const auto add = [&](Byte method) {
        // The zeros leave room for any number.
        frames += frame(CommandId::ClientUi, Short{14}, Byte{1}, path, type, method,
                        "0000000001-0000000101-0000000002-0000000016-0000000016");
    };
    // The counter is a Byte, so lastMethod must stay below 255, or the loop would not end.
    for (Byte method = 0; method <= lastMethod; ++method)
        add(method);
    for (const Byte method : {50, 51, 100})
        add(method);
    return frames;
}

Inputs prepareChannel(BattleTest& client)
{
    // Called only so that these objects exist before the first command is dispatched.
    ScriptRequest::getSingleton();
    FileTransport::getSingleton();
    ChatProcessor::getSingleton();
    NPCDialogProcess::getSingleton();
    // Must come before the loop, which reads this file back and copies it into the folder of each
    // package.
    writeListItem(client);

    // Each element is in a package of its own, since a window of them all is slow to build.
    constexpr int kFirstPackage = 200;
    // Thirteen elements fill the packages 200 to 212. A layout carries the number of its package
    // as its name, as in 204/204.ui.
    for (int package = kFirstPackage; const char* element : kElements) {
        const std::string id = std::to_string(package++);
        client.writeFile("common/ui/" + id + "/" + id + ".ui", windowOf(element));
        client.writeFile("common/ui/" + id + "/101.ui", files::read("common/ui/7/101.ui").value());
    }
    // Two commands open a window: the first names the package, so open(4) asks for 204, and the
    // second follows without a value.
    const auto open = [](int element) {
        return frame(CommandId::ClientUi, Short{10}, kFirstPackage + element) + frame(CommandId::ClientUi, Short{13});
    };
    // Sends type 2 whatever the path is, whereas methodFrames() is told the type that belongs to
    // the widget.
    const auto command = [](const char* path, Byte method, const char* argument) {
        return frame(CommandId::ClientUi, Short{14}, Byte{1}, path, Byte{2}, method, argument);
    };
    // The wait gives a window half a second to appear before its second button is tapped, or the
    // only one if there is just one. This uses two of the six acts of an input.
    const std::string tap = frame(kWait) + frame(kTapButton, Byte{1});

    Inputs seeds = {
        open(0) + methodFrames("50", 0, 4) + methodFrames("50-3", 2, 8),
        open(1) + methodFrames("50-4", 3, 1),
        open(2) + methodFrames("50-5", 17, 1),
        open(3) + methodFrames("50-6-8", 5, 1),
        open(4) + methodFrames("50-9", 6, 5),
        open(5) + methodFrames("50-10", 11, 1),
        open(6) + methodFrames("50-12", 10, 0),
        open(8) + methodFrames("50-14", 16, 1),
        open(10) + methodFrames("50-16", 13, 3),
        open(11) + methodFrames("50-17", 4, 2),
        open(0) + command("50-3", 102, "1") + command("50", 105, "0204-0204") + command("50", 107, "7-1") +
            command("50", 106, "50") + command("50", 103, ""),
        frame(CommandId::UiPackage, Byte{45}, kPackage, Short{0},
              KXString(zipArchive({{"7.ui", windowOf(kElements[0])}}))),
        dialogFrame(1, "*2Hello") + dialogFrame(2, "Task") + dialogFrame(3, "Text") + dialogFrame(100, "") + tap +
            dialogFrame(6, ""),
        frame(CommandId::ItemInfo, Byte{1}, 1, 10001, 2, 3) + frame(CommandId::ItemAction, Short{3}, 10001) +
            frame(CommandId::NpcInfo, 1),
        frame(kOpenChat) + chatFrame(ChatCode::World, kMarkupLines[1]) + chatFrame(ChatCode::Private, kMarkupLines[3]) +
            tap,
    };
    // The number picks the element to open, and the path has to end in the id of that element.
    for (const auto& [element, path] : {std::pair{0, "50-3"}, {1, "50-4"}, {2, "50-5"}, {4, "50-9"}, {8, "50-14"}}) {
        // Several commands in one argument, separated by bars. The third one goes back to the
        // widget itself, and the last names the window that holds it.
        const std::string commands =
            "x,50,0,104,#ok#-$9$|x,50,0,105,0201-0201|x," + std::string(path) + ",2,103,|x,50,0,106,50";
        // The widget gets the commands first and is tapped half a second later, so that the tap
        // finds them in place.
        seeds.push_back(open(element) + command(path, 101, commands.c_str()) + frame(kWait) + frame(kTapPath, path));
    }
    // Each code gets a markup line by its remainder: 2000 gets the first of the five, 2003 the
    // fourth and 2104 the last.
    for (const Short code : {2000, 2001, 2003, 2005, 2010, 2011, 2018, 2023, 2026, 2028, 2031, 2034, 2100, 2101, 2104})
        seeds.push_back(chatFrame(code, kMarkupLines[code % std::size(kMarkupLines)]));
    return seeds;
}

/// Where the main screen shows the latest chat lines.
void addChatStrip(KXNode& root)
{
    // The text box lies under the tags 100001, 789 and 1, in that nesting. It goes with
    // clearScreen(), so receiveCommands() adds it anew for each input.
    KXNode* mainScreen = nodes::attach(&root, KXNode::node(), {.tag = 100001});
    nodes::addRichText(nodes::attach(mainScreen, KXNode::node(), {.tag = 789}), "", {440, 96}, 12, {.tag = 1});
}

void receiveCommands(BattleTest& client, std::string_view input)
{
    // Limits the time of an input: six waits of half a second make 3 seconds at most. Commands to
    // the client are not counted.
    constexpr int kActsPerInput = 6;
    addChatStrip(client.ui());
    for (int acts = 0; acts < kActsPerInput;) {
        const auto message = makeRef<KXDataTransStream>();
        // A frame that is cut off or malformed ends the input; what came before it has been
        // handled. A complete one is removed from the front of the input, which moves the loop on.
        if (message->takeFrame(input) != KXDataTransStream::FrameStatus::Complete)
            break;
        // The acts have the lowest command numbers, 0 to 3, so one comparison tells them from real
        // commands. After the sixth, the rest of the input is dropped.
        acts += message->getCommand() <= kTapPath;
        if (message->getCommand() == kTapButton)
            tapButton(client, message->readByte());
        else if (message->getCommand() == kTapPath)
            tapPath(client, message->readString());
        else if (message->getCommand() == kOpenChat)
            onOpenClickChat(0, KXBaseScene::getRunningScene());
        else if (message->getCommand() == kWait)
            client.stepSeconds(0.5);
        else
            KXMessageCenter::getSingleton()->dispatch(message);
    }
    client.step();
    clearScreen(client);
    // Keeps files that one input stored there from being found by the next. The packages of the
    // seeds are under common/ui and stay.
    std::filesystem::remove_all(files::writablePath() + "ui");
}

Inputs prepareMarkup(BattleTest&)
{
    return {std::begin(kMarkupLines), std::end(kMarkupLines)};
}

void showMarkup(BattleTest& client, std::string_view input)
{
    const std::string text(input);
    TextParser& parser = *TextParser::getSingleton();

    KXTextBox* box = nodes::addRichText(&client.ui(), text.c_str(), {200, 200}, 12, {});
    // The filtered text becomes a second entry, and removing the top one afterwards tries a box
    // that loses text while it has more.
    box->addLine(filterLinks(text, {}, ":").c_str());
    box->removeTopLine();
    parser.ParserForNode(nodes::attach(&client.ui(), KXDragNode::node(), {}), text.c_str());
    // The results of these two calls are dropped; they run only to meet the input.
    parser.beforeSpecificSymbol(text.c_str());
    parser.afterSpecificSymbol(text.c_str());
    client.step();

    const std::vector<KXButton*> links = allOf<KXButton>(*box);
    // A click may remove buttons from the box, even ones still to come. The copy holds a reference
    // to each, so none is destroyed before its turn.
    for (const Ref<KXButton>& link : std::vector<Ref<KXButton>>(links.begin(), links.end()))
        parser.onScriptButtonClicked(link);
    clearScreen(client);
}

Inputs prepareLayout(BattleTest& client)
{
    // The layouts are shown as package 7, where the elements with lists and pages look for their
    // contents.
    writeListItem(client);
    Inputs seeds;
    std::ranges::transform(kElements, std::back_inserter(seeds), windowOf);
    return seeds;
}

void showLayout(BattleTest& client, std::string_view input)
{
    // As a file too, so that it can name itself as one of its parts.
    client.writeFile("common/ui/7/7.ui", input);
    KXInputStream stream(input.data(), input.size());
    // The input may not be a valid layout; then there is no root, and only the clean-up is left to
    // do.
    if (KXNode* root = UICreater().createUI(stream, kPackage)) {
        client.ui().addChild(root);
        client.step();
        // The size of the input picks the button, so the same input taps the same one when it is
        // run again.
        tapButton(client, input.size());
        client.drag({260, 180}, {100, 150}, 1);
    }
    clearScreen(client);
}

} // namespace

// A layout is compiled and therefore binary: its mutations mostly overwrite a few bytes in place.
// Channel inputs are split into frames, and markup has its runs of digits replaced.
const Target kChannel{"channel", Shape::Frames, prepareChannel, receiveCommands};
const Target kMarkup{"markup", Shape::Text, prepareMarkup, showMarkup};
const Target kLayout{"layout", Shape::Binary, prepareLayout, showLayout};

} // namespace fuzz
