#pragma once

#include <array>
#include <cstdint>
#include <string>

/// A host and port, with the host's IPv4 address once it has been resolved.
class WSNetworkAddress {
public:
    using Bytes = std::array<std::uint8_t, 4>;

    WSNetworkAddress(const std::string& host, unsigned short port);

    /// A port other than 0 after a colon replaces the current one.
    void setHostName(const std::string& text);
    /// Blocks for as long as the resolver needs.
    void initIpAddress();
    /// The dotted address, resolved if need be; "" when that fails.
    std::string getIpName();

    unsigned short getPort() const { return m_port; }
    bool isValid() const { return m_valid; }

    /// Four dotted numbers up to 255, of which the first and the last are not 0.
    static bool is_valid_ip_addr(const std::string& text, Bytes* bytes = nullptr);

private:
    std::string m_host;
    Bytes m_bytes{};
    unsigned short m_port;
    bool m_valid = false;
};
