/*
 * Opens an IPv4 connection with a bounded wait. connect() resolves the host, makes a socket if
 * initSocket() has not done so, connects in non-blocking mode and then sets the mode chosen in
 * setServer().
 */
#include "Net/WSTcpClient.h"

#include "Net/WSNetworkAddress.h"

#include <arpa/inet.h>
#include <cerrno>
#include <sys/socket.h>

namespace {

constexpr int kConnectMilliseconds = 3000;

bool hasPendingError(int socket)
{
    // A socket also becomes writable when its connection attempt fails, so the pending error has
    // to tell the outcome.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

} // namespace

WSTcpClient::WSTcpClient(bool blockingAfterConnect) : m_blockingAfterConnect(blockingAfterConnect) {}

bool WSTcpClient::initSocket()
{
    if (isOpen())
        return true;
    const int created = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (created >= 0)
        setState(created);
    return created >= 0;
}

void WSTcpClient::setServer(const std::string& host, int port, bool blockingAfterConnect)
{
    m_host = host;
    m_port = port;
    m_blockingAfterConnect = blockingAfterConnect;
}

bool WSTcpClient::connect()
{
    WSNetworkAddress server(m_host, static_cast<unsigned short>(m_port));
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(server.getPort());
    // A host that cannot be resolved gives "", which inet_pton() rejects.
    if (inet_pton(AF_INET, server.getIpName().c_str(), &peer.sin_addr) != 1 || !initSocket())
        return false;

    // In blocking mode ::connect() itself would wait, and the limit of three seconds would not
    // hold.
    setBlocking(false);
    const Descriptor socket = descriptor();
    const bool connected =
        socket && (::connect(*socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
                   (errno == EINPROGRESS && isWriteReady(kConnectMilliseconds) && !hasPendingError(*socket)));
    if (connected)
        setBlocking(m_blockingAfterConnect);
    else
        close();
    return connected;
}
