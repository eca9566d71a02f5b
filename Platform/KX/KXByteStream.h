#pragma once

#include "KX/KXString.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace KXEngine {

class KXOutputStream;

/// An integer that a stream holds at its own width.
template <class T>
concept StreamInteger = std::integral<T> && sizeof(T) <= sizeof(std::uint32_t);

/// The one codec of files and second-channel messages (docs/formats.md): little-endian and untagged.
///
/// Writes append; reads go on from where the last one stopped. A read past the end gives 0 or "", a write that does
/// not fit is dropped whole, and both mark the stream as failed. Streams may live on the stack.
class KXByteStream : public engine::Object {
public:
    std::uint8_t readByte() { return readInteger<std::uint8_t>(); }
    std::int32_t readInt() { return readInteger<std::int32_t>(); }
    std::uint32_t readUint() { return readInteger<std::uint32_t>(); }
    KXString readString() { return KXString(takeBlock()); }
    /// A counted block as an autoreleased stream; never null.
    KXOutputStream* readData();
    /// Bytes without a count. A null `buffer` skips them.
    bool read(void* buffer, std::size_t count);

    void writeByte(std::uint8_t value) { *this << value; }
    void writeShort(std::uint16_t value) { *this << value; }
    void writeInt(std::int32_t value) { *this << value; }
    void writeUint(std::uint32_t value) { *this << value; }
    void writeString(const KXString& text) { writeData(text.getData(), text.str().size()); }
    /// A counted block.
    void writeData(const void* bytes, std::size_t count);
    /// Bytes without a count.
    bool write(const void* bytes, std::size_t count);

    /// The width is that of the C++ type, so a bare literal takes four bytes.
    template <StreamInteger T> KXByteStream& operator<<(T value)
    {
        putInteger(static_cast<std::uint32_t>(value), sizeof(T));
        return *this;
    }
    KXByteStream& operator<<(const KXString& text)
    {
        writeString(text);
        return *this;
    }
    template <StreamInteger T> KXByteStream& operator>>(T& value)
    {
        value = readInteger<T>();
        return *this;
    }
    KXByteStream& operator>>(KXString& text)
    {
        text = readString();
        return *this;
    }

    /// Everything in the stream, read or not.
    const std::string& bytes() const { return m_bytes; }
    const char* getBuffer() const { return m_bytes.c_str(); }
    unsigned getSize() const { return static_cast<unsigned>(m_bytes.size()); }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool hasFailed() const { return m_readFailed || m_overflowed; }
    /// Whether a value was dropped, so that the content is not what the writer meant.
    bool hasOverflowed() const { return m_overflowed; }

    /// Reading starts again from the first byte, and failed reads are forgotten.
    void rewind();
    void clear();

protected:
    explicit KXByteStream(std::string bytes = {}, std::size_t capacity = SIZE_MAX)
        : m_bytes(std::move(bytes)), m_capacity(capacity)
    {
    }

    template <StreamInteger T> T readInteger() { return static_cast<T>(takeInteger(sizeof(T))); }
    std::string_view unread() const { return std::string_view(m_bytes).substr(m_position); }
    /// Empty, with the rest used up, when fewer are left.
    std::string_view take(std::size_t count);

private:
    std::uint32_t takeInteger(std::size_t width);
    std::string_view takeBlock();
    void putInteger(std::uint32_t value, std::size_t width);
    bool hasRoomFor(std::size_t count);

    std::string m_bytes;
    std::size_t m_capacity;
    std::size_t m_position = 0;
    bool m_readFailed = false;
    bool m_overflowed = false;
};

} // namespace KXEngine
