/*
 * Checks the displays beside the chat window: the NPC dialog, the fading chat text, the window for
 * link details and the titles over a node. The dialog is assembled from records sent through the
 * message center before its controller is pushed, and its answers are read from a ChannelPeer. The
 * other tests call their objects directly and step time to see lines fade and titles rise.
 */
#include "Social/Chat/ChatText.h"
#include "Social/Chat/ChatView.h"
#include "Social/ChatTest.h"
#include "Social/Npc/NPCDialogController.h"
#include "Social/Npc/NPCDialogProcess.h"
#include "Social/TitleHelper.h"
#include "UI/Scroll/KXListBox.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using ChatDisplays = ChatTest;
using Titles = UiTest;

class NpcDialogThreaded : public ChatTest {
protected:
    // The stream carries the id before the action, the reverse of the parameters. The answer
    // checked further down has the same order.
    static void tell(Byte action, Byte id, const char* text, const char* title = "")
    {
        KXDataTransStream stream(CommandId::NpcDialog);
        stream << Short{0} << Short{0} << 0 << Short{0} << id << action << text << title << 10000;
        KXMessageCenter::getSingleton()->dispatch(&stream);
    }

    /// Gives the links.
    std::vector<Ref<KXNode>> showDialog()
    {
        // Four records give two links: the first action sets text and title, the second adds a
        // link, and the third adds none even with an id.
        tell(1, 0, "The reef is restless today, Captain. Will you have a look?", "Harbour master");
        tell(2, 0, "Not today");
        tell(3, 9, "(no link)");
        tell(2, 1, "I am on my way");
        navigation().pushWindowController(NPCDialogController::newNPCDialogController());
        stepSeconds(0.5);
        return find<KXListBox>({NPCDialogController::kWindowTag, 200, 6})->getItems();
    }

    NPCDialogProcess& dialog = *NPCDialogProcess::getSingleton();
};

TEST_F(NpcDialogThreaded, ALinkIsSentUnlessItsIdIsZeroAndClosesTheDialog)
{
    ChannelPeer server(*this);
    const auto links = showDialog();
    saveScreenshot("npc-dialog");
    ASSERT_THAT(links, SizeIs(2));
    // Id 0 only closes the dialog. The title falls back to a single space and no frame is sent.
    tap(links[0]);
    EXPECT_THAT(navigation().getWindowControllers(), IsEmpty());
    EXPECT_EQ(dialog.getNpcDlgTitle(), " ");
    expectNothingMore(server);

    // The guide flag goes up with the first two answers and then stays at 2, which is why the last
    // value is repeated.
    for (const int guideFlag : {1, 2, 2}) {
        tap(showDialog().at(1));
        EXPECT_EQ(server.next(), ChannelPeer::frame(2032, Short{0}, Short{0}, 0, Short{0}, Byte{1}, Byte{101}, ""));
        EXPECT_EQ(dialog.getDailogGuideFlag(), guideFlag);
    }
}

TEST_F(ChatDisplays, TheStripKeepsTheNewestLinesAndThenFades)
{
    KXNode* backdrop = show(KXNode::node(), {});
    ChatText* text = show(ChatText::chatText(200, kGameFont, 24, backdrop), {10, 20});
    text->setMaxShowLine(3);
    for (const char* line : {"1", "2", "3", "4", "5"})
        text->addShowChatMsg(line);
    EXPECT_EQ(text->lineCount(), 1u + 3); // each line begins with a break
    EXPECT_EQ(backdrop->boundingBox(), Rect(setPoint({10, 20}), Size(400, text->getTextHeight())));

    text->setRemoveBottomLineInterval(1);
    // Three lines at an interval of 1 outlast 3.5 seconds, and by 4.5 the backdrop is hidden as
    // well.
    stepSeconds(3.5);
    EXPECT_TRUE(backdrop->isVisible());
    stepSeconds(1);
    EXPECT_FALSE(backdrop->isVisible());
}

TEST_F(ChatDisplays, TheLinkWindowDescribesTitlesAndAchievements)
{
    auto* view = makeAutoreleased<ChatView>();
    ASSERT_TRUE(view->init());
    navigation().pushWindowController(view);
    const KXTextBox& box = *allOf<KXTextBox>(*view->getWindow()).at(0);

    KXDataTransStream title;
    // The two leading numbers are not displayed. The empty third text is shown as "none".
    title << 1 << 2 << "Reef Runner"
          << "ten dives"
          << "";
    view->showTitleInfo(title);
    EXPECT_STREQ(box.getText(), "Title: Reef Runner_Earned by: ten dives_Bonus: none");

    KXDataTransStream achievement;
    // 30 is the points, and 4 and 5 form the progress "4/5".
    achievement << 1 << 2 << 30 << 4 << 5 << "Hunter"
                << "Sink five monsters";
    view->showAchieveInfo(achievement);
    EXPECT_STREQ(box.getText(), "Achievement: Hunter_Points: 30_Progress: 4/5_Goal: Sink five monsters");
    stepSeconds(0.3);
    saveScreenshot("chat-link-info");
}

TEST_F(Titles, FixedOnesStackUnlessPlacedAndRisingOnesVanish)
{
    const auto makeTitle = [] { return KXLabel::labelWithStringFont("Captain", kGameFont, 20); };
    const auto titles = makeRef<TitleHelper>();
    // Must be harmless without a holder and must not be made up for later: the count below finds
    // only the three fixed titles.
    titles->addMoveTitle(makeTitle()); // no holder yet
    KXNode* holder = show(KXNode::node(), {});
    holder->setContentSize({100, 40});
    titles->blindTitle(holder);

    titles->setTitlePos(1000, {5, 30});
    // Tag 1 comes twice and the second title replaces the first, leaving three. Stacking goes by
    // tag and not by order of arrival, so 1 lies at the bottom and 2 one title's height above it.
    for (const int tag : {2, 1, 1, 1000})
        titles->setTitle(makeTitle(), tag);
    ASSERT_THAT(holder->children(), SizeIs(3));
    EXPECT_EQ(holder->getChildByTag(1)->getPosition(), Point(50, 0));
    EXPECT_EQ(holder->getChildByTag(2)->getPosition(), Point(50, makeTitle()->getContentSize().height));
    // The placed title stands apart from the stack. Its (5, 30) doubles to (10, 60), and x counts
    // from the holder's middle at 50, which gives (60, 60).
    EXPECT_EQ(holder->getChildByTag(1000)->getPosition(), Point(60, 60));

    // No more than 50 rising titles exist at once; the three fixed ones do not count towards that.
    for (int count = 0; count < 60; ++count)
        titles->addMoveTitle(makeTitle());
    EXPECT_THAT(holder->children(), SizeIs(3 + 50));
    titles->removeAllTitle();
    titles->addMoveTitle(makeTitle());
    stepSeconds(0.55);
    // After removeAllTitle the numbering of rising titles starts again at the first tag. At 0.55
    // seconds the title stands at 50, and by 0.7 it has removed itself.
    EXPECT_EQ(holder->getChildByTag(TitleHelper::kFirstRisingTag)->getPositionY(), 50);
    stepSeconds(0.15);
    EXPECT_THAT(holder->children(), IsEmpty());
}

} // namespace
