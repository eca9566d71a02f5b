#pragma once

#include <cstddef>
#include <memory>

/// A copy of a block of bytes, which it owns.
class ByteData {
public:
    /// Holds nothing.
    ByteData() = default;
    ByteData(const unsigned char* bytes, std::size_t size);

    /// Null when it holds nothing.
    const unsigned char* getBytes() const { return m_bytes.get(); }
    std::size_t getSize() const { return m_size; }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size = 0;
};
