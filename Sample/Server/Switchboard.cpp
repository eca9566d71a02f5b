/*
 * Runs the server's sockets in one poll() loop. listen() opens a port and stores the factory for
 * its connections; each round of serveOnce() waits until something is ready, serves the
 * connections, drops those that have ended and then admits new clients. The ending signals arrive
 * through a descriptor in the same poll, and stop the loop after the round is complete.
 */
#include "Server/Switchboard.h"

#include <arpa/inet.h>
#include <sys/signalfd.h>
#include <sys/socket.h>

#include <csignal>
#include <system_error>

namespace server {
namespace {

/// Well below the usual limit on open files, so that accepting never fails for want of one.
constexpr std::size_t kMaxConnections = 500;

Descriptor takeOverEndingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A signalfd reports only signals that are blocked; unblocked, their default action would end
    // the process before any destructor ran.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return Descriptor(signalfd(-1, &signals, 0));
}

} // namespace

void failToListen(const std::string& address, int port)
{
    // Copied first, because building the text below may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(),
                            "cannot listen on " + address + ':' + std::to_string(port));
}

Switchboard::Switchboard(std::string address) : m_address(std::move(address)), m_signals(takeOverEndingSignals()) {}

void Switchboard::listen(int port, Factory factory)
{
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<std::uint16_t>(port));
    place.sin_addr.s_addr = inet_addr(m_address.c_str());

    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    const int on = 1;
    // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
    setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listener.get(), reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
        ::listen(listener.get(), SOMAXCONN) != 0)
        failToListen(m_address, port);
    m_listeners.push_back({std::move(listener), std::move(factory)});
}

void Switchboard::run()
{
    while (serveOnce()) {
    }
    m_connections.clear();
}

bool Switchboard::serveOnce()
{
    // Holds connections, then listeners, then the signals, and the results are read in that same
    // order. With two connections and three listeners, the signals are at index 5.
    std::vector<pollfd> interests;
    for (const auto& connection : m_connections)
        interests.push_back(connection->interest());
    for (const Listener& listener : m_listeners)
        interests.push_back({listener.socket.get(), POLLIN, 0});
    interests.push_back({m_signals.get(), POLLIN, 0});
    poll(interests.data(), interests.size(), -1);

    auto result = interests.begin();
    for (const auto& connection : m_connections) {
        if ((result++)->revents)
            connection->serve();
    }
    // Waits until the walk over the connections is done, since erasing during it would put them
    // out of step with their results. New clients come later still, as they have no result in this
    // round.
    std::erase_if(m_connections, [](const auto& connection) { return connection->hasEnded(); });
    for (const Listener& listener : m_listeners) {
        if ((result++)->revents)
            admit(listener);
    }
    return !result->revents;
}

void Switchboard::admit(const Listener& listener)
{
    // Accepts even when the server is full: a client left in the backlog would keep the listener
    // readable, and poll() would return at once, round after round.
    Descriptor socket(accept4(listener.socket.get(), nullptr, nullptr, SOCK_NONBLOCK));
    if (socket && m_connections.size() < kMaxConnections)
        m_connections.push_back(listener.makeConnection(std::move(socket)));
}

} // namespace server
