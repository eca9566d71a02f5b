/*
 * Collects stream bytes until whole packets are there, and keeps an incomplete tail for the next
 * call.
 */
#include "Net/PacketAssembler.h"

bool PacketAssembler::feed(std::string_view bytes, const std::function<void(const WSTransData&)>& onMessage)
{
    m_pending += bytes;
    std::size_t start = 0;
    while (m_pending.size() - start >= WSTransData::kPrefixSize) {
        const auto* packet = reinterpret_cast<const unsigned char*>(m_pending.data() + start);
        // Low byte first, prefix included: 0x10 0x01 gives 272.
        const std::size_t size = packet[0] | packet[1] << 8;
        if (size < kMinPacketSize || size > kMaxPacketSize) {
            // Only the messages already handed over are dropped; the bad length stays in front, so
            // later calls fail too.
            m_pending.erase(0, start);
            return false;
        }
        if (m_pending.size() - start < size)
            break;

        WSTransData message;
        message.Write(packet + WSTransData::kPrefixSize, static_cast<unsigned short>(size - WSTransData::kPrefixSize));
        onMessage(message);
        start += size;
    }
    m_pending.erase(0, start);
    return true;
}
