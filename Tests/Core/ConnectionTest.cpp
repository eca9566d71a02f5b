/*
 * Drives the client's network layer against a peer in the same test, from bare sockets up to
 * messages built by scripts. The ConnectionThreaded tests connect the client to `server`, send
 * through `sender`, and judge the outcome by the messages the peer received, the script calls
 * noted by watch() and the activity indicator. Replies arrive over the connection with
 * server.send(), or directly with deliver(). The Sockets and Dispatch tests build on the plain
 * engine instead and check single layers: the client socket, the message queue with its handlers,
 * and the guard against repeats.
 */
#include "Core/CoreTest.h"
#include "Data/Hero.h"
#include "Net/GameNetMsg.h"
#include "Net/GameNetReceive.h"
#include "Net/GameNetSend.h"
#include "Net/WSDataTransThread.h"
#include "Net/WSDispatchMessage.h"
#include "Support/LoopbackSocket.h"
#include "UI/Widgets/KXActivityIndicator.h"

using namespace std::string_literals;
using HttpDataTrans::ThreadStatus;
using HttpDataTrans::WSSocket;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConnectionThreaded : public CoreTest {
protected:
    ConnectionThreaded()
    {
        watch({"stopGame_openWnd"});
        server.connectClient();
    }

    static WSDataTransThread& connection() { return *WSDataTransThread::DefaultThread(); }
    void awaitEnd()
    {
        // The connection ends in its own time, so the state is awaited first. The two frames after
        // it let the last messages and the report of the loss reach the scripts.
        EXPECT_TRUE(await([] { return !connection().isConnected(); }));
        step(2);
    }

    GamePeer server;
    GameNetSend& sender = *GameNetSend::getInstance();
};

TEST_F(ConnectionThreaded, HeartbeatsAreEchoedAndCloseTheIndicator)
{
    sender.send_entercopy(1);
    EXPECT_TRUE(isBusy());
    server.send(MessageId::Heartbeat);
    server.send(MessageId::SecondHeartbeat);
    ASSERT_TRUE(await([&] { return server.received().size() == 3; }));
    EXPECT_THAT(server.receivedIds(),
                ElementsAre(MessageId::EnterDungeon, MessageId::Heartbeat, MessageId::SecondHeartbeat));
    EXPECT_FALSE(isBusy());
}

TEST_F(ConnectionThreaded, ALossIsReportedOnceAfterTheLastMessageAndCanBeMended)
{
    // The login matters: without it a loss goes unreported, as the next test shows.
    logIn();
    watch({"updateGameScreen"});
    // Sent right before the close, so the expected order of calls proves that a message ahead of
    // the loss is still handled, and handled first.
    server.send(MessageId::PlayerValue, PlayerField::Money, 5);
    server.closeConnection();
    awaitEnd();
    EXPECT_EQ(takeCalls(), "updateGameScreen() stopGame_openWnd()");

    // A second start must not disturb the first. The mended connection reports losses without
    // another logIn(), and the old loss is not reported again.
    connection().callsoketStart();
    connection().callsoketStart();
    step(2);
    EXPECT_TRUE(connection().isConnected());
    EXPECT_TRUE(connection().reportsDisconnect());
    sender.send_useItem(4);
    EXPECT_THAT(server.last(MessageId::UseItem).ints, ElementsAre(4));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(ConnectionThreaded, ALossBeforeTheLoginIsSilentAndWritingToItIsHarmless)
{
    server.closeConnection();
    // Repeated because the first write after the peer has closed can still succeed; TCP shows the
    // broken connection only to later ones.
    for (int attempt = 0; attempt < 3; ++attempt)
        sender.send_useItem(1);
    awaitEnd();
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(connection().GetThreadStatus(), ThreadStatus::Stopped);
}

TEST_F(ConnectionThreaded, AnImpossibleLengthEndsIt)
{
    logIn();
    server.sendBytes("\xff\xff"s);
    awaitEnd();
    EXPECT_EQ(takeCalls(), "stopGame_openWnd()");
}

TEST_F(ConnectionThreaded, RequestsCarryTheirValuesInTheServersOrder)
{
    logIn();
    // This is the 6 that both 1051 cases expect as their second value.
    Hero::getSingleton()->setShotsUsed(6);
    constexpr int me = kPlayerId;
    // `values` holds the integers in the order sent, and `waits` tells whether the indicator must
    // show afterwards. Texts such as "foe" are not compared. Some arguments depend on others:
    // send_Prepare(4, 1, 8) passes on the 8, but send_Prepare(4, 2, 8) ends after the 2.
    const struct {
        std::function<void()> send;
        int id;
        std::vector<int> values;
        bool waits;
    } cases[] = {
        {[&] { sender.send_prepareSubToBomb_Force(1, 2, 3); }, 1019, {3, 1, 2}, true},
        {[&] { sender.send_winCopy(9, 1, 2, 3); }, 1016, {1, 2, 3}, true},
        {[&] { sender.send_strengthen(9, 9, 1, 9); }, 1027, {1}, true},
        {[&] { sender.send_buy_yulei(9, 1); }, 1044, {1}, true},
        {[&] { sender.send_guide_over(); }, 1033, {2}, false},
        {[&] { sender.send_createRoompvp(1, 9); }, 2034, {1, me, 9}, true},
        {[&] { sender.send_createRoompvp(2, 9); }, 2034, {2, me}, true},
        {[&] { sender.send_colseRoom(5); }, 2034, {2, me, 5}, false},
        {[&] { sender.send_Prepare(4, 1, 8); }, 2036, {4, me, 1, 8}, false},
        {[&] { sender.send_Prepare(4, 2, 8); }, 2036, {4, me, 2}, false},
        {[&] { sender.send_pvp_1v1_ready(); }, 2039, {3, me}, true},
        {[&] {
             // The position is cut to whole numbers, not rounded: 20.9 gives 20.
             sender.send_pvpData({20.9, 30.1}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
         },
         1052,
         {3, 4, 5, 6, 11, 10, 20, 30, 1},
         false},
        {[&] {
             // The number of entries comes first, here 2, then the three values of each entry in
             // turn.
             sender.send_pvp_hurtdata({{1, 2, 3}, {4, 5, 6}});
         },
         1053,
         {2, 1, 2, 3, 4, 5, 6},
         false},
        {[&] {
             sender.send_pvp_usetool(9, {7, 8});
         },
         1074,
         {9, 2, 7, 8},
         false},
        {[&] { sender.send_pvpReward(0, "foe"); }, 1051, {0, 6}, false},
        {[&] { sender.send_pvpReward(1, "foe"); }, 1051, {1, 6}, true},
        {[&] {
             // After the 50 come the count of entries, 1, and the entry with its first two values
             // swapped: {1, 2, 3} goes out as 2, 1, 3.
             sender.send_ProfitbattleData(50, 9, {{1, 2, 3}});
         },
         2101,
         {50, 1, 2, 1, 3},
         true},
        {[&] { runLua("GameNetSend:getInstance():send_phpLogin()"); }, 1001, {0}, true},
    };
    for (const auto& request : cases) {
        // Both traces are reset, so that no case passes on what the one before it has left.
        server.forgetReceived();
        KXActivityIndicator::getSingleton()->close();
        request.send();
        EXPECT_EQ(server.last(static_cast<MessageId>(request.id)).ints, request.values) << request.id;
        EXPECT_EQ(isBusy(), request.waits) << request.id;
    }
}

TEST_F(ConnectionThreaded, ScriptsBuildOneMessageAtATime)
{
    // Nothing has been created yet, so there is no message to send; the list of received ids below
    // confirms it.
    runLua(R"(
        net = GameNetSend:getInstance()
        net:LuaWSDataWriteInt(5) net:LuaWSDataSendMsg())");
    EXPECT_FALSE(isBusy());
    // Only 1024 arrives, and only once. Message 7 is not sent with its 70000 characters, creating
    // 1024 discards the unsent 8, and the second LuaWSDataSendMsg() finds nothing left to send.
    runLua(R"(
        net:LuaWSData_Create(7) net:LuaWSDataWriteString(string.rep("x", 70000)) net:LuaWSDataSendMsg()
        net:LuaWSData_Create(8)
        net:LuaWSData_Create(1024) net:LuaWSDataWriteInt(1) net:LuaWSDataWriteInt(2)
        net:LuaWSDataSendMsg() net:LuaWSDataSendMsg())");
    ASSERT_THAT(server.receivedIds(), ElementsAre(MessageId::TaskList));
    // The s suffix keeps all 15 bytes; a plain literal would end at the first zero byte when
    // turned into a string.
    EXPECT_EQ(server.last(MessageId::TaskList).bytes, "\x0f\x00\x02\x00\x04\x03\x01\x00\x00\x00\x03\x02\x00\x00\x00"s);
}

TEST_F(ConnectionThreaded, SomeRepliesLeadToFurtherRequests)
{
    watch({"task_get_info", "task_init", "task_del_table", "openPrepareforwarNodeWnd"});
    deliver(MessageId::TaskList, -1);
    deliver(MessageId::TaskList, 1, 1, 5, 0);
    EXPECT_EQ(takeCalls(), "task_get_info() task_init() task_del_table()");
    EXPECT_EQ(server.received(MessageId::TaskList).size(), 2u);
    EXPECT_THAT(server.last(MessageId::TaskList).ints, ElementsAre(3, 0));

    // With a zero in second place no request follows. With 22 there, the client asks about both 11
    // and 22.
    deliver(MessageId::Preparation, 11, 0, 0, 0, 0, 0);
    EXPECT_THAT(server.received(MessageId::CombatPower), IsEmpty());
    deliver(MessageId::Preparation, 11, 22, 0, 0, 0, 0);
    EXPECT_THAT(server.last(MessageId::CombatPower).ints, ElementsAre(2, 11, 22));
}

using Sockets = EngineTest;

TEST_F(Sockets, AClientReportsRefusalSilenceAndAFullBuffer)
{
    WSTcpClient client(false);
    // The temporary socket is gone at the end of this statement, which leaves a port on which
    // nobody listens.
    const int port = LoopbackSocket().port();
    client.setServer(loopbackAddress(), port, false);
    EXPECT_FALSE(client.connect());
    EXPECT_FALSE(client.isOpen());

    LoopbackSocket server(port);
    ASSERT_TRUE(client.connect());
    ASSERT_TRUE(server.accept());
    char byte = 0;
    // 0 means that nothing came within the time allowed, here none. A lost connection gives -1, as
    // at the end of this test.
    EXPECT_EQ(client.readn(&byte, 1, 0), 0);

    // 64 MiB is more than the socket buffers take while the server reads nothing, so a write that
    // may not wait returns after a part of it.
    const std::string flood(64 << 20, 'x');
    EXPECT_THAT(client.writeData(flood.data(), flood.size(), 0), testing::AllOf(testing::Gt(0), testing::Lt(64 << 20)));
    server.hangUp();
    EXPECT_EQ(client.readn(&byte, 1, 1000), -1);
}

struct Recorder : WSMsgObject {
    void process(unsigned short, WSTransData* message) override { values.push_back(message->ReadInt()); }
    std::vector<int> values;
};

using Dispatch = EngineTest;

TEST_F(Dispatch, TakesTenMessagesAFrameToTheFirstHandlerOfTheirId)
{
    Recorder first, second;
    EXPECT_TRUE(WSNetMsgPool::GetNetMsgPool()->RegMsg(7, &first));
    EXPECT_FALSE(WSNetMsgPool::GetNetMsgPool()->RegMsg(7, &second));
    WSDispatchMessage::share();
    // Values 0 to 23 have a handler, but the last message, with id 8, has none. The frames take
    // 10, 10 and 5 messages, so the third adds only 4 to the record and the fourth adds nothing.
    for (int value = 0; value < 25; ++value)
        WSSocket::shareWSSocket()->AddServerMsgPacket(WSTransData(value == 24 ? 8 : 7).WriteInt(value));

    for (const std::size_t handled : {10, 20, 24, 24}) {
        step();
        EXPECT_EQ(first.values.size(), handled);
    }
    EXPECT_TRUE(std::ranges::is_sorted(first.values));
    EXPECT_THAT(second.values, IsEmpty());
}

TEST_F(Dispatch, TheRepeatGuardBlocksOnlyWhatWasRecorded)
{
    GameNetMsg& guard = *GameNetMsg::getInstance();
    guard.recordSend(MessageId::WinDungeon);
    guard.recordReply(MessageId::WinDungeon);
    EXPECT_TRUE(guard.sendDataLegal(MessageId::TaskList));
    EXPECT_FALSE(guard.sendDataLegal(MessageId::WinDungeon));
    // After 4 seconds a repeated send is allowed again while a repeated reply is still blocked.
    // After 5.1 seconds in all, the reply passes too.
    stepSeconds(4);
    EXPECT_TRUE(guard.sendDataLegal(MessageId::WinDungeon));
    EXPECT_FALSE(guard.rendDataLegal(MessageId::WinDungeon));
    stepSeconds(1.1);
    EXPECT_TRUE(guard.rendDataLegal(MessageId::WinDungeon));
}

} // namespace
