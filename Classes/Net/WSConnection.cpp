/*
 * Gives a stream socket reads and writes that wait with poll() for a limited time. Each operation
 * takes its own copy of the shared descriptor under the mutex and then works without the lock, so
 * a long wait does not hold up close(). That call only drops the member's reference; the system's
 * close runs once the last operation has let go of its copy.
 */
#include "Net/WSConnection.h"

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A socket that has failed counts as ready, so that the call which follows reports the failure.
bool isReady(int socket, short event, int milliseconds)
{
    pollfd watched{socket, event, 0};
    int ready = 0;
    // A signal restarts the wait with the full time, so the total can exceed `milliseconds`.
    do {
        ready = poll(&watched, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool shouldRetry(ssize_t result)
{
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

WSConnection::Descriptor WSConnection::descriptor() const
{
    const std::lock_guard lock(m_closeMutex);
    return m_descriptor;
}

void WSConnection::setState(int socket)
{
    {
        const std::lock_guard lock(m_closeMutex);
        m_descriptor.reset(new int(socket), [](const int* owned) {
            ::close(*owned);
            delete owned;
        });
    }
    // Must stay outside the locked block: setBlocking() calls descriptor(), which locks the same
    // non-recursive mutex.
    setBlocking(m_blocking);
}

void WSConnection::close()
{
    const std::lock_guard lock(m_closeMutex);
    m_descriptor.reset();
}

void WSConnection::setBlocking(bool blocking)
{
    // Kept even when there is no socket, since setState() applies it to the next one.
    m_blocking = blocking;
    int nonBlocking = !blocking;
    if (const Descriptor socket = descriptor())
        ioctl(*socket, FIONBIO, &nonBlocking);
}

bool WSConnection::setOption(int option, int value)
{
    const Descriptor socket = descriptor();
    return socket && setsockopt(*socket, SOL_SOCKET, option, &value, sizeof value) == 0;
}

bool WSConnection::isReadReady(int milliseconds) const
{
    const Descriptor socket = descriptor();
    return socket && isReady(*socket, POLLIN, milliseconds);
}

bool WSConnection::isWriteReady(int milliseconds) const
{
    const Descriptor socket = descriptor();
    return socket && isReady(*socket, POLLOUT, milliseconds);
}

int WSConnection::readn(void* buffer, int size, int milliseconds)
{
    const Descriptor socket = descriptor();
    if (!socket)
        return -1;
    if (!isReady(*socket, POLLIN, milliseconds < 0 ? m_timeout.load() : milliseconds))
        return 0;
    const ssize_t count = recv(*socket, buffer, size, 0);
    if (shouldRetry(count))
        return 0;
    // recv() returns 0 when the peer has closed its side, which must become -1 because 0 means
    // that nothing has come yet.
    return count > 0 ? static_cast<int>(count) : -1;
}

int WSConnection::writeData(const void* bytes, int size, int milliseconds)
{
    const Descriptor socket = descriptor();
    if (!socket)
        return -1;
    int written = 0;
    // The time-out applies to each wait, not to the whole write.
    while (written < size && isReady(*socket, POLLOUT, milliseconds < 0 ? m_timeout.load() : milliseconds)) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error; otherwise SIGPIPE could
        // end the process.
        const ssize_t count = send(*socket, static_cast<const char*>(bytes) + written, size - written, MSG_NOSIGNAL);
        if (shouldRetry(count))
            continue;
        // An error after 10 of 25 bytes returns 10, so the caller learns that the packet was cut.
        if (count < 0)
            return written > 0 ? written : -1;
        written += static_cast<int>(count);
    }
    return written;
}
