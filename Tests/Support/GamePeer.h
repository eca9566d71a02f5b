#pragma once

#include "Net/WSTransData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Hands a message straight to the client's handlers, as the dispatcher would. Registers them if need be.
void deliver(WSTransData message);
/// The same, for `deliver(MessageId::Notice, "text")`.
template <class... Values> void deliver(MessageId id, const Values&... values)
{
    deliver(WSTransData(id, values...));
}

/// A packet that the client has sent.
struct SentMessage {
    MessageId id{};
    /// Whole, with the length prefix.
    std::string bytes;
    /// The numbers and the texts after the id, each in their order.
    std::vector<int> ints;
    std::vector<std::string> texts;
};

/// A scripted server of the game protocol on a real loopback socket. It has no thread: it accepts, reads and answers
/// once a frame and whenever the test looks, so its answers may use the test's state freely.
///
///     GamePeer server;
///     server.connectClient();
///     server.on(MessageId::TaskList, [&](const SentMessage&) { server.send(MessageId::TaskList, 1, 2, 3, 0); });
///     GameNetSend::getInstance()->send_task_open(0, 1, 2);
///     EXPECT_THAT(server.last(MessageId::TaskList).ints, ElementsAre(1, 2));
///
/// The client waits a real second before it first reads a connection, so wait for the effect of send() with
/// EngineTest::await(). Use deliver() where the socket does not matter.
class GamePeer {
public:
    using Answer = std::function<void(const SentMessage&)>;

    /// Listens on EngineTest::loopbackAddress(); port 0 is any free one.
    explicit GamePeer(int port = 0);
    ~GamePeer();

    int port() const;
    /// Makes this the server of the client's default connection, and starts the client's dispatcher.
    void connectClient();
    /// How many connections it has accepted. It talks to the newest.
    int connectionCount();
    void closeConnection();

    /// Replaces the answer to an id.
    void on(MessageId id, Answer answer);
    void send(WSTransData message);
    template <class... Values> void send(MessageId id, const Values&... values) { send(WSTransData(id, values...)); }
    void sendBytes(std::string_view bytes);

    /// What the client has sent so far, oldest first.
    std::vector<SentMessage> received();
    std::vector<SentMessage> received(MessageId id);
    std::vector<MessageId> receivedIds();
    /// Fails the test when there is none.
    SentMessage last(MessageId id);
    void forgetReceived();

private:
    class Server;
    std::unique_ptr<Server> m_server;
};
