/*
 * Joins a TCP client with a locked message queue. Connections use the first part, through
 * Connect(), SendMsg() and Receive(); the shared instance serves as the queue between receive
 * threads and the dispatcher. The mutex guards the queue alone, not the link.
 */
#include "Net/WSSocket.h"

#include "Engine/Core/Log.h"

#include <sys/socket.h>

namespace HttpDataTrans {
namespace {

constexpr int kSocketBufferSize = 262144;

} // namespace

WSSocket* WSSocket::shareWSSocket()
{
    // Never destroyed: a receive thread may still be adding to it while the process exits.
    static auto* shared = new WSSocket;
    return shared;
}

bool WSSocket::Connect(const char* host, unsigned short port, bool longWait)
{
    m_client.close();
    m_client.setServer(host ? host : "", port, false);
    // A time-out of -1 waits without limit, and 0 makes reads and writes return at once.
    m_client.setTimeout(longWait ? -1 : 0);
    // The socket is made early so that the options are in place before connecting; connect() then
    // finds it open and keeps it.
    if (!longWait && m_client.initSocket()) {
        m_client.setOption(SO_KEEPALIVE, 1);
        m_client.setOption(SO_RCVBUF, kSocketBufferSize);
        m_client.setOption(SO_SNDBUF, kSocketBufferSize);
    }
    if (!m_client.connect())
        m_client.close();
    return Connected();
}

bool WSSocket::SendMsg(WSTransData* message)
{
    if (!message)
        return false;
    if (message->hasOverflowed()) {
        engine::logError("a game message is too long to be sent");
        return false;
    }
    // Done last, since the prefix holds the final length.
    message->SetPackageSize();
    const int written = m_client.writeData(message->bytes().data(), message->length());
    if (written >= 0 && written < message->length())
        Close();
    return written == message->length();
}

bool WSSocket::Receive(unsigned char* buffer, int& count, int size)
{
    count = m_client.readn(buffer, size);
    // Closing here makes Connected() turn false as soon as a read finds the end.
    if (count < 0)
        Close();
    return count >= 0;
}

bool WSSocket::AddServerMsgPacket(const WSTransData& message)
{
    const std::lock_guard lock(m_queueMutex);
    m_queue.push_back(message);
    return true;
}

bool WSSocket::GetServerMsgPacket(WSTransData& message)
{
    const std::lock_guard lock(m_queueMutex);
    if (m_queue.empty())
        return false;
    message = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

std::size_t WSSocket::queuedCount() const
{
    const std::lock_guard lock(m_queueMutex);
    return m_queue.size();
}

} // namespace HttpDataTrans
