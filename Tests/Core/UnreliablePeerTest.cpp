/*
 * Runs the client's connection against a loopback server that splits, stalls, resets or floods the
 * stream. The fixture's constructor connects, logs in and passes one packet through, so each test
 * starts from a working connection with no numbers. While a test steps frames, process() appends
 * the number of an arrived packet, and awaitNumbers() waits for a total. Losses are read from the
 * recorded script calls: one stopGame_openWnd() for a loss, none for a quiet stop or a mere delay.
 */
#include "Core/CoreTest.h"
#include "Net/GameNetReceive.h"
#include "Net/WSDataTransThread.h"
#include "Net/WSDispatchMessage.h"
#include "Support/LoopbackSocket.h"

#include <thread>

using namespace std::chrono_literals;
using HttpDataTrans::WSSocket;
using testing::ElementsAre;

namespace {

constexpr unsigned short kNumbered = 7;
/// Longer than the pause between two reads, so that what is sent before and after arrives apart.
constexpr auto kGap = 60ms;

std::string packet(int number)
{
    // Ten bytes in all, on which the tests rely where they cut a packet: 11 bytes are one packet
    // and the first byte of the next.
    WSTransData message(kNumbered);
    message.WriteInt(number).SetPackageSize();
    return std::string(message.bytes());
}

/// A logged-in client, whose connection reports its loss, and a server that does only what the test does.
class UnreliablePeerThreaded : public CoreTest, public WSMsgObject {
protected:
    UnreliablePeerThreaded()
    {
        watch({"stopGame_openWnd"});
        // Registered before the connection starts, so that no numbered packet can come without a
        // taker.
        WSNetMsgPool::GetNetMsgPool()->RegMsg(kNumbered, this);
        WSDispatchMessage::share();
        connection().Start(loopbackAddress().c_str(), server.port());
        EXPECT_TRUE(server.accept());
        logIn();

        // Its arrival shows that the connection delivers; the number is then dropped, so that a
        // test counts from empty.
        server.send(packet(0));
        awaitNumbers(1);
        numbers.clear();
    }
    // Runs before the members are destroyed, so the server and the numbers still exist while the
    // connection is reset.
    ~UnreliablePeerThreaded() override { WSDataTransThread::ResetDefaultThread(); }

    void process(unsigned short, WSTransData* message) override { numbers.push_back(message->ReadInt()); }

    static WSDataTransThread& connection() { return *WSDataTransThread::DefaultThread(); }
    // The count is a total since the numbers were last cleared: after awaitNumbers(1), one more
    // packet satisfies awaitNumbers(2).
    void awaitNumbers(std::size_t count)
    {
        EXPECT_TRUE(await([&] { return stepUntil([&] { return numbers.size() >= count; }, 1); }, 30));
    }
    /// What the scripts hear once the connection has ended.
    std::string callsAfterEnd()
    {
        EXPECT_TRUE(await([] { return !connection().isConnected(); }));
        // The end can be visible before the scripts have heard of it, hence some more frames.
        // Taking the calls also empties the record for a later check.
        step(5);
        return takeCalls();
    }
    void expectNoLoss()
    {
        // Gives a loss that is still waiting to be handled the time to show up.
        step(5);
        EXPECT_TRUE(connection().isConnected());
        EXPECT_EQ(takeCalls(), "");
    }

    LoopbackSocket server;
    std::vector<int> numbers;
};

TEST_F(UnreliablePeerThreaded, PacketsMayArriveByteByByte)
{
    for (const char byte : packet(1) + packet(-2)) {
        server.send({&byte, 1});
        std::this_thread::sleep_for(kGap);
        step();
    }
    awaitNumbers(2);
    EXPECT_THAT(numbers, ElementsAre(1, -2));
    expectNoLoss();
}

TEST_F(UnreliablePeerThreaded, AStallInsideAPacketIsNoLoss)
{
    const std::string bytes = packet(1) + packet(2);
    server.send(bytes.substr(0, 11)); // up to the middle of the second length
    awaitNumbers(1);
    stepSeconds(200);
    std::this_thread::sleep_for(5 * kGap);
    expectNoLoss();

    server.send(bytes.substr(11));
    awaitNumbers(2);
    EXPECT_THAT(numbers, ElementsAre(1, 2));
}

TEST_F(UnreliablePeerThreaded, APeerThatStopsReadingNeverHoldsTheGameUp)
{
    // The server does not read here, so messages pile up until SendMsg() refuses one. The limit of
    // 1000, about 60 MB, only ends the loop if that does not happen.
    WSTransData large(MessageId::Notice, std::string(60000, 'x'));
    int sent = 0;
    while (sent < 1000 && connection().SendMsg(&large))
        ++sent;
    EXPECT_GT(sent, 0);
    EXPECT_EQ(callsAfterEnd(), "stopGame_openWnd()") << "half a packet has gone out";
}

TEST_F(UnreliablePeerThreaded, AResetIsOneLossAndItsHalfPacketIsForgotten)
{
    // Seven of the ten bytes of packet(2). If they outlived the reconnection, the bytes of
    // packet(3) would be read as their continuation and the numbers would not be 1 and 3.
    server.send(packet(1) + packet(2).substr(0, 7));
    // Awaited before the reset, which may discard data that the client has not read yet.
    awaitNumbers(1);
    server.reset();
    WSTransData heartbeat(MessageId::Heartbeat);
    for (int attempt = 0; attempt < 3; ++attempt)
        connection().SendMsg(&heartbeat);
    EXPECT_EQ(callsAfterEnd(), "stopGame_openWnd()");

    connection().callsoketStart();
    ASSERT_TRUE(server.accept());
    server.send(packet(3));
    awaitNumbers(2);
    EXPECT_THAT(numbers, ElementsAre(1, 3));
    expectNoLoss();
}

TEST_F(UnreliablePeerThreaded, AFloodWaitsInTheNetworkAndArrivesWhole)
{
    constexpr std::size_t kCount = 10 * WSSocket::kQueueLimit;
    std::string flood;
    for (std::size_t number = 0; number < kCount; ++number)
        flood += packet(static_cast<int>(number));
    // On a thread of its own, since the send may block while the client does not read. It is
    // joined at the end of the scope, once the stream has been drained below.
    const std::jthread sender([&] { server.send(flood); });

    // No frames run, as in the background.
    const auto queued = [] { return WSSocket::shareWSSocket()->queuedCount(); };
    for (int turn = 0; turn < 200 && queued() < WSSocket::kQueueLimit; ++turn)
        std::this_thread::sleep_for(kGap);
    // Time in which a reader without a limit would go on filling the queue. The bound of twice the
    // limit leaves room for a read that brings several packets at once.
    std::this_thread::sleep_for(5 * kGap);
    EXPECT_LT(queued(), 2 * WSSocket::kQueueLimit);

    awaitNumbers(kCount);
    EXPECT_EQ(numbers.size(), kCount);
    // Finds a number that is not below its successor, such as 4, 4 or 5, 4. A gap such as 4, 6
    // passes here but makes the count above fall short.
    EXPECT_EQ(std::ranges::adjacent_find(numbers, std::greater_equal()), numbers.end());
    expectNoLoss();
}

TEST_F(UnreliablePeerThreaded, AReplyThatIsHandledAfterAQuietStopDoesNotTurnItIntoALoss)
{
    // As when a script's handler of a new account logs in with it, before the receiver's own case has run.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Reporting is on again before a frame has run, so whatever the stop left to be handled
        // meets the flag set and must still count as quiet.
        connection().stopQuietly();
        connection().setReportsDisconnect(true);
        ASSERT_EQ(callsAfterEnd(), "");
        connection().callsoketStart();
        ASSERT_TRUE(server.accept());
    }
    server.hangUp();
    EXPECT_EQ(callsAfterEnd(), "stopGame_openWnd()");
}

} // namespace
