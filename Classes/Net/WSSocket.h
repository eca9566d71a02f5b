#pragma once

#include "Net/WSTcpClient.h"
#include "Net/WSTransData.h"

#include <deque>
#include <mutex>

namespace HttpDataTrans {

/// The TCP link of one game connection. The shared instance is no link, but holds the messages that all have received.
class WSSocket : public engine::Object {
public:
    /// While this many messages wait, connections read no more, which in turn slows their peers down.
    static constexpr std::size_t kQueueLimit = 1000;

    static WSSocket* shareWSSocket();

    /// Without `longWait`, reads and writes never wait.
    bool Connect(const char* host, unsigned short port, bool longWait = false);
    bool Connected() const { return m_client.isOpen(); }
    void Close() { m_client.close(); }

    /// A packet that goes out only in part closes the link, since the stream is then beyond repair.
    bool SendMsg(WSTransData* message);
    /// False when the link has ended; otherwise `count` is the number of bytes read, which may be 0.
    bool Receive(unsigned char* buffer, int& count, int size);

    // Safe from any thread.

    bool AddServerMsgPacket(const WSTransData& message);
    /// Takes the oldest message; false when there is none.
    bool GetServerMsgPacket(WSTransData& message);
    std::size_t queuedCount() const;

private:
    WSTcpClient m_client{false};
    mutable std::mutex m_queueMutex;
    std::deque<WSTransData> m_queue;
};

} // namespace HttpDataTrans
