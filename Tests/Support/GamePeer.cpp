/*
 * Acts as the game server on the test's own thread. The work is in serve(), which reads the
 * socket, cuts and decodes packets, stores them and then calls the answers set with on(). It runs
 * once a frame, and again whenever the received messages or the connection count are asked for, so
 * the results include what has just arrived. Sending goes straight to the socket.
 */
#include "Support/GamePeer.h"

#include "Net/GameNetReceive.h"
#include "Net/PacketAssembler.h"
#include "Net/WSDataTransThread.h"
#include "Net/WSDispatchMessage.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackSocket.h"

#include <map>

namespace {

SentMessage decode(WSTransData message)
{
    constexpr char kStringTag = 4;

    message.SetPackageSize();
    SentMessage sent;
    sent.bytes = message.bytes();
    sent.id = static_cast<MessageId>(message.readCode());
    while (!message.atEnd()) {
        unsigned char tag = 0;
        // Peeks at the tag through a copy, which leaves the read position where ReadString() or
        // ReadInt() expects it, on the tag itself.
        WSTransData(message).Read(&tag, 1);
        if (tag == kStringTag)
            sent.texts.push_back(message.ReadString());
        else
            sent.ints.push_back(message.ReadInt());
    }
    return sent;
}

} // namespace

void deliver(WSTransData message)
{
    GameNetReceive::getInstance()->initNetReceive();
    WSNetMsgPool::GetNetMsgPool()->Process(&message);
}

class GamePeer::Server : public engine::Object {
public:
    explicit Server(int port) : socket(port) { schedule(&Server::serve); }

    void serve()
    {
        // Answers run only after all reading is done, so one that comes back into serve(), say
        // through received(), finds no read half finished.
        std::vector<SentMessage> news;
        const auto read = [&] {
            m_assembler.feed(socket.take(), [&](const WSTransData& message) { news.push_back(decode(message)); });
        };
        read();
        while (socket.accept()) {
            // Half a packet from the old connection must not be joined to the first bytes of the
            // new one.
            m_assembler = {};
            read();
        }
        for (const SentMessage& message : news) {
            received.push_back(message);
            // A copy, so that an answer may replace itself through on() while it runs.
            if (const Answer answer = answers[message.id])
                answer(message);
        }
    }

    LoopbackSocket socket;
    std::map<MessageId, Answer> answers;
    std::vector<SentMessage> received;

private:
    PacketAssembler m_assembler;
};

GamePeer::GamePeer(int port) : m_server(std::make_unique<Server>(port)) {}

GamePeer::~GamePeer()
{
    WSDataTransThread::ResetDefaultThread(); // its thread must not outlive the test's log
}

int GamePeer::port() const
{
    return m_server->socket.port();
}

void GamePeer::connectClient()
{
    GameNetReceive::getInstance()->initNetReceive();
    WSDispatchMessage::share();
    WSDataTransThread::DefaultThread()->Start(EngineTest::loopbackAddress().c_str(), port());
    EXPECT_TRUE(WSDataTransThread::DefaultThread()->isConnected());
    // Accepts the connection now, so that send() can be used right away without a frame in
    // between.
    m_server->serve();
}

int GamePeer::connectionCount()
{
    m_server->serve();
    return m_server->socket.acceptedCount();
}

void GamePeer::closeConnection()
{
    // Takes in what has already arrived before the connection goes.
    m_server->serve();
    m_server->socket.hangUp();
}

void GamePeer::on(MessageId id, Answer answer)
{
    m_server->answers[id] = std::move(answer);
}

void GamePeer::send(WSTransData message)
{
    message.SetPackageSize();
    sendBytes(message.bytes());
}

void GamePeer::sendBytes(std::string_view bytes)
{
    m_server->socket.send(bytes);
}

std::vector<SentMessage> GamePeer::received()
{
    m_server->serve();
    return m_server->received;
}

std::vector<SentMessage> GamePeer::received(MessageId id)
{
    std::vector<SentMessage> messages = received();
    std::erase_if(messages, [id](const SentMessage& message) { return message.id != id; });
    return messages;
}

std::vector<MessageId> GamePeer::receivedIds()
{
    std::vector<MessageId> ids;
    for (const SentMessage& message : received())
        ids.push_back(message.id);
    return ids;
}

SentMessage GamePeer::last(MessageId id)
{
    const std::vector<SentMessage> messages = received(id);
    EXPECT_FALSE(messages.empty()) << "the client has not sent message " << static_cast<int>(id);
    // The expectation does not leave the function, so an empty list must be kept away from back().
    return messages.empty() ? SentMessage() : messages.back();
}

void GamePeer::forgetReceived()
{
    m_server->serve();
    m_server->received.clear();
}
