#pragma once

#include "KX/KXString.h"

#include <map>
#include <mutex>

namespace KXEngine {

/// Finds resources: in downloaded UI packages, then under the writable root, then in the packs. Nothing is remembered
/// about what was missing, since files appear while the game runs. Safe from any thread.
class KXPath {
public:
    static KXPath* getSingleton();

    /// The full path of `name` within `folder` (which may be null), or null when there is no such file. The result
    /// belongs to this object and stays valid for ever. A full path resolves to itself.
    KXString* getResourceFile(const char* folder, const char* name);
    /// There is one search order, so this is the same lookup.
    KXString* getResourceFileR(const char* folder, const char* name) { return getResourceFile(folder, name); }

    /// Ends in "/".
    KXString getWritablePath() const;
    /// Where downloaded UI packages and the chat settings lie. Ends in "/".
    KXString getDownloadPath() const { return getWritablePath(); }

private:
    KXString* keep(const std::string& path);

    std::mutex m_mutex;
    std::map<std::string, KXString> m_results;
};

} // namespace KXEngine
