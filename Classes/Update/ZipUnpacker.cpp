#include "Update/ZipUnpacker.h"

#include "App/Support/WritableFiles.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Sound.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxEntryBytes = 256u << 20;

} // namespace

int ZipUnpacker::unzipFilesToPath(const std::string& archive, std::string root, const std::string& prefix)
{
    close();
    m_root = std::move(root);
    m_archive = ZipReader::open(archive);
    for (std::size_t index = 0; m_archive && index < m_archive->entryCount(); ++index) {
        if (const std::string name = m_archive->entryName(index); name.starts_with(prefix))
            m_pending[name] = index;
    }
    return m_entryCount = static_cast<int>(m_pending.size());
}

void ZipUnpacker::close()
{
    m_archive.reset();
    m_pending.clear();
    m_entryCount = 0;
}

ZipUnpacker::Outcome ZipUnpacker::getCurZipData()
{
    if (isFinished())
        return Outcome::Done;
    const auto entry = m_pending.begin();
    m_entryName = entry->first;
    const Outcome outcome = unpack(entry->second);
    if (outcome != Outcome::Failed)
        m_pending.erase(entry);
    return outcome;
}

ZipUnpacker::Outcome ZipUnpacker::unpack(std::size_t index) const
{
    if (!files::isContainedName(m_entryName))
        return Outcome::Skipped;
    const std::optional<std::string> bytes = m_archive->read(index, kMaxEntryBytes);
    if (!bytes)
        return Outcome::Unreadable;
    if (bytes->empty())
        return Outcome::Done;

    const std::string path = m_root + m_entryName;
    crMkdir(m_entryName.c_str(), m_root.c_str());
    sound().unloadEffect(path);
    return files::write(path, *bytes) ? Outcome::Done : Outcome::Failed;
}
