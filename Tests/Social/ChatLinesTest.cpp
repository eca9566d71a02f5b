/*
 * Feeds chat records and markup to the client and checks what comes out. Records enter through the
 * fixture's receive and hear, which dispatch a stream to the message center, and the tests then
 * read the cache's lists, the chat strip or the tips on the screen. Text functions such as
 * parseEditText and filterLinks are called directly, and the request tests read the frames that
 * reach a ChannelPeer. The notice tests step time in fixed amounts, so their numbers depend on how
 * long the tips run.
 */
#include "Data/ItemProcessor.h"
#include "Social/Chat/LinkFilter.h"
#include "Social/Chat/MainScreenChat.h"
#include "Social/ChatTest.h"
#include "Social/InfoRequests.h"
#include "Social/PlayerRequests.h"
#include "UI/Effects/ActionNode.h"
#include "UI/Text/TextParser.h"
#include "UI/Tips/KXScrollTip.h"
#include "UI/Widgets/KXActivityIndicator.h"

#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using ChatLines = ChatTest;
using ChatMarkup = ChatTest;
using ChatNotices = ChatTest;
using ChatRequestsThreaded = ChatTest;

// An item can carry a command in two ways: as a link with its own record, or as an icon code whose
// numbers lead to an icon with a record. Items of other kinds leave both pointers null and give
// false.
bool isCommandLink(const markup::Item& item)
{
    if (const auto* link = std::get_if<markup::Link>(&item))
        return link->record.carriesCommand();
    const auto* code = std::get_if<markup::IconCode>(&item);
    const std::optional<markup::Icon> icon = code ? markup::iconFor(code->numbers) : std::nullopt;
    return icon && icon->record && icon->record->carriesCommand();
}

/// Whether a click could send a command, be the line shown whole or in its rows.
bool hasCommandLink(const std::string& line)
{
    // A line is read row by row and once more as a whole, because a link may exist in only one of
    // these readings. In "a#b_@(1145000)x", for instance, the link starts after the break.
    std::vector<KXString> readings = rowsOfChatLine(line.c_str());
    readings.emplace_back(line);
    return std::ranges::any_of(readings, [](const KXString& text) {
        return std::ranges::any_of(markup::scan(text.str(), TextParser::words()), isCommandLink);
    });
}

// Counts the speaker links row by row, split at "_", so a name that only takes shape after a break
// is counted too.
int nameButtonsIn(const std::string& line)
{
    int count = 0;
    for (const auto& [index, row] : KXString(line).split("_")) {
        for (const markup::Item& item : markup::scan(row.str(), TextParser::words())) {
            const auto* link = std::get_if<markup::Link>(&item);
            count += link && link->record.kind == stringObj::kSpeaker;
        }
    }
    return count;
}

TEST_F(ChatMarkup, ShortCodesExpand)
{
    // This item is what "a12" finds in the cases below: place 12 gives a link with id 1001, type
    // 16 and the name Sonar. Place 7 is left empty, so "a7" shrinks to the bare colour mark.
    __item_info sonar;
    sonar.id = 1001;
    sonar.idType = 16;
    sonar.usPlace = 12;
    sonar.strName = "Sonar";
    ItemProcessor::getSingleton()->addItem(sonar);
    // The code's digits are handed over in the carrier and the script's answer is read back from
    // it, so "k0042." becomes "<0042>*2.".
    runLua(R"(function titleAnalytic()
        local carrier = LuaReCall:getSingleton()
        carrier:setText("<" .. carrier:getszText() .. ">")
    end)");
    // Two replacements meet three marks in the last case. They are used up in order, the third
    // mark stays as typed, and the "[task]" inside the first replacement is not expanded again.
    cache.replacements().tasks = {"[task] one", "two"};

    // After a code the line's colour, here "*2", is set again, since an inserted link brings its
    // own, such as the "*3" before Sonar. An emote code without an icon stays as typed, as in b24,
    // while "e1234" loses three digits and keeps the 4.
    const std::pair<const char*, const char*> cases[] = {
        {"hi b3 you", "hi #(10003,0)*2 you"},
        {"b23b24b", "#(10023,0)*2b24b"},
        {"b05", "#(10005,0)*25"},
        {"e12x e1234", "*2x *24"},
        {"a12!", "#(0,1032001,1001,16)*3Sonar*2!"},
        {"a7 a99999999999999", "*2 *299999999999"},
        {"k0042.", "<0042>*2."},
        {"[skill][task][task][task]", "[skill][task] onetwo[task]"},
    };
    for (const auto& [typed, expanded] : cases)
        EXPECT_EQ(ChatController::parseEditText("*2", typed).str(), expanded) << typed;

    // The way back drops the colour marks along with the icon codes.
    EXPECT_EQ(ChatController::reverseParse("*2hi #(10003,0)*2 you"), "hi b3 you");
    // Kinds without a colour of their own, such as 5 and -6, fall back to "*0".
    for (const auto& [kind, mark] : {std::pair{17, "*4"}, {14, "*a"}, {8, "*7"}, {29, "*5"}, {-6, "*0"}, {5, "*0"}})
        EXPECT_EQ(ChatController::colorStr(kind).str(), mark) << kind;
    // The second call replaces the first name instead of stacking another one before it.
    EXPECT_EQ(
        ChatController::insertOrReplaceSpeakTo(ChatController::insertOrReplaceSpeakTo("hi there", "Bravo"), "Echo"),
        "@Echo hi there");
}

TEST_F(ChatLines, EachRecordGetsItsListAndItsWording)
{
    // Content that starts with "*" gets no "*0" in front. The colour set again after an icon is
    // the line's own, so "*6b1!" ends in "*6!", while "*深" names no colour and falls back to "*0".
    // Empty content leaves the head alone.
    const struct {
        __SRV_MSG_INFO__ message;
        ChatType list;
        const char* line;
    } cases[] = {
        {{.code = 2021, .sender = "Bravo", .content = "hi b1"}, 0, "*3*|Bravo+Bravo: *0hi #(10001,0)*0"},
        {{.code = 2022, .sender = "Bravo", .content = "*6b1!"}, 0, "*3*|Bravo+Bravo: *6#(10001,0)*6!"},
        {{.code = 1010, .sender = "Bravo", .content = "*深b1"}, 0, "*3*|Bravo+Bravo: *深#(10001,0)*0"},
        {{.code = 2001, .sender = "Bravo", .target = "Alpha", .content = "x"}, 1, "*3*|Bravo+Bravo to you: *0x"},
        {{.code = 2001, .sender = "Alpha", .target = "Bravo", .content = "x"}, 1, "*3*To |Bravo+Bravo: *0x"},
        {{.code = 2003, .sender = "Bravo", .content = "x"}, 2, "*3*|Bravo+Bravo to the fleet: *0x"},
        {{.code = 2005, .sender = "System", .content = "*0@(1145123,7,8,0)Gift"},
         3,
         "*3*|System+: *0@(1145123,7,8,0)Gift"},
        {{.code = 2000, .sender = "Bravo"}, 4, "*3*|Bravo+Bravo: "},
    };
    for (const auto& [message, list, line] : cases) {
        receive(message);
        // This must be an ASSERT, because back() on an empty list is undefined.
        ASSERT_THAT(cache.lines(list), Not(IsEmpty())) << line;
        EXPECT_EQ(cache.lines(list).back(), line);
    }
    EXPECT_EQ(chat.getChatStr(ChatList::Everyone, "", "", true, false), "*3*Alpha@everyone: ");
    EXPECT_EQ(strip->getLineCount(), 3u);
    EXPECT_THAT(cache.recentContacts(), SizeIs(6));
}

TEST_F(ChatLines, UnknownShieldedAndClosedAreDropped)
{
    // 2002 belongs to no list, so the record is dropped instead of landing in a default one.
    hear(2002, "Bravo", "no chat line");
    cache.setShield("Troll", true);
    hear(ChatCode::World, "Troll", "shielded");
    cache.closedSwitches()[ChatList::World] = true;
    hear(ChatCode::World, "Bravo", "closed");
    // Only World's switch was closed above, and it has to hold back Mixed as well.
    hear(ChatCode::Mixed, "Bravo", "follows the world's switch");
    for (ChatType list = 0; list < ChatList::Count; ++list)
        EXPECT_THAT(cache.lines(list), IsEmpty());
}

TEST_F(ChatLines, APrivateLineFromAnyoneElseBadgesTheMainScreenEvenBeforeTheLogin)
{
    // Alpha is the logged-in player, so this line is the player's own and sets no badge.
    hear(ChatCode::Private, "Alpha", "A note to myself", "Bravo");
    // The call takes the badge away as it answers, so a later true must come from a line heard
    // since the previous call.
    EXPECT_FALSE(removeMainScreenBadge());
    hear(ChatCode::Private, "System", "Your parcel has come.", "Alpha");
    EXPECT_TRUE(removeMainScreenBadge());

    // Without hero data there is no own name to compare the sender with, and the line still has to
    // count as someone else's.
    Hero::getSingleton()->setHeroInfo(nullptr);
    hear(ChatCode::Private, "Bravo", "Psst!", "Alpha");
    EXPECT_TRUE(removeMainScreenBadge());
    EXPECT_THAT(cache.recentContacts(), IsEmpty()) << "nobody of these becomes a contact";
}

TEST_F(ChatLines, AFullListSpillsIntoTheMixedOneOnce)
{
    // A list holds 30 lines. The 31st pushes "1" out of World and is filed in Mixed as well, while
    // the strip still ends with "30".
    for (int number = 1; number <= 31; ++number)
        chat.addMessage(ChatList::World, KXString(number).getData());
    EXPECT_THAT(cache.lines(ChatList::World), SizeIs(30));
    EXPECT_EQ(cache.lines(ChatList::World).front(), "2");
    EXPECT_THAT(cache.lines(ChatList::Mixed), ElementsAre("31"));
    EXPECT_THAT(strip->getText(), EndsWith("30"));

    // Mixed already holds "31", so these 30 lines make 31 and "61" is the one that overflows. As
    // Mixed is itself the list that takes the overflow, the line must not be filed there twice.
    for (int number = 32; number <= 61; ++number)
        chat.addMessage(ChatList::Mixed, KXString(number).getData());
    EXPECT_EQ(std::ranges::count(cache.lines(ChatList::Mixed), "61"), 1);
}

TEST_F(ChatLines, RecordsWaitWhileAMapLoads)
{
    EXPECT_EQ(evalLua("ChatProcessor:getSingleton():setLoadingMapIng(true)"), "true");
    // Shown beforehand so that its disappearance proves something: an arriving record hides the
    // indicator even while its line is held back.
    KXActivityIndicator::getSingleton()->show();
    hear(ChatCode::World, "Bravo", "one");
    hear(ChatCode::World, "Bravo", "two");
    EXPECT_FALSE(KXActivityIndicator::getSingleton()->isShowing());
    EXPECT_THAT(cache.lines(ChatList::World), IsEmpty());

    // The test never turns the loading flag off, so it is starShowMessage that brings the lines
    // out. After two calls each line is there once, in the order of arrival.
    runLua("for _ = 1, 2 do ChatProcessor:getSingleton():starShowMessage() end");
    EXPECT_THAT(cache.lines(ChatList::World), ElementsAre(EndsWith("one"), EndsWith("two")));
}

TEST_F(ChatLines, EveryFormOfCommandLinkIsFilteredAndOtherLinksAreNot)
{
    for (const char* text : {"*0@(1145123,7,8,0)Gift", "#(50001,1145123,7)", "#(30001,1145123000,7,8)",
                             "@(1145123000,7,8)x", "a#b_@(1145000)x"}) {
        // With commands allowed the link must survive. That proves the sample really is a command
        // link, so the next check cannot pass merely because the text was never one.
        EXPECT_TRUE(hasCommandLink(filterLinks(text, {.commands = true}, ": "))) << text;
        EXPECT_FALSE(hasCommandLink(filterLinks(text, {}, ": "))) << text;
    }
    // Near misses of the samples above, such as a last number of 4 instead of 0 or 1146000 instead
    // of 1145000. They must come back unchanged to the letter.
    for (const char* text : {"*2hi_#(10003)", "#(5,1145123)", "@(1145123,7,8,4)title", "@(1146000)x"}) {
        EXPECT_FALSE(hasCommandLink(text)) << text;
        EXPECT_EQ(filterLinks(text, {}, ": "), text);
    }
}

TEST_F(ChatLines, NoMixOfMarkupGetsACommandOrASecondNamePastTheFilter)
{
    // Whole links are mixed with fragments that form links only when joined: "#(", "50001,",
    // "1145123" and ",7)" in a row give "#(50001,1145123,7)". A filter that removes one link must
    // not let its neighbours close up into another.
    const char* pieces[] = {"*",           "*0",
                            "_",           "|",
                            "+",           ": ",
                            "@",           "#",
                            "(",           ")",
                            ",",           "GM",
                            "7",           "@(",
                            "#(",          ",7,8,0)x",
                            "1145123",     "50001,",
                            "1145123000",  "30001,",
                            " ",           ",7)",
                            "!",           "@(0,0,0,-99)x",
                            "@(1145123)x", "#(50001,1145123,7)"};
    // With a fixed seed, and % in place of a library distribution, the same lines come up on every
    // platform, so a failing round can be repeated.
    std::mt19937 random(1);
    // The length counts pieces, not characters.
    const auto babble = [&](int length) {
        std::string text;
        while (length-- > 0)
            text += pieces[random() % std::size(pieces)];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        // In every fourth round, 1250 of the 5000, the name is hostile too, so the head itself may
        // contain broken markup.
        const std::string name = round % 4 == 0 ? babble(4) : "Bravo";
        const std::string head = "*3*|" + name + "+" + name + ": ";
        // headSize tells the filter where the head ends. The head may hold the one true speaker
        // button, which is why the limit below is 1 and not 0; a babbled name may leave none at
        // all.
        const std::string line = filterLinks(head + "*0" + babble(10), {.headSize = head.size()}, ": ");
        ASSERT_FALSE(hasCommandLink(line)) << line;
        ASSERT_LE(nameButtonsIn(line), 1) << line;
    }
}

TEST_F(ChatLines, AnInnocentSumKeepsItsWordsAndItsColour)
{
    // "*6" is the colour and "1+1: two" the words. The "+" and ": " also occur in the head's
    // "|name+name: ", but here no "|" comes before them, so the filter has to leave them alone.
    hear(ChatCode::World, "Bravo", "*61+1: two");
    std::string shown;
    for (const markup::Item& item : markup::scan(cache.lines(ChatList::World).back(), TextParser::words())) {
        // Gathers only text in colour 6, which leaves out the head in "*3". Had the colour been
        // lost, the result would be empty.
        if (const auto* text = std::get_if<markup::Text>(&item); text && text->color == markup::paletteColor(6))
            shown += text->text;
    }
    EXPECT_EQ(shown, "1+1: two");
}

TEST_F(ChatNotices, MessagesAreShownByTheirCode)
{
    // An empty expectation means that no line message appears. Code 2023 falls silent when extra
    // is 50, and 2101 turns some known words into a text or into nothing but shows other content
    // as it stands.
    const std::pair<__SRV_MSG_INFO__, const char*> cases[] = {
        {{.code = 2018, .content = "a"}, "a"},
        {{.code = 2023, .content = "b"}, "b"},
        {{.code = 2023, .extra = 50, .content = "c"}, ""},
        {{.code = 2100, .content = "REREG_OK"}, ""},
        {{.code = 2101, .content = "ACCOK"}, "Account accepted."},
        {{.code = 2101, .content = "NEW_ROLE"}, ""},
        {{.code = 2101, .content = "d"}, "d"},
        {{.code = 2031, .content = "a prompt"}, ""},
    };
    for (const auto& [message, shown] : cases) {
        receive(message);
        // takeMessage also removes the tip, so a case cannot pass on the message of the one
        // before.
        EXPECT_EQ(takeMessage(), shown) << message.content.str();
    }
}

TEST_F(ChatNotices, GameMasterMarqueesTakeTurnsWhileAHornDoesNotWait)
{
    const auto scrolling = [] {
        std::vector<std::string> texts;
        for (const KXScrollTip* tip : allOf<KXScrollTip>(ui()))
            texts.emplace_back(tip->getText());
        return texts;
    };
    // The second marquee has to wait for the first, while the horn scrolls at once beside it.
    hear(ChatCode::Marquee, "", "*6The harbour closes at midnight.");
    hear(ChatCode::Marquee, "", "second");
    hear(ChatCode::Horn, "Bravo", "Who dares the reef? b3");
    EXPECT_THAT(scrolling(), ElementsAre(HasSubstr("harbour"), HasSubstr("reef")));
    hear(ChatCode::ScrollingNotice, "", "Double pearls this weekend");
    stepSeconds(4);
    saveScreenshot("chat-marquees");

    // Now 19.8 seconds have passed since the first marquee began, and it is still running. The
    // next 0.4 seconds carry it past its end and the second takes its place, to be gone 20 seconds
    // later.
    stepSeconds(15.8);
    EXPECT_THAT(scrolling(), ElementsAre(HasSubstr("harbour")));
    stepSeconds(0.4);
    EXPECT_THAT(scrolling(), ElementsAre("second"));
    // The band stays while the turn passes from one marquee to the next and goes only after the
    // last.
    EXPECT_TRUE(find({ChatProcessor::kMarqueeBandTag}));
    stepSeconds(20);
    EXPECT_THAT(scrolling(), IsEmpty());
    EXPECT_FALSE(find({ChatProcessor::kMarqueeBandTag}));
}

TEST_F(ChatNotices, AMarqueeThatIsRemovedEarlyLetsTheNextOneRun)
{
    hear(ChatCode::Marquee, "", "first");
    hear(ChatCode::Marquee, "", "second");
    // Takes the running tip away before its end. The queue must move on when a tip is removed, not
    // only when it has finished, or "second" would wait forever.
    ui().removeAllChildrenWithCleanup();
    step(2);
    const auto tips = allOf<KXScrollTip>(ui());
    ASSERT_THAT(tips, SizeIs(1));
    EXPECT_STREQ(tips[0]->getText(), "second");

    // Nothing is waiting any more, so this removal has to take the band away too.
    tips[0]->removeFromParentAndCleanup();
    step(2);
    EXPECT_FALSE(find({ChatProcessor::kMarqueeBandTag}));
}

TEST_F(ChatNotices, AHornWithNowhereToScrollIsOnlyFiled)
{
    // The reference keeps the game's scene alive while another one runs, so that it can be brought
    // back below.
    const Ref<Scene> game = director().runningScene();
    director().runScene(makeAutoreleased<Scene>());
    step();
    hear(ChatCode::Horn, "Bravo", "Anyone out there?");
    step();
    EXPECT_THAT(cache.lines(ChatList::World), ElementsAre(EndsWith("Anyone out there?")));
    // A horn left in the queue would scroll late, once the game's scene is back. The single tip at
    // the end confirms that only the second horn is shown.
    EXPECT_THAT(cache.hornQueue(), IsEmpty());

    director().runScene(game);
    step();
    hear(ChatCode::Horn, "Bravo", "Found you.");
    EXPECT_THAT(allOf<KXScrollTip>(ui()), SizeIs(1));
}

TEST_F(ChatNotices, IncomePopupsRiseOneAfterTheOther)
{
    // The value is the colour as 0xRRGGBB: FF is 255, 80 is 128 and 00 is 0, as checked on the
    // label below.
    for (int count = 0; count < 2; ++count)
        receive({.value = 0xFF8000, .code = ChatCode::Income, .content = "+50 shells"});
    stepSeconds(0.35);
    ASSERT_THAT(allOf<ActionNode>(ui()), SizeIs(1));
    // Held by reference because its final position is read after it has left the screen.
    const Ref<ActionNode> first = allOf<ActionNode>(ui())[0];
    EXPECT_EQ(allOf<KXLabel>(*first).at(0)->getColor(), Color(255, 128, 0));
    // At 0.35 seconds there was one popup and at 0.65 there are two, so the second waits its turn
    // but not until the first has gone.
    stepSeconds(0.3);
    EXPECT_THAT(allOf<ActionNode>(ui()), SizeIs(2));

    stepSeconds(2.1);
    EXPECT_THAT(allOf<ActionNode>(ui()), IsEmpty());
    EXPECT_EQ(first->getPosition(), director().winSize().center() + setPoint({0, 150}));
}

TEST_F(ChatRequestsThreaded, EachRequestHasItsFields)
{
    // Several scripts begin with calls that must send nothing, such as a chat with the player's
    // own name or with an empty one. The peer hands over frames in order, so an unwanted frame
    // would turn up in place of the expected one.
    const std::pair<const char*, std::string> scripted[] = {
        {"gluaLookOtherPlayerInfo(7, 'B')", ChannelPeer::frame(1303, Byte{11}, Byte{0}, 7, 0, "B")},
        {"gaddFriend(0, nil) gaddFriend(3, '')", ChannelPeer::frame(1019, Short{10}, 3, "")},
        {"gsendFlowerTo(9)", ChannelPeer::frame(1150, Short{4}, 9)},
        {"friendChatName('Alpha') friendChatName('') friendChatName('B')",
         ChannelPeer::frame(1303, Byte{16}, "B", Byte{1})},
        {"sendChatinfo(0, 'x', nil, 'A') sendChatinfo(5, 'b3', '', 'A')", chatFrame(2021, "A", "", "b3")},
        {"sendChatinfo(2, 'x', 'GM', 'A')", chatFrame(2026, "A", "GM", "x")},
    };
    ChannelPeer server(*this);
    for (const auto& [call, frame] : scripted) {
        runLua(call);
        EXPECT_EQ(server.next(), frame) << call;
    }

    // All five requests go out before the first frame is read, so their order is checked along
    // with their fields.
    gaddBlackFriend(0, "B");
    gLookItemWithItemType(5);
    gTitleMsg(6);
    gAchievementMsg(7);
    gPartnerMsg(8, 9);
    for (const std::string& frame : {ChannelPeer::frame(1019, Short{29}, 0, "B"), ChannelPeer::frame(1032, Byte{2}, 5),
                                     ChannelPeer::frame(1103, Short{48}, 6), ChannelPeer::frame(1609, Short{7}, 7),
                                     ChannelPeer::frame(1303, Byte{15}, 8, 9)})
        EXPECT_EQ(server.next(), frame);
}

} // namespace
