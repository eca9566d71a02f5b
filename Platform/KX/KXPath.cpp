/*
 * Turns a folder and a name into a full path. getResourceFile() first tries a downloaded UI
 * package, which can only supply numbered layouts, and then the engine's general search. What it
 * finds goes through keep(), which stores one string per path under a lock and hands out its
 * address.
 */
#include "KX/KXPath.h"

#include "Engine/IO/Files.h"

#include <algorithm>
#include <string_view>

namespace KXEngine {
namespace {

bool isNumber(std::string_view text)
{
    // The test for empty is needed because all_of is true for no characters at all.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Only "<number>.ui": a package from the server must not stand in for scripts or images.
bool isLayoutName(std::string_view entry)
{
    constexpr std::string_view kLayoutEnding = ".ui";
    return entry.ends_with(kLayoutEnding) && isNumber(entry.substr(0, entry.size() - kLayoutEnding.size()));
}

/// Looks for ".../ui/<id>/<number>.ui" in the archive "ui/<id>.zip".
std::string findInUiPackage(const KXString& name, const KXString& root)
{
    const KXString folder = "ui/";
    // The added slash makes "ui/" match only as a whole folder name, also at the very start. It
    // shifts the text by one, so the position found is that of "ui/" in name itself: 0 for
    // "ui/12/34.ui", where slash is then 5 and the package "12".
    const int start = ("/" + name).find("/" + folder);
    const int slash = name.find("/", start + folder.length());
    if (start < 0 || slash < 0)
        return {};
    const std::string_view whole = name.str();
    const std::string_view package = whole.substr(start + folder.length(), slash - start - folder.length());
    if (!isNumber(package) || !isLayoutName(whole.substr(slash + 1)))
        return {};

    const KXString archive = root + name.substr(start, slash - start) + ".zip";
    if (!engine::files::exists(archive.str()))
        return {};
    // The layout may lie at the top of the archive, as "34.ui", or under its full name, as
    // "ui/12/34.ui".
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
    // A std::map does not move its entries when others are added, so addresses handed out earlier
    // stay valid.
    KXString& result = m_results[path];
    if (result.str() != path) // new, or changed by a script that was handed it
        result = path;
    return &result;
}

} // namespace KXEngine
