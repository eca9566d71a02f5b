#pragma once

#include "KX/KXByteStream.h"

namespace KXEngine {

/// Collects values in memory, to be saved as a file.
class KXOutputStream : public KXByteStream {
public:
    KXOutputStream() = default;

    /// Autoreleased.
    static KXOutputStream* stream() { return engine::makeAutoreleased<KXOutputStream>(); }

    /// Creates the folders and replaces the file in one step. False, leaving the old file, when that fails or when a
    /// value did not fit the stream. A relative path counts from the writable root.
    bool saveToFile(const KXString& path) const;
};

} // namespace KXEngine
