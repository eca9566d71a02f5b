#pragma once

#include <string>
#include <vector>

/// The bytes of a zip archive of (name, content) entries. They are stored uncompressed, so a test can damage one.
std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries);
