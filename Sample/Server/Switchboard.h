#pragma once

#include "Server/Connection.h"

#include <functional>
#include <memory>
#include <vector>

namespace server {

/// Accepts and serves every TCP client on the calling thread, so the game's state needs no lock.
class Switchboard {
public:
    /// Blocks SIGINT and SIGTERM, which run() waits for; make it before any other thread.
    explicit Switchboard(std::string address);

    /// Each caller gets a `Kind(socket, state)`. Throws when the port cannot be had.
    template <class Kind, class State> void listen(int port, State& state)
    {
        listen(port, [&state](Descriptor socket) { return std::make_unique<Kind>(std::move(socket), state); });
    }

    /// Serves until one of the signals comes.
    void run();

private:
    using Factory = std::function<std::unique_ptr<Connection>(Descriptor)>;
    struct Listener {
        Descriptor socket;
        Factory makeConnection;
    };

    void listen(int port, Factory factory);
    /// False once a signal has come.
    bool serveOnce();
    void admit(const Listener& listener);

    std::string m_address;
    Descriptor m_signals;
    std::vector<Listener> m_listeners;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

/// Throws the one line that tells why a port cannot be had, going by errno.
[[noreturn]] void failToListen(const std::string& address, int port);

} // namespace server
