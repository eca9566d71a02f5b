#pragma once

#include <atomic>
#include <memory>
#include <mutex>

/// A stream socket whose waits have time-outs, in milliseconds; a negative one means no limit.
/// One thread may read while another writes, and either may close.
class WSConnection {
public:
    WSConnection() = default;
    WSConnection(const WSConnection&) = delete;
    virtual ~WSConnection() = default;

    bool isOpen() const { return descriptor() != nullptr; }
    void close();

    void setBlocking(bool blocking);
    /// For reads and writes that are given a negative time-out.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    bool setOption(int option, int value);

    bool isReadReady(int milliseconds) const;
    bool isWriteReady(int milliseconds) const;
    /// The byte count; 0 when nothing came in time, -1 when the connection has ended.
    int readn(void* buffer, int size, int milliseconds = -1);
    /// The byte count, which is short when the socket was not ready in time; -1 when nothing could be written.
    int writeData(const void* bytes, int size, int milliseconds = -1);

protected:
    /// Closes with its last user, so a thread never finds the number that it is using given to another file.
    using Descriptor = std::shared_ptr<const int>;

    Descriptor descriptor() const;
    /// Takes over a new socket and gives it the blocking mode.
    void setState(int socket);

private:
    mutable std::mutex m_closeMutex;
    Descriptor m_descriptor;
    std::atomic<int> m_timeout = -1;
    bool m_blocking = true;
};
