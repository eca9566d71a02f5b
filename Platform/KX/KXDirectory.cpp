/*
 * Wraps std::filesystem in its error-code overloads, so that a file system failure comes back as
 * false, not as an exception.
 */
#include "KX/KXDirectory.h"

#include <filesystem>

namespace KXEngine {

bool KXDirectory::isDirectoryExists(const KXString& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path.str(), ignored);
}

bool KXDirectory::createDirectory(const KXString& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.str(), ignored);
    // Asks again because create_directories also returns false for a folder that already existed.
    return isDirectoryExists(path);
}

} // namespace KXEngine
