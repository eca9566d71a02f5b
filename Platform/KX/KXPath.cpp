#include "KX/KXPath.h"

#include "Engine/IO/Files.h"

namespace KXEngine {
namespace {

/// Looks for ".../ui/<id>/<entry>" in the archive "ui/<id>.zip".
std::string findInUiPackage(const KXString& name, const KXString& root)
{
    const KXString folder = "ui/";
    const int start = ("/" + name).find("/" + folder);
    const int slash = name.find("/", start + folder.length());
    if (start < 0 || slash < 0)
        return {};

    const KXString archive = root + name.substr(start, slash - start) + ".zip";
    if (!engine::files::exists(archive.str()))
        return {};
    for (const KXString& entry : {name.substr(slash + 1), name.substr(start)}) {
        std::string path = engine::files::archiveEntryPath(archive.str(), entry.str());
        if (engine::files::exists(path))
            return path;
    }
    return {};
}

} // namespace

KXPath* KXPath::getSingleton()
{
    static auto* instance = new KXPath; // never destroyed: loader threads may outlive the statics
    return instance;
}

KXString* KXPath::getResourceFile(const char* folder, const char* name)
{
    if (!name || !*name)
        return nullptr;

    KXString wanted(folder);
    wanted.fillFilePath();
    wanted += name;

    std::string path = findInUiPackage(wanted, getDownloadPath());
    if (path.empty())
        path = engine::files::fullPath(wanted.str());
    return path.empty() ? nullptr : keep(path);
}

KXString KXPath::getWritablePath() const
{
    return engine::files::writablePath();
}

KXString* KXPath::keep(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    KXString& result = m_results[path];
    if (result.str() != path) // new, or changed by a script that was handed it
        result = path;
    return &result;
}

} // namespace KXEngine
