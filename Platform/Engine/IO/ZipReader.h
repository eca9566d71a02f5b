#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace engine {

class ZipReader {
public:
    /// Null, with a log line, when the file is missing or not an archive.
    static std::unique_ptr<ZipReader> open(const std::string& path);
    ZipReader(const ZipReader&) = delete;
    ~ZipReader();

    std::size_t entryCount() const;
    /// A folder's name ends in "/".
    std::string entryName(std::size_t index) const;
    /// As the archive declares it; not to be trusted.
    std::uint64_t entrySize(std::size_t index) const;
    std::optional<std::size_t> find(const std::string& name) const;

    /// Hands the content over piece by piece. False when it is damaged, longer than declared or fails its checksum,
    /// or when `sink` returns false.
    bool extract(std::size_t index, const std::function<bool(std::string_view)>& sink) const;
    /// The whole content, if it is sound and no longer than `limit`.
    std::optional<std::string> read(std::size_t index, std::size_t limit = 64u << 20) const;

private:
    explicit ZipReader(zip* archive) : m_archive(archive) {}

    zip* m_archive;
};

} // namespace engine
