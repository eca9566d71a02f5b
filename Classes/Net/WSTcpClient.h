#pragma once

#include "Net/WSConnection.h"

#include <string>

/// The calling end of a TCP connection over IPv4.
class WSTcpClient : public WSConnection {
public:
    explicit WSTcpClient(bool blockingAfterConnect);

    /// Makes a socket unless there is one, so that options can be set before connecting.
    bool initSocket();
    void setServer(const std::string& host, int port, bool blockingAfterConnect);
    /// Waits at most three seconds. After a refusal or a time-out the next attempt has a fresh socket.
    bool connect();

private:
    std::string m_host;
    int m_port = -1;
    bool m_blockingAfterConnect;
};
