#pragma once

#include "Engine/Core/Containers.h"
#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <string>
#include <vector>

// Every resource is found by one rule: below "common/UIResource_HD/", below "common/", then by its bare name.
// Shipped images end in ".pn" and ".jp", so a name that holds ".png" or ".jpg" first loses its last letter.
// The lookups are safe from any thread, and the paths that they give stay valid for ever.

/// The full path, or null; a miss is logged once for each name. `primary` chooses between the two lookups of KXPath,
/// and `keepName` leaves an image's last letter alone.
KXString* resolveResource(const char* name, bool primary = false, bool keepName = false);
inline KXString* _RES(const char* /*unused*/, const char* name)
{
    return resolveResource(name);
}
/// The same lookup with "" for a miss.
std::string resourcePath(const std::string& name);
/// The same again without the log line, for files that need not exist.
std::string optionalResourcePath(const std::string& name);

/// The lines of the file at a full path, each cut to 1,024 bytes; none when it is missing.
std::vector<std::string> readLines(const std::string& path);

/// The writable root, ending in "/".
const char* getFileRES();

/// Null when the file does not resolve or is damaged.
engine::Ref<engine::Dictionary> openPlistFile(const char* name);
/// "" without a dictionary or without that key.
const char* valueForKey(const char* key, const engine::Dictionary* dictionary);

/// Loads an image into the texture cache and keeps it there until delAllCacheImg().
void CacheImg(const char* name);
void delAllCacheImg();
