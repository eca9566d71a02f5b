/*
 * Copies the given bytes into a buffer of its own, and allocates none for a size of 0.
 */
#include "Armature/Data/ByteData.h"

#include <algorithm>

ByteData::ByteData(const unsigned char* bytes, std::size_t size)
    : m_bytes(size ? std::make_unique_for_overwrite<unsigned char[]>(size) : nullptr), m_size(size)
{
    std::copy_n(bytes, size, m_bytes.get());
}
