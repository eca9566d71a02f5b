/*
 * Saves the collected bytes, turning down a failed stream or an empty path before anything is
 * written.
 */
#include "KX/KXOutputStream.h"

#include "Engine/IO/Files.h"

namespace KXEngine {

bool KXOutputStream::saveToFile(const KXString& path) const
{
    if (hasFailed() || path.isEmpty())
        return false;
    const bool isFullPath = path.str().starts_with('/');
    return engine::files::write(isFullPath ? path.str() : engine::files::writablePath() + path.str(), bytes());
}

} // namespace KXEngine
