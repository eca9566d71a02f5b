/*
 * Plays the server end of a TCP connection for a test. The listener is non-blocking, so accept()
 * can be polled, and each success replaces the current caller, on which take(), send(), reset()
 * and hangUp() work. m_caller is -1 while nobody is connected.
 */
#include "Support/LoopbackSocket.h"

#include "Support/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace {

constexpr int kOn = 1;

} // namespace

LoopbackSocket::LoopbackSocket(int port) : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    sockaddr_in address{AF_INET, htons(port), {inet_addr(EngineTest::loopbackAddress().c_str())}, {}};
    socklen_t size = sizeof address;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(m_listener, SOMAXCONN), 0);
    // For port 0 the kernel chooses the port in bind(), so the real number is read back.
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
}

LoopbackSocket::~LoopbackSocket()
{
    hangUp();
    close(m_listener);
}

bool LoopbackSocket::accept()
{
    const int caller = ::accept(m_listener, nullptr, nullptr);
    if (caller < 0)
        return false;
    // Comes after the check, so a poll that finds nobody waiting keeps the current caller.
    hangUp();
    m_caller = caller;
    ++m_acceptedCount;
    setsockopt(m_caller, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    return true;
}

void LoopbackSocket::hangUp()
{
    // The exchange leaves -1 behind, so a second hangUp() or the destructor does not close the
    // descriptor twice.
    if (m_caller >= 0)
        close(std::exchange(m_caller, -1));
}

void LoopbackSocket::reset()
{
    // Lingering for zero seconds makes close() send a reset instead of an orderly end.
    constexpr linger kAtOnce{kOn, 0};
    setsockopt(m_caller, SOL_SOCKET, SO_LINGER, &kAtOnce, sizeof kAtOnce);
    hangUp();
}

std::string LoopbackSocket::take() const
{
    std::string bytes;
    char block[4096];
    // The caller holds a small packet back until the one before is acknowledged, so acknowledge at once.
    const auto readBlock = [&] {
        setsockopt(m_caller, IPPROTO_TCP, TCP_QUICKACK, &kOn, sizeof kOn);
        return recv(m_caller, block, sizeof block, MSG_DONTWAIT);
    };
    // Ends at 0, when the caller has closed, and at -1, when nothing is waiting. What was read
    // before is still returned.
    for (ssize_t count; m_caller >= 0 && (count = readBlock()) > 0;)
        bytes.append(block, count);
    return bytes;
}

void LoopbackSocket::send(std::string_view bytes) const
{
    ASSERT_GE(m_caller, 0) << "nobody is connected";
    // Without MSG_NOSIGNAL a caller that has gone would raise SIGPIPE and end the test program,
    // rather than fail this check.
    EXPECT_EQ(::send(m_caller, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}
