#pragma once

#include "KX/KXByteStream.h"

namespace KXEngine {

/// Reads a whole file or a copy of a block of memory. A missing file gives an empty stream.
class KXInputStream : public KXByteStream {
public:
    /// Takes any path that KXPath gives.
    explicit KXInputStream(const KXString& path);
    KXInputStream(const void* bytes, std::size_t size);

    /// Autoreleased; never null.
    static KXInputStream* streamWithFile(const KXString& path);

    std::int16_t readShort() { return readInteger<std::int16_t>(); }

    /// The next line without its line end, cut to `maxLength` bytes; false at the end of the stream. A byte order mark
    /// before the first line is dropped.
    bool readLine(std::string& line, std::size_t maxLength = SIZE_MAX);
    /// The same into a buffer of `size` bytes, the final zero included.
    bool readLine(char* buffer, std::size_t size);
};

} // namespace KXEngine
