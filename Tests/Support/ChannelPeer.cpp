/*
 * Plays the server for the second channel: the constructor points the client at a listening socket
 * and waits until both ends are connected, and next() cuts frames from the bytes that arrive.
 */
#include "Support/ChannelPeer.h"

#include "KX/KXDataTransThread.h"
#include "Support/EngineTest.h"

ChannelPeer::ChannelPeer(EngineTest& test) : m_test(test)
{
    KXDataTransThread& channel = *KXDataTransThread::getSingleton();
    channel.setParams(EngineTest::loopbackAddress(), static_cast<std::uint16_t>(m_socket.port()));
    channel.run();
    EXPECT_TRUE(test.await([&] { return channel.isConnected() && m_socket.accept(); }));
}

ChannelPeer::~ChannelPeer()
{
    KXDataTransThread::getSingleton()->stop();
}

std::string ChannelPeer::next()
{
    KXDataTransStream message;
    const bool complete = m_test.await([&] {
        m_received += m_socket.take();
        std::string_view rest = m_received;
        const bool taken = message.takeFrame(rest) == KXDataTransStream::FrameStatus::Complete;
        // Bytes past the first frame stay here for the next call, so two messages that arrive
        // together are both delivered.
        m_received = std::string(rest);
        return taken;
    });
    return complete ? message.toFrame() : "";
}
