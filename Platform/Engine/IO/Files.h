#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Resources lie in one writable root, which is searched first, and in read-only packs. Safe from any thread, once
/// the roots are set.
namespace engine::files {

/// Before launch. An earlier pack wins over a later one.
void setRoots(std::string writableRoot, std::vector<std::string> packs);
/// Ends in "/".
const std::string& writablePath();

/// The full path of an existing file, or "". A name that starts with "/" is taken as a full path when such a file
/// exists, and otherwise as relative to the roots.
std::string fullPath(std::string_view name);
/// The same, looking in the packs only.
std::string packagedPath(std::string_view name);

/// A path for an entry of a zip archive, which fullPath(), exists() and read() accept like any other.
std::string archiveEntryPath(std::string_view archive, std::string_view entry);

/// Whether a full path names a file.
bool exists(const std::string& path);
/// The whole file; `name` goes through fullPath().
std::optional<std::string> read(std::string_view name);

enum class Access { Everyone, OwnerOnly };
/// Creates the folders and replaces the file in one step: after a failure or a crash the old content is still there.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

/// Whether a name from outside stays below the folder it is appended to: not absolute and without "..".
bool isContainedName(std::string_view name);

} // namespace engine::files
