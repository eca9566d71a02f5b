#include "KX/KXTcpClient.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace KXEngine {
namespace {

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr int kConnectPollMs = 500;
constexpr int kNoTimeout = -1;
/// Reading pauses while this much waits to be taken, as it does when no frames run.
constexpr std::size_t kMaxUntaken = 1 << 20;
/// How long the ending process waits for a connection's thread; only a name lookup takes longer.
constexpr std::chrono::seconds kEndWait{2};

class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_number >= 0)
            ::close(m_number);
    }

    operator int() const { return m_number; }

private:
    int m_number;
};

bool shouldRetry()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

/// What the owner and the thread share. The thread touches nothing else, so no owner has to wait for it to end.
class KXTcpClient::Link {
public:
    void run(const std::string& host, std::uint16_t port)
    {
        connectAndExchange(host, port);
        const std::lock_guard lock(m_mutex);
        m_hasEnded = true;
        m_ended.notify_all();
    }

    /// True once the thread is past its work, or false when it is still busy after `limit`, which may be none.
    bool awaitEnd(std::chrono::steady_clock::duration limit = {})
    {
        std::unique_lock lock(m_mutex);
        return m_ended.wait_for(lock, limit, [this] { return m_hasEnded; });
    }

    void send(std::string_view bytes)
    {
        const std::lock_guard lock(m_mutex);
        m_outgoing += bytes;
        wake();
    }

    News takeNews()
    {
        const std::lock_guard lock(m_mutex);
        if (m_received.size() >= kMaxUntaken)
            wake();
        return {m_state, std::exchange(m_received, {})};
    }

    void close()
    {
        enter(State::Closed);
        wake();
    }

private:
    void connectAndExchange(const std::string& host, std::uint16_t port)
    {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

        for (const addrinfo* address = found; address && !isClosed(); address = address->ai_next) {
            const Descriptor socket(::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            if (!connect(socket, *address))
                continue;
            enter(State::Connected);
            while (exchange(socket)) {
            }
            return enter(State::Broken);
        }
        enter(State::NotReached);
    }

    void wake() const { eventfd_write(m_wakeUp, 1); }

    void enter(State state)
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Closed)
            m_state = state;
    }

    bool isClosed()
    {
        const std::lock_guard lock(m_mutex);
        return m_state == State::Closed;
    }

    /// The socket's events; 0 after a wake-up or when the time is over.
    short wait(int socket, short events, int timeoutMs) const
    {
        pollfd watched[] = {{socket, events, 0}, {m_wakeUp, POLLIN, 0}};
        poll(watched, std::size(watched), timeoutMs);
        eventfd_t ignored;
        eventfd_read(m_wakeUp, &ignored);
        return watched[0].revents;
    }

    bool connect(int socket, const addrinfo& address)
    {
        if (::connect(socket, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
            return false;

        const auto deadline = std::chrono::steady_clock::now() + kConnectTimeout;
        while (wait(socket, POLLOUT, kConnectPollMs) == 0) {
            if (isClosed() || std::chrono::steady_clock::now() > deadline)
                return false;
        }

        int error = 0;
        socklen_t size = sizeof error;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    /// Sends what it can, waits, and reads what has come. False when the connection is over.
    bool exchange(int socket)
    {
        std::unique_lock lock(m_mutex);
        if (!m_outgoing.empty()) {
            const ssize_t sent = ::send(socket, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL);
            // After an error the reading side finds the end, once it has passed on what came before.
            m_outgoing.erase(0, sent >= 0 ? sent : shouldRetry() ? 0 : m_outgoing.size());
        }
        if (m_state == State::Closed)
            return false;
        const short events = (m_received.size() < kMaxUntaken ? POLLIN : 0) | (m_outgoing.empty() ? 0 : POLLOUT);
        lock.unlock();

        if ((wait(socket, events, kNoTimeout) & ~POLLOUT) == 0)
            return true;
        char buffer[16 * 1024];
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return count < 0 && shouldRetry();
        lock.lock();
        m_received.append(buffer, count);
        return true;
    }

    const Descriptor m_wakeUp{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::mutex m_mutex;
    State m_state = State::Connecting;
    std::string m_outgoing;
    std::string m_received;
    std::condition_variable m_ended;
    bool m_hasEnded = false;
};

namespace {

/// The threads of every connection. At exit the process closes what is still open and joins them, so that none runs on
/// while the library around it is taken down.
class LinkThreads {
public:
    using Link = KXTcpClient::Link;

    ~LinkThreads()
    {
        const std::lock_guard lock(m_mutex);
        for (Running& running : m_running)
            running.link->close();
        const auto deadline = std::chrono::steady_clock::now() + kEndWait;
        for (Running& running : m_running) {
            if (running.link->awaitEnd(deadline - std::chrono::steady_clock::now()))
                running.thread.join();
            else
                running.thread.detach();
        }
    }

    void start(const std::shared_ptr<Link>& link, std::string host, std::uint16_t port)
    {
        const std::lock_guard lock(m_mutex);
        m_running.remove_if([](Running& running) {
            if (!running.link->awaitEnd())
                return false;
            running.thread.join();
            return true;
        });
        m_running.push_back({link, std::thread(&Link::run, link, std::move(host), port)});
    }

private:
    struct Running {
        std::shared_ptr<Link> link;
        std::thread thread;
    };

    std::mutex m_mutex;
    std::list<Running> m_running;
};

/// Made before `main`, so that it is taken down after every owner made since, which may close its connection on the
/// way out.
LinkThreads linkThreads;

} // namespace

KXTcpClient::KXTcpClient(std::string host, std::uint16_t port) : m_link(std::make_shared<Link>())
{
    linkThreads.start(m_link, std::move(host), port);
}

void KXTcpClient::send(std::string_view bytes)
{
    m_link->send(bytes);
}

KXTcpClient::News KXTcpClient::takeNews()
{
    return m_link->takeNews();
}

void KXTcpClient::close()
{
    m_link->close();
}

} // namespace KXEngine
