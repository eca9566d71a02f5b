/*
 * Finds, reads and replaces files by names that may be full, relative to the roots, or point into
 * a zip archive. fullPath() tries candidates in order of priority through exists(), and read()
 * opens the one that wins. Archive paths carry a separator, at which findArchiveEntry() splits
 * them. The roots are read without a lock, so setRoots() must be done before other threads look
 * anything up.
 */
#include "Engine/IO/Files.h"

#include "Engine/IO/ZipReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

constexpr std::string_view kEntrySeparator = "!/";

struct Roots {
    std::string writable;
    std::vector<std::string> packs;
};

Roots& roots()
{
    static auto& instance = *new Roots; // other threads may read while the process exits
    return instance;
}

std::string asFolder(const std::string& path)
{
    // Joining with "" adds the final slash that below() relies on when it appends a name: "/a/./b"
    // becomes "/a/b/".
    return (std::filesystem::absolute(path.empty() ? "." : path) / "").lexically_normal();
}

bool isPlainFile(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

struct ArchiveEntry {
    std::unique_ptr<ZipReader> archive;
    std::size_t index;
};

std::optional<ArchiveEntry> findArchiveEntry(const std::string& path)
{
    // For "/a/b.zip!/c.png" the archive is "/a/b.zip" and the entry "c.png". The check for a plain
    // file comes before open(), which would log an error for an archive that is not there.
    const std::size_t separator = path.rfind(kEntrySeparator);
    if (separator == std::string::npos || !isPlainFile(path.substr(0, separator)))
        return std::nullopt;
    auto archive = ZipReader::open(path.substr(0, separator));
    const auto index = archive ? archive->find(path.substr(separator + kEntrySeparator.size())) : std::nullopt;
    if (!index)
        return std::nullopt;
    // The index has meaning only within this archive, so the open reader travels with it.
    return ArchiveEntry{std::move(archive), *index};
}

/// With single slashes, so that a file has one full path.
std::string below(const std::string& root, std::string_view name)
{
    std::string path = root;
    for (const char character : name) {
        // A slash is dropped when the path ends in one already: "/r/" and "//a//b" give "/r/a/b".
        if (character != '/' || !path.ends_with('/'))
            path += character;
    }
    return path;
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part of the bytes, and the loop goes on with the rest. An
        // interrupted call returns -1, which counts as 0 bytes and is tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

void setRoots(std::string writableRoot, std::vector<std::string> packs)
{
    std::ranges::transform(packs, packs.begin(), asFolder);
    roots() = {asFolder(writableRoot), std::move(packs)};
}

const std::string& writablePath()
{
    return roots().writable;
}

std::string fullPath(std::string_view name)
{
    if (name.starts_with('/')) {
        // If there is no such file the name falls through to the roots, where below() drops its
        // leading slash: "/a.png" may become "/pack/a.png".
        if (std::string path = below("", name); exists(path))
            return path;
    }
    // Until the roots are set the writable one is empty, and a relative name would be looked up in
    // the current folder.
    if (std::string path = below(roots().writable, name); !roots().writable.empty() && exists(path))
        return path;
    return packagedPath(name);
}

std::string packagedPath(std::string_view name)
{
    for (const std::string& pack : roots().packs) {
        if (std::string path = below(pack, name); exists(path))
            return path;
    }
    return {};
}

std::string archiveEntryPath(std::string_view archive, std::string_view entry)
{
    return std::string(archive).append(kEntrySeparator).append(entry);
}

bool exists(const std::string& path)
{
    return isPlainFile(path) || findArchiveEntry(path);
}

std::optional<std::string> read(std::string_view name)
{
    const std::string path = fullPath(name);
    // Opened at its end, so that tellg() gives the size. A path within an archive, or the empty
    // path of a missing file, fails to open and goes to findArchiveEntry().
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        const auto entry = findArchiveEntry(path);
        return entry ? entry->archive->read(entry->index) : std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    // An empty file passes and gives an empty string; a file that shrank since it was measured
    // gives nothing.
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // The draft lies beside its target because rename() replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".draft";
    // O_EXCL refuses an existing file, so a draft left by a crash has to go first. A new file is
    // also what makes the access mode apply.
    unlink(draft.c_str());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    if (file < 0)
        return false;
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = writeAll(file, bytes) && fdatasync(file) == 0;
    // close() stands first so that the descriptor is released after a failed write too.
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

bool isContainedName(std::string_view name)
{
    const std::filesystem::path path(name);
    // Only a whole component counts as "..": "a/../b" is refused, "a..b" is accepted. A zero byte
    // is refused because C calls would end the name there.
    return !path.is_absolute() && name.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace engine::files
