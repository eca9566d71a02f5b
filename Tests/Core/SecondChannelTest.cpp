/*
 * Runs the second connection to a server against a local socket, and the carrier probe against a
 * local HTTP service. The fixture writes the address file, opens the link from Lua and waits until
 * both ends are connected; tests then push frames from the server side or break the link. Another
 * thread carries the data, so results are awaited rather than checked at once.
 */
#include "Core/CoreTest.h"
#include "Data/ItemProcessor.h"
#include "KX/KXDataTransThread.h"
#include "Net/CommandId.h"
#include "Net/NetException.h"
#include "Support/HttpService.h"
#include "Support/LoopbackSocket.h"
#include "UI/Windows/MessageWindow.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Searches depth first below the node, without testing the node itself. A hidden child is skipped
// with everything under it, and null means nothing was found.
template <class Widget> Widget* findVisible(engine::Node& node)
{
    for (engine::Node* child : node.children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (child->isVisible() && (widget || (widget = findVisible<Widget>(*child))))
            return widget;
    }
    return nullptr;
}

class SecondChannelSetUpThreaded : public CoreTest {
protected:
    SecondChannelSetUpThreaded()
    {
        // The file must exist before the link is opened. The parser is purged first so that its
        // next instance takes up this address.
        writeFile("common/newSrv.ini", "\"TolvikAddr\"=\"" + loopbackAddress() + "\"\n\"TolvikPort\"=\"" +
                                           std::to_string(server.port()) + '"');
        watch({"openlogin", "G_TarotLockForCpp"});
        EXPECT_TRUE(NetException::getSingleton()->init());
        EXPECT_FALSE(NetException::getSingleton()->init());
        runLua("LanguageTextParser:purgeSingleton() openTcpLink(function() end)");
        EXPECT_TRUE(await([&] { return server.accept(); }));
        EXPECT_TRUE(await([] { return KXDataTransThread::getSingleton()->isConnected(); }));
    }
    // This body runs before the members are destroyed, so the thread stops while the server socket
    // still exists.
    ~SecondChannelSetUpThreaded() override { KXDataTransThread::getSingleton()->stop(); }

    // The C++ type of each value decides how many bytes it takes in the frame, which is why
    // callers spell out std::uint8_t and std::int16_t.
    template <class... Values> void push(std::uint16_t command, Values... values)
    {
        KXDataTransStream stream(command);
        (stream << ... << values);
        server.send(stream.toFrame());
    }

    LoopbackSocket server;
    ItemProcessor& items = *ItemProcessor::getSingleton();
};

TEST_F(SecondChannelSetUpThreaded, CarriesItemCommands)
{
    writeTable("itemtype", "300|1|oil\n301|1|rope");
    // The later 6 replaces the 5 instead of adding to it, and the 7 sent with kind 11 is not taken
    // over. Action 3 then removes item 301.
    push(CommandId::ItemInfo, std::uint8_t{1}, 1, 300, 5, 0);
    push(CommandId::ItemInfo, std::uint8_t{1}, 2, 301, 1, 0);
    push(CommandId::ItemInfo, std::uint8_t{1}, 3, 300, 6, 0);
    push(CommandId::ItemInfo, std::uint8_t{11}, 4, 300, 7, 0);
    push(CommandId::ItemAction, std::int16_t{3}, 301);
    push(CommandId::ItemAction, std::int16_t{43}, 1234);
    // Waits for the call caused by the last frame, since the frames before it have then been
    // handled as well.
    ASSERT_TRUE(await([&] { return takeCalls() == "G_TarotLockForCpp()"; }));
    step(2);

    ASSERT_EQ(items.luaGetAllItemSize(), 1);
    EXPECT_EQ(items.getItem(300)->getAmount(), 6);
    runLua("store = LuaReCall:getSingleton()");
    // Action 43 is left to the script, which finds the stream placed just behind the action number
    // and reads 1234 itself.
    EXPECT_EQ(evalLua("store:getnID() .. ' ' .. tolua.cast(store:getProcessInfo(), 'KXDataTransStream'):readInt()"),
              "43 1234");
}

TEST_F(SecondChannelSetUpThreaded, ABreakLeadsBackToTheLogin)
{
    server.hangUp();
    ASSERT_TRUE(await([] { return findVisible<MessageWindow>(ui()); }));
    EXPECT_THAT(shownText(), HasSubstr("str0185"));
    step();
    tap(findVisible<KXButton>(*findVisible<MessageWindow>(ui())));
    EXPECT_EQ(takeCalls(), "openlogin()");

    // A second break, but its window is removed without a tap, so the login must not open.
    NetException::getSingleton()->onNetDisconnect();
    ui().removeAllChildrenWithCleanup();
    EXPECT_EQ(takeCalls(), "") << "nobody answered";
}

TEST_F(SecondChannelSetUpThreaded, ClosingItShowsNothing)
{
    runLua("colseTcpLink()");
    // Gives a wrongly reported break several frames in which to show its window.
    step(10);
    EXPECT_FALSE(KXDataTransThread::getSingleton()->isConnected());
    EXPECT_THAT(shownText(), Not(HasSubstr("str0185")));
}

using CarrierProbeThreaded = CoreTest;

TEST_F(CarrierProbeThreaded, NamesTheBuildAndTheNetwork)
{
    HttpService http;
    writeFile("common/newSrv.ini", "\"TolvikAddr\"=\"" + loopbackAddress() + "\"\n\"TolvikPort\"=\"7080\"");
    EXPECT_EQ(evalLua("isNetCMWAP(nil)"), "1");
    runLua("LanguageTextParser:purgeSingleton() client = getKXHttpClient() isNetCMWAP(client)");
    ASSERT_TRUE(await([&] { return !http.requests("/").empty(); }));

    KXDataTransStream expected(1068);
    // The byte needs its explicit type, because a plain 1 would take the width of an int and
    // change the frame.
    expected << 1321 << KXString() << std::uint8_t{1} << 0 << 0;
    EXPECT_EQ(http.requests("/").front(), expected.toFrame());
    EXPECT_TRUE(isBusy());
}

} // namespace
