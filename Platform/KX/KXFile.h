#pragma once

#include "KX/KXString.h"

namespace KXEngine {

/// Files by full path.
class KXFile {
public:
    static bool isFileExists(const KXString& path);
    /// False when there was no such file or it could not be removed.
    static bool deleteFile(const KXString& path);
};

} // namespace KXEngine
