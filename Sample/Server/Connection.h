#pragma once

#include "Server/Descriptor.h"

#include <poll.h>

#include <string>
#include <string_view>

namespace server {

/// One client's socket. Nothing here waits: what the client does not take at once is kept for later.
class Connection {
public:
    explicit Connection(Descriptor socket);
    virtual ~Connection() = default;

    /// Ours, as this client reaches it.
    std::string localAddress() const;
    void transmit(std::string_view bytes);

    pollfd interest() const;
    /// Reads and writes what the socket allows.
    void serve();
    bool hasEnded() const { return m_ended; }

protected:
    /// False for bytes that make no sense, which ends the connection.
    virtual bool receive(std::string_view bytes) = 0;

private:
    void flush();

    Descriptor m_socket;
    std::string m_unsent;
    bool m_ended = false;
};

} // namespace server
