#pragma once

#include "Net/WSTransData.h"

#include <functional>

/// Cuts a byte stream into the messages of the game protocol.
class PacketAssembler {
public:
    /// Packet sizes, prefix included. The smallest holds only its id.
    static constexpr std::size_t kMinPacketSize = 5;
    static constexpr std::size_t kMaxPacketSize = 8192;

    /// Hands over each message that `bytes` complete. False at a length out of range, which ends the stream.
    bool feed(std::string_view bytes, const std::function<void(const WSTransData&)>& onMessage);

private:
    std::string m_pending;
};
