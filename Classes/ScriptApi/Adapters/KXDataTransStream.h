/*
 * Lets scripts use the byte stream with Lua strings as buffers.
 */
#pragma once

#include "KX/KXDataTransStream.h"
#include "KX/KXOutputStream.h"

/// A Lua string cannot be written to, so the bytes are only skipped.
inline bool KXDataTransStream__read(KXDataTransStream* self, const char*, unsigned count)
{
    return self->read(nullptr, count);
}

inline bool KXDataTransStream__write(KXDataTransStream* self, std::string_view bytes, std::size_t count)
{
    // A script's count is cut to the string's own length, so that asking for 10 bytes of a 4-byte
    // string writes 4.
    return self->write(bytes.data(), std::min(count, bytes.size()));
}

inline void KXDataTransStream__writeData(KXDataTransStream* self, std::string_view bytes, std::size_t count)
{
    self->writeData(bytes.data(), std::min(count, bytes.size()));
}

inline KXString* KXDataTransStream__readString(KXDataTransStream* self)
{
    return KXString::stringWithKXString(self->readString());
}
