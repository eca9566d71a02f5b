#include "KX/KXDataTransStream.h"

#include "KX/KXOutputStream.h"

namespace KXEngine {

std::uint16_t KXDataTransStream::readCommand()
{
    rewind();
    return m_command;
}

std::string KXDataTransStream::toFrame() const
{
    KXOutputStream header;
    header << static_cast<std::uint16_t>(kHeaderSize + getSize()) << m_command;
    return header.bytes() + bytes();
}

KXDataTransStream::FrameStatus KXDataTransStream::takeFrame(std::string_view& received)
{
    if (received.size() < kHeaderSize)
        return FrameStatus::Incomplete;

    KXDataTransStream header;
    header.write(received.data(), kHeaderSize);
    const std::size_t length = header.readShort();
    if (length < kHeaderSize)
        return FrameStatus::Damaged;
    if (length > received.size())
        return FrameStatus::Incomplete;

    clear();
    m_command = header.readShort();
    write(received.data() + kHeaderSize, length - kHeaderSize);
    received.remove_prefix(length);
    return FrameStatus::Complete;
}

} // namespace KXEngine
