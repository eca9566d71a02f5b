/*
 * Gives read access to the entries of a zip archive through libzip. open() returns a reader that
 * owns the archive handle until it is destroyed; find() turns a name into the index that the other
 * methods take. extract() passes an entry on in pieces, and read() builds on it to collect them in
 * one string.
 */
#include "Engine/IO/ZipReader.h"

#include "Engine/Core/Log.h"

#include <zip.h>

namespace engine {

std::unique_ptr<ZipReader> ZipReader::open(const std::string& path)
{
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) {
        logError("cannot open the archive %s", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<ZipReader>(new ZipReader(archive));
}

ZipReader::~ZipReader()
{
    // Closes the archive without writing anything back.
    zip_discard(m_archive);
}

std::size_t ZipReader::entryCount() const
{
    return static_cast<std::size_t>(zip_get_num_entries(m_archive, 0));
}

std::string ZipReader::entryName(std::size_t index) const
{
    const char* name = zip_get_name(m_archive, index, ZIP_FL_ENC_RAW);
    return name ? name : "";
}

std::uint64_t ZipReader::entrySize(std::size_t index) const
{
    zip_stat_t status;
    // An entry that cannot be looked up counts as empty.
    return zip_stat_index(m_archive, index, 0, &status) == 0 ? status.size : 0;
}

std::optional<std::size_t> ZipReader::find(const std::string& name) const
{
    const zip_int64_t index = zip_name_locate(m_archive, name.c_str(), 0);
    return index >= 0 ? std::optional(static_cast<std::size_t>(index)) : std::nullopt;
}

bool ZipReader::extract(std::size_t index, const std::function<bool(std::string_view)>& sink) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive, index, 0), zip_fclose);
    // Counts down from the size the archive states. An entry of 70,000 bytes may come as 32,768,
    // 32,768 and 4,464, after which nothing is left.
    std::uint64_t left = entrySize(index);
    char buffer[32768];
    while (file) {
        const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
        // The extra read that returns 0 is needed even when nothing is left, as libzip compares
        // the checksum only at the end of the data.
        if (count == 0 && left == 0)
            return true;
        // An error, an early end or more data than stated all count as damage.
        if (count <= 0 || static_cast<std::uint64_t>(count) > left)
            break;
        left -= static_cast<std::uint64_t>(count);
        // A refusal by the sink is the caller's choice, so it ends without a log line.
        if (!sink({buffer, static_cast<std::size_t>(count)}))
            return false;
    }
    logError("damaged archive entry %s", entryName(index).c_str());
    return false;
}

std::optional<std::string> ZipReader::read(std::size_t index, std::size_t limit) const
{
    std::string content;
    // The piece is added before the check, so the string can pass the limit by up to one buffer
    // before reading stops. An entry of exactly the limit is accepted.
    const auto append = [&](std::string_view piece) { return content.append(piece).size() <= limit; };
    return extract(index, append) ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace engine
