/*
 * Moves bytes between one client's socket and the subclass that understands them. transmit() only
 * queues, interest() says what to poll for, and serve() reads once, passes the bytes to receive()
 * and then sends what is queued. The socket has to be non-blocking, because serve() tries both
 * directions whichever one is ready. Failures only set m_ended, and the owner has to ask
 * hasEnded().
 */
#include "Server/Connection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>

namespace server {
namespace {

/// A client that leaves this much unread is given up.
constexpr std::size_t kMaxUnsent = 1 << 20;

struct SocketOption {
    int level;
    int name;
    int value;
};

/// A client that vanishes without closing its socket is noticed within a minute.
constexpr SocketOption kOptions[] = {
    {IPPROTO_TCP, TCP_NODELAY, 1},    {SOL_SOCKET, SO_KEEPALIVE, 1}, {IPPROTO_TCP, TCP_KEEPIDLE, 30},
    {IPPROTO_TCP, TCP_KEEPINTVL, 10}, {IPPROTO_TCP, TCP_KEEPCNT, 3}, {IPPROTO_TCP, TCP_USER_TIMEOUT, 60'000},
};

// This reads errno, so it must follow the socket call directly. EAGAIN and EINTR just mean trying
// again later.
bool isFailure(ssize_t result)
{
    return result < 0 && errno != EAGAIN && errno != EINTR;
}

} // namespace

Connection::Connection(Descriptor socket) : m_socket(std::move(socket))
{
    for (const SocketOption& option : kOptions)
        setsockopt(m_socket.get(), option.level, option.name, &option.value, sizeof option.value);
}

std::string Connection::localAddress() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
}

void Connection::transmit(std::string_view bytes)
{
    // Bytes that do not fit are dropped whole, so no message is queued in part.
    if (m_unsent.size() + bytes.size() > kMaxUnsent)
        m_ended = true;
    else
        m_unsent += bytes;
}

pollfd Connection::interest() const
{
    // POLLOUT is asked for only while something waits, since a socket that can be written to would
    // wake poll at once every time.
    return {m_socket.get(), static_cast<short>(m_unsent.empty() ? POLLIN : POLLIN | POLLOUT), 0};
}

void Connection::serve()
{
    char bytes[4096];
    const ssize_t count = recv(m_socket.get(), bytes, sizeof bytes, 0);
    // A count of 0 means that the client has closed its side.
    if (count == 0 || isFailure(count) || (count > 0 && !receive({bytes, static_cast<std::size_t>(count)})))
        m_ended = true;
    flush();
}

void Connection::flush()
{
    if (m_unsent.empty())
        return;
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
    // the whole server.
    const ssize_t count = send(m_socket.get(), m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count > 0)
        m_unsent.erase(0, static_cast<std::size_t>(count));
    else if (isFailure(count))
        m_ended = true;
}

} // namespace server
