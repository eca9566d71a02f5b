#pragma once

#include "KX/KXEngine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace KXEngine {

/// One TCP connection, served by a thread of its own, so that no member ever waits for the network.
class KXTcpClient {
public:
    enum class State { Connecting, Connected, NotReached, Broken, Closed };

    /// What the connection's thread shares with its owner; opaque outside the connection.
    class Link;

    struct News {
        State state;
        std::string received;
    };

    /// Starts to connect.
    KXTcpClient(std::string host, std::uint16_t port);
    KXTcpClient(const KXTcpClient&) = delete;
    ~KXTcpClient() { close(); }

    /// What is sent while connecting waits for the connection.
    void send(std::string_view bytes);
    /// The state, with everything that had arrived by then and was not taken before.
    News takeNews();
    /// Ends the connection on purpose, after handing the system what is left to send.
    void close();

private:
    std::shared_ptr<Link> m_link;
};

} // namespace KXEngine
