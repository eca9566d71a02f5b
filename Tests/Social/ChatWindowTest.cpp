/*
 * Works the chat window through taps, typed text and script calls, and checks the widgets, the
 * main screen and the frames sent to the server. A test usually fills the cache with hear, opens
 * the window through its script function and then finds widgets by their tag paths. Most helpers
 * go through ChatController::opened(), so they need an open window. Tests with a ChannelPeer read
 * the frames in order, so an extra frame shows up as a wrong one at the next check.
 */
#include "Engine/IO/Files.h"
#include "Layout/LayoutWriter.h"
#include "Social/Chat/ChatWindowParts.h"
#include "Social/ChatTest.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Windows/menuList.h"

#include <ranges>

using namespace engine;
using chatwindow::Layout;
using chatwindow::Tag;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class ChatWindow : public ChatTest {
protected:
    // Dereferences the opened controller, so it suits only tests in which the window does open. A
    // test that expects none runs the script itself.
    ChatController& open()
    {
        runLua("onOpenClickChat(0, KXBaseScene:getRunningScene())");
        stepSeconds(0.3);
        return *ChatController::opened();
    }

    // Follows the tags down from the window's root. A null result means that the part is not
    // there, which tests use to check that a panel has closed.
    template <class Widget = KXNode> static Widget* part(std::initializer_list<int> path)
    {
        return nodes::findAs<Widget>(ChatController::opened()->getWindow(), path);
    }

    static KXEdit* input() { return part<KXEdit>({Tag::MessagePanel, Tag::InputBar, 7}); }
    static KXEdit* partnerInput() { return part<KXEdit>({Tag::PartnerPanel, 15, 17}); }
    // The boxes carry consecutive tags in the order of the lists, so box(0) belongs to World and
    // box(1) to Private.
    static KXTextBox& box(int list) { return *part<KXTextBox>({Tag::FirstTextBox + list}); }

    /// Taps, and lets whatever starts to move come to rest.
    void press(const Node* node)
    {
        // A failure here leaves only press, and the calling test carries on.
        ASSERT_TRUE(node);
        tap(node);
        stepSeconds(0.3);
    }

    // The button sits in a cell with the same tag, hence the tab twice in the path.
    void chooseTab(int tab) { press(part({Tag::TabBar, tab, tab})); }

    // Puts the text in directly, without the keyboard, so that long or odd texts are quick to try.
    void send(const std::string& text)
    {
        ChatController::opened()->setEditText(text.c_str());
        ChatController::opened()->onSendClicked();
    }

    // Keeps the buttons whose record names a speaker; one without a record is judged by an empty
    // stringObj. The rest follow the order of the lines, so at(1) is the speaker of the second
    // line when each line has one.
    static std::vector<KXButton*> namesIn(KXNode& root)
    {
        std::vector<KXButton*> names = allOf<KXButton>(root);
        std::erase_if(names, [](const KXButton* button) {
            return button->scriptRecord<stringObj>().value_or(stringObj()).kind != stringObj::kSpeaker;
        });
        return names;
    }

    /// Of the open menu.
    static std::vector<KXButton*> entries()
    {
        // A menu must be open, as the result of find is dereferenced unchecked.
        return allOf<KXButton>(*allOf<KXListBox>(*find({menuList::kTag})).at(0));
    }
};
using ChatWindowThreaded = ChatWindow;

TEST_F(ChatWindowThreaded, ATypedLineWithAnEmoteShowsWhenTheServerEchoesIt)
{
    ChannelPeer server(*this);
    open();
    press(input());
    type("hi ");
    saveScreenshot("chat-typing");
    // From here the path leads through the functions tip to the emotes; the emote chosen below
    // adds "#(10003,0)" to the line.
    press(allOf<KXButton>(*input()->getParent()).at(0));
    saveScreenshot("chat-functions");
    press(allOf<TipWindow>(ui()).at(0)->getChildByTag(0));
    saveScreenshot("chat-emotes");
    press(part({Layout::Emotes, 1, 0, 3, 3}));
    EXPECT_FALSE(part({Layout::Emotes}));
    type("\n");

    const std::string line = chatFrame(2021, "Alpha", "", "*0hi #(10003,0)*0");
    EXPECT_EQ(server.next(), line);
    // Sending empties the input but shows nothing yet: the line appears only when the server sends
    // it back.
    EXPECT_STREQ(input()->getContentText(), "");
    EXPECT_STREQ(box(0).getText(), "");

    server.send(line);
    // The echo travels through the channel, so its arrival is awaited instead of being expected
    // after a fixed number of steps.
    EXPECT_TRUE(await([] { return allOf<KXImage>(box(0)).size() == 1; }));
    stepSeconds(0.3);
    EXPECT_EQ(ChatController::opened()->getWindow()->getPosition(), director().winSize().center());
}

TEST_F(ChatWindowThreaded, APrivateLineBadgesTheMainScreenAndItsNameOpensTheMenu)
{
    ChannelPeer server(*this);
    for (const char* text : {"Psst!", "Meet me at the reef."}) {
        hear(ChatCode::Private, "Bravo", text, "Alpha");
        // A private line makes the client send a request about its sender, also when the same
        // sender writes again. These frames must be read here, or they would stand before the
        // later ones.
        EXPECT_EQ(server.next(), ChannelPeer::frame(1303, Byte{16}, "Bravo", Byte{1}));
    }
    // Two lines leave a single badge.
    EXPECT_THAT(shownIn<KXImage>(*find({100001, 789})), SizeIs(1));

    ChatController& window = open();
    EXPECT_FALSE(find({100001, 789, 3}));
    // With a private line waiting, the window opens on the Private tab, and that clears the main
    // screen's badge.
    EXPECT_EQ(window.currentTab(), ChatList::Private);
    saveScreenshot("chat-private");

    press(namesIn(box(1)).at(1));
    saveScreenshot("chat-menu");
    ASSERT_THAT(entries(), SizeIs(5));
    press(entries()[3]);
    EXPECT_EQ(server.next(), ChannelPeer::frame(1019, Short{10}, 0, "Bravo"));

    // Choosing an entry closes the menu, so it is opened again for the next choice.
    press(namesIn(box(1)).at(1));
    press(entries()[0]);
    // What is copied is the content with its colour mark, without the speaker's head.
    EXPECT_STREQ(window.getEditText(), "*0Meet me at the reef.");
}

TEST_F(ChatWindowThreaded, HostileLinesSendNoCommandAndForgeNoSpeaker)
{
    ChannelPeer server(*this);
    open();
    // The text holds three forms of command link, then a break and a forged head for "GM". Only
    // Eve's own name may become a speaker button.
    hear(ChatCode::Talk, "Eve", "*0@(1145123,7,8,0)Gift*0#(50001,1145123,7)#(30001,1145123000,7,8)_*3*|GM+GM: pay up");
    hear(ChatCode::Talk, "", "#(0,1032001,1001,16)Sonar");
    step();
    EXPECT_THAT(namesIn(box(0)), SizeIs(1));

    // Going backwards leaves Eve's name for the end, since tapping a name opens a menu that could
    // cover the links.
    for (KXButton* button : allOf<KXButton>(box(0)) | std::views::reverse)
        press(button);
    // The ordinary item link still works and asks for item 1001. It is the only tap that may reach
    // the server.
    EXPECT_EQ(server.next(), ChannelPeer::frame(1032, Byte{15}, 1001));
    expectNothingMore(server);
}

TEST_F(ChatWindowThreaded, WhatMayNotBeSentIsExplained)
{
    ChannelPeer server(*this);
    open();
    send("");
    EXPECT_EQ(takeMessage(), languageText("str6086"));
    // One character over the limit; 510 characters go through further down.
    send(std::string(511, 'x'));
    EXPECT_EQ(takeMessage(), languageText("str6033"));
    chooseTab(ChatList::System);
    EXPECT_FALSE(input()->isShown());
    send("x");
    EXPECT_EQ(takeMessage(), languageText("str6035"));
    chooseTab(ChatList::Private);
    send("x");
    EXPECT_EQ(takeMessage(), languageText("str6038"));

    press(partnerInput());
    type("Bravo");
    type("\n");
    stepSeconds(0.3);
    // Entering a partner's name sends nothing by itself. The refused "x" has stayed in the input,
    // and the send button below now delivers it to Bravo.
    expectNothingMore(server);
    press(part({Tag::SendButton}));
    EXPECT_EQ(server.next(), chatFrame(2001, "Alpha", "Bravo", "*0x"));

    chooseTab(ChatList::World);
    send(std::string(510, 'x'));
    EXPECT_EQ(server.next(), chatFrame(2021, "Alpha", "", "*0" + std::string(510, 'x')));
    // A text that starts with "/" goes out without the "*0" that other lines get.
    send("/who");
    EXPECT_EQ(server.next(), chatFrame(2021, "Alpha", "", "/who"));
    cache.closedSwitches()[ChatList::World] = true;
    send("x");
    // The command's line is filed at once, without waiting for an echo, and the notice about the
    // closed channel goes into the list, not into a tip. The long line is absent because the
    // server never echoed it.
    EXPECT_THAT(cache.lines(ChatList::World), ElementsAre("*3*Alpha: *0/who", languageText("str6034")));
    expectNothingMore(server);
}

TEST_F(ChatWindow, ItOpensOnEarlierLinesAndKeepsAFullListInView)
{
    hear(ChatCode::World, "Bravo", "Anyone up for the reef dive? b3");
    hear(ChatCode::World, "Alpha",
         "*6Give me a minute, I am out of torpedoes and the shop is a long way from here. b14");
    hear(ChatCode::World, "海豚", "你好!");
    open();
    hear(ChatCode::Private, "Bravo", "Psst!", "Alpha");
    saveScreenshot("chat-world");
    // The second name is the player's own, so the menu has just one entry, the copying, instead of
    // the five for somebody else.
    press(namesIn(box(0)).at(1));
    EXPECT_THAT(entries(), SizeIs(1));
    press(entries()[0]);
    EXPECT_THAT(input()->getContentText(), HasSubstr("Give me"));

    // These 32 lines and the three above make 35, of which the box keeps the newest 30.
    for (int number = 4; number <= 35; ++number)
        hear(ChatCode::World, "Bravo", KXString(number));
    step();
    EXPECT_THAT(namesIn(box(0)), SizeIs(30));
    const KXButton* newest = namesIn(box(0)).back();
    // The newest line has to lie at the lower end of the box, within 4 points, so the view has
    // followed the new lines.
    EXPECT_NEAR(newest->worldOrigin().y, box(0).worldOrigin().y, 4);

    ASSERT_TRUE(part({Tag::Badge}));
    chooseTab(ChatList::Private);
    EXPECT_FALSE(part({Tag::Badge}));
}

TEST_F(ChatWindow, CopyingALineThatBreaksTakesAllOfIt)
{
    hear(ChatCode::World, "Bravo", "first row_second row");
    hear(ChatCode::World, "Bravo", "first row");
    ChatController& window = open();
    ASSERT_THAT(namesIn(box(0)), SizeIs(2));
    // The first row of the first line reads like the whole of the second.
    const std::pair<int, const char*> cases[] = {{0, "*0first row_second row"}, {1, "*0first row"}};
    // The menu must know which line its name belongs to. Searching by the text of a row would
    // confuse the two.
    for (const auto& [name, copied] : cases) {
        // Cleared so that a text left from the previous case cannot be taken for the new copy.
        window.setEditText("");
        press(namesIn(box(0)).at(name));
        press(entries()[0]);
        EXPECT_STREQ(window.getEditText(), copied);
    }
}

TEST_F(ChatWindow, TheWorldTabStillWorksAfterAScriptHasTurnedToAFriend)
{
    ChatController& window = open();
    runLua("gTalkTo('Bravo')");
    EXPECT_EQ(window.currentTab(), ChatList::Private);
    EXPECT_STREQ(partnerInput()->getContentText(), "Bravo");

    // The script's choice of a partner must not hold the window on Private: the tab changes and
    // the partner's input disappears.
    chooseTab(ChatList::World);
    EXPECT_EQ(window.currentTab(), ChatList::World);
    EXPECT_FALSE(partnerInput()->isShown());
}

TEST_F(ChatWindow, LeavingForTheScriptsChoiceOfFriendLetsTheWindowOpenAgain)
{
    // Replaces the script function with a counter, so that "1" below shows it was called exactly
    // once.
    runLua("chosen = 0 function chatTalkToFriend() chosen = chosen + 1 end");
    open();
    runLua("gTalkTo('Bravo')");
    stepSeconds(0.3);
    ASSERT_TRUE(part({Tag::PartnerChoice})->isShown());
    press(part({Tag::PartnerChoice}));
    stepSeconds(0.5);
    EXPECT_EQ(evalLua("chosen"), "1");
    EXPECT_FALSE(chat.isChating());

    // A controller left over from the first window would make this opening fail or return a window
    // that is no longer running.
    open();
    ASSERT_TRUE(ChatController::opened());
    EXPECT_TRUE(ChatController::opened()->getWindow()->isRunning());
}

TEST_F(ChatWindow, AMenuThatOutlivesTheWindowReportsToNobody)
{
    hear(ChatCode::World, "Bravo", "hi");
    open();
    press(namesIn(box(0)).at(0));
    navigation().removeAllWindowControllers();
    step(2);
    // The menu lives on after its window, so its delegate has to be cleared, or the tap below
    // would call a controller that is gone.
    EXPECT_EQ(find<menuList>({menuList::kTag})->getDelegate(), nullptr);
    press(entries()[0]);
    EXPECT_FALSE(find({menuList::kTag}));
}

TEST_F(ChatWindowThreaded, PartnersCanBeBefriendedAndAdded)
{
    ChannelPeer server(*this);
    cache.addchat_obj({"Bravo", 12, 1300}, ChatList::World);
    cache.addchat_obj({"Echo", 7, 1400}, ChatList::World);
    open();
    // The partners are listed in the order they were added, so Echo is at 1.
    KXNode* echo = allOf<KXListBox>(*part({Tag::LeftPanel})).at(0)->getItems().at(1);
    press(echo);
    press(echo);
    saveScreenshot("chat-partners");
    press(allOf<KXButton>(*echo).at(0));
    EXPECT_EQ(server.next(), ChannelPeer::frame(1019, Short{10}, 1, "Echo"));

    chooseTab(ChatList::Private);
    press(allOf<KXButton>(*part({Tag::LeftPanel})).at(1));
    press(part({Tag::NewPartnerPopup, 2}));
    type("Delta");
    saveScreenshot("chat-new-partner");
    press(part({Tag::NewPartnerPopup, 3}));
    // Confirming sends the same kind of request that a private line from a new partner causes, and
    // closes the popup.
    EXPECT_EQ(server.next(), ChannelPeer::frame(1303, Byte{16}, "Delta", Byte{1}));
    EXPECT_FALSE(part({Tag::NewPartnerPopup}));
}

TEST_F(ChatWindow, SwitchesAreSavedAndColoursChosen)
{
    ChatController& window = open();
    // The count constructor is needed, since a literal of zero bytes would end at the first one.
    EXPECT_EQ(files::read("Chat_ChannelSet_Info"), std::string(20, '\0'));
    window.onChannelSetClicked();
    step();
    press(part({Layout::Switches, 3}));
    saveScreenshot("chat-switches");
    // Wipes the switches in memory, so the closed one can only come back from the saved file.
    cache.closedSwitches().fill(false);
    EXPECT_TRUE(ChatController::getChannelSet());
    EXPECT_THAT(cache.closedSwitches(), ElementsAre(false, true, false, false, false, false, false));

    // An empty file makes loading fail, and the switches must then stay as they were, with Private
    // still closed.
    writeFile("Chat_ChannelSet_Info", "");
    EXPECT_FALSE(ChatController::getChannelSet());
    EXPECT_TRUE(cache.isClosedChannel(ChatList::Private));

    window.getWindow()->removeChildByTag(Layout::Switches);
    window.onSelectFontClicked();
    step();
    saveScreenshot("chat-colours");
    press(part({Layout::Colors, 6}));
    EXPECT_EQ(cache.colorPrefix(), "*6");
}

TEST_F(ChatWindow, ThePartnerCanComeFromATypedNameTheScriptsOrASpeaker)
{
    // Plays the friend list's part: it puts a name in the carrier and calls back at once.
    runLua(
        "function showFriendWndChose() LuaReCall:getSingleton():setText('Echo') LuaReCall:getSingleton():reCall() end");
    ChatController& window = open();
    window.insertMsgChatTextBoxDeque(ChatList::World, "*3*|Bravo+Bravo: *0hi");
    // Returns a copy of the name, because the next pick changes the input it was read from.
    const auto pick = [&](int entry) {
        window.onChooseChatTarGetClicked();
        step();
        press(entries().at(entry));
        return std::string(partnerInput()->getContentText());
    };
    EXPECT_EQ(pick(2), "Bravo");
    EXPECT_EQ(pick(1), "Echo");
    // The result is ignored: this entry only opens a popup, and the partner changes once the name
    // there is confirmed.
    pick(0);
    part<KXEdit>({Layout::PartnerName, 2})->setContentText("Delta");
    saveScreenshot("chat-partner-name");
    press(part({Layout::PartnerName, 3}));
    EXPECT_STREQ(partnerInput()->getContentText(), "Delta");
}

TEST_F(ChatWindow, ALayoutThatLacksAPartOpensNoWindow)
{
    writeFile("common/ui/9000/9000.ui",
              layout::compile(R"(<layout><window id="9000"><node id="3"/><node id="9"/></window></layout>)"));
    // Runs the script directly, since open() would dereference a window that must not exist here.
    runLua("onOpenClickChat(0, KXBaseScene:getRunningScene())");
    step(2);
    EXPECT_FALSE(chat.isChating());
}

} // namespace
