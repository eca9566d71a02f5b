/*
 * Builds a zip archive in memory with libzip and returns its bytes.
 */
#include "Support/ZipArchive.h"

#include <zip.h>

std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // zip_close() gives up the archive's hold on the source. This extra one keeps the buffer
    // readable until zip_source_free().
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The source only borrows the content, which libzip reads in zip_close(), so the entries
        // must live until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);

    zip_stat_t status;
    zip_source_stat(memory, &status);
    std::string bytes(status.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}
