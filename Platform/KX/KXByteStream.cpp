#include "KX/KXByteStream.h"

#include "KX/KXOutputStream.h"

#include <limits>

namespace KXEngine {

using BlockCount = std::uint16_t;

KXOutputStream* KXByteStream::readData()
{
    const std::string_view block = takeBlock();
    KXOutputStream* data = KXOutputStream::stream();
    data->write(block.data(), block.size());
    // A block that was cut off must not be saved as an empty file.
    static_cast<KXByteStream*>(data)->m_readFailed = m_readFailed;
    return data;
}

bool KXByteStream::read(void* buffer, std::size_t count)
{
    const std::string_view bytes = take(count);
    if (buffer)
        bytes.copy(static_cast<char*>(buffer), count);
    return bytes.size() == count;
}

void KXByteStream::writeData(const void* bytes, std::size_t count)
{
    if (!bytes)
        count = 0;
    if (count > std::numeric_limits<BlockCount>::max()) {
        m_overflowed = true;
    } else if (hasRoomFor(sizeof(BlockCount) + count)) {
        *this << static_cast<BlockCount>(count);
        write(bytes, count);
    }
}

bool KXByteStream::write(const void* bytes, std::size_t count)
{
    if (!bytes || !hasRoomFor(count))
        return count == 0;
    m_bytes.append(static_cast<const char*>(bytes), count);
    return true;
}

void KXByteStream::rewind()
{
    m_position = 0;
    m_readFailed = false;
}

void KXByteStream::clear()
{
    m_bytes.clear();
    m_overflowed = false;
    rewind();
}

std::string_view KXByteStream::take(std::size_t count)
{
    if (count > remaining()) {
        m_position = m_bytes.size();
        m_readFailed = true;
        return {};
    }
    const std::string_view bytes = unread().substr(0, count);
    m_position += count;
    return bytes;
}

std::uint32_t KXByteStream::takeInteger(std::size_t width)
{
    std::uint32_t value = 0;
    const std::string_view bytes = take(width);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    return value;
}

std::string_view KXByteStream::takeBlock()
{
    return take(readInteger<BlockCount>());
}

void KXByteStream::putInteger(std::uint32_t value, std::size_t width)
{
    if (!hasRoomFor(width))
        return;
    for (std::size_t i = 0; i < width; ++i)
        m_bytes += static_cast<char>(value >> (8 * i));
}

bool KXByteStream::hasRoomFor(std::size_t count)
{
    const bool fits = count <= m_capacity - m_bytes.size();
    m_overflowed |= !fits;
    return fits;
}

} // namespace KXEngine
