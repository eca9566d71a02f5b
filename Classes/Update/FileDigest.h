#pragma once

#include <string>

/// The MD5 of a file as 32 upper-case hexadecimal digits; "" when it cannot be read. Safe from any thread.
std::string fileDigest(const std::string& path);

/// An empty digest never matches.
inline bool fileHasDigest(const std::string& path, const std::string& digest)
{
    return !digest.empty() && fileDigest(path) == digest;
}
