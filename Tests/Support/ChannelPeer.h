#pragma once

#include "KX/KXDataTransStream.h"
#include "Support/LoopbackSocket.h"

class EngineTest;

/// The server's end of the second channel, on a real socket. The client is connected to it from the start.
class ChannelPeer {
public:
    explicit ChannelPeer(EngineTest& test);
    ~ChannelPeer();

    /// Waits for the client's next message, and gives its frame; "" when none comes.
    ///
    ///     EXPECT_EQ(peer.next(), ChannelPeer::frame(CommandId::Payment, std::uint8_t{31}));
    std::string next();
    /// Use EngineTest::await() to wait for the effect.
    void send(std::string_view frame) { m_socket.send(frame); }
    void hangUp() { m_socket.hangUp(); }

    template <class... Fields> static std::string frame(std::uint16_t command, const Fields&... fields)
    {
        KXDataTransStream stream(command);
        static_cast<void>((stream << ... << fields));
        return stream.toFrame();
    }

private:
    EngineTest& m_test;
    LoopbackSocket m_socket;
    std::string m_received;
};
