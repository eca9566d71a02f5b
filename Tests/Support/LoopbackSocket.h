#pragma once

#include <string>
#include <string_view>

/// Listens on EngineTest::loopbackAddress() and talks to one caller at a time. Only send() ever waits.
class LoopbackSocket {
public:
    /// Port 0 is any free one.
    explicit LoopbackSocket(int port = 0);
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket();

    int port() const { return m_port; }
    /// Turns to the next caller, if one is waiting, and hangs up on the previous one.
    bool accept();
    int acceptedCount() const { return m_acceptedCount; }
    void hangUp();
    /// Hangs up with a TCP reset.
    void reset();

    /// What has arrived since the last call.
    std::string take() const;
    void send(std::string_view bytes) const;

private:
    int m_listener;
    int m_caller = -1;
    int m_port = 0;
    int m_acceptedCount = 0;
};
