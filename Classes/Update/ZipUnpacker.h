#pragma once

#include "Engine/IO/ZipReader.h"

#include <map>

/// Unpacks an archive into a folder one entry at a time, in name order, so that the caller can go on drawing.
class ZipUnpacker {
public:
    enum class Outcome {
        Done,
        /// The name leads out of the folder. The entry counts as dealt with.
        Skipped,
        /// Damaged, or too large to be read whole. The entry counts as dealt with, and nothing is written for it.
        Unreadable,
        /// It could not be written. The unpacker stays at this entry.
        Failed,
    };

    /// Lists the entries whose names begin with `prefix` and gives their number. `root` ends in "/".
    int unzipFilesToPath(const std::string& archive, std::string root, const std::string& prefix = {});
    /// Unpacks the next entry, if there is one. Empty entries are not written.
    Outcome getCurZipData();
    void close();

    int getfileListCount() const { return m_entryCount; }
    int unpackedCount() const { return m_entryCount - static_cast<int>(m_pending.size()); }
    bool isFinished() const { return m_pending.empty(); }
    /// Of the entry that getCurZipData() dealt with last.
    const std::string& entryName() const { return m_entryName; }

private:
    Outcome unpack(std::size_t index) const;

    std::unique_ptr<engine::ZipReader> m_archive;
    std::string m_root;
    /// The places in the archive of the entries still to come.
    std::map<std::string, std::size_t> m_pending;
    std::string m_entryName;
    int m_entryCount = 0;
};
