/*
 * Splits a host text into name and port and finds its IPv4 address on demand. getIpName() calls
 * initIpAddress(), which tries the name as a dotted address before asking the resolver, and a
 * success is kept until setHostName() is called again.
 */
#include "Net/WSNetworkAddress.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <netdb.h>

WSNetworkAddress::WSNetworkAddress(const std::string& host, unsigned short port) : m_port(port)
{
    setHostName(host);
}

void WSNetworkAddress::setHostName(const std::string& text)
{
    const std::size_t colon = text.find(':');
    m_host = text.substr(0, colon);
    // The stored bytes belong to the previous name.
    m_valid = false;
    // A missing, zero or non-numeric port gives 0 and leaves m_port as it was.
    if (const int port = colon != std::string::npos ? std::atoi(text.c_str() + colon + 1) : 0)
        m_port = static_cast<unsigned short>(port);
}

bool WSNetworkAddress::is_valid_ip_addr(const std::string& text, Bytes* bytes)
{
    Bytes parsed{};
    const char* next = text.data();
    const char* end = next + text.size();
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (i > 0 && (next == end || *next++ != '.'))
            return false;
        // Parsing into a byte makes from_chars() reject numbers above 255, such as 300, as well as
        // a missing number.
        const auto [after, error] = std::from_chars(next, end, parsed[i]);
        if (error != std::errc())
            return false;
        next = after;
    }
    if (next != end || parsed.front() == 0 || parsed.back() == 0)
        return false;
    if (bytes)
        *bytes = parsed;
    return true;
}

void WSNetworkAddress::initIpAddress()
{
    m_valid = m_valid || is_valid_ip_addr(m_host, &m_bytes);
    if (m_valid)
        return;

    // Asking for AF_INET only is what makes the cast to sockaddr_in below valid. The first result
    // is used.
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(m_host.c_str(), nullptr, &wanted, &found) != 0)
        return;
    std::memcpy(m_bytes.data(), &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, m_bytes.size());
    freeaddrinfo(found);
    m_valid = true;
}

std::string WSNetworkAddress::getIpName()
{
    initIpAddress();
    char text[INET_ADDRSTRLEN] = {};
    if (m_valid)
        inet_ntop(AF_INET, m_bytes.data(), text, sizeof text);
    return text;
}
