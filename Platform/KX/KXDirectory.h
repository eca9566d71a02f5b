#pragma once

#include "KX/KXString.h"

namespace KXEngine {

/// Folders by full path.
class KXDirectory {
public:
    static bool isDirectoryExists(const KXString& path);
    /// Creates missing parents too. True when the folder is there afterwards.
    static bool createDirectory(const KXString& path);
};

} // namespace KXEngine
