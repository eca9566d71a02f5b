/*
 * Tests for a file through the engine's file layer, but removes one with unlink directly.
 */
#include "KX/KXFile.h"

#include "Engine/IO/Files.h"

#include <unistd.h>

namespace KXEngine {

bool KXFile::isFileExists(const KXString& path)
{
    return engine::files::exists(path.str());
}

bool KXFile::deleteFile(const KXString& path)
{
    return unlink(path.getData()) == 0;
}

} // namespace KXEngine
