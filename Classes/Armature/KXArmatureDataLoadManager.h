#pragma once

#include "Armature/Data/ArmatureDataManager.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXEngine.h"

#include <optional>
#include <set>

namespace KXEngine {

/// Loads and unloads skeleton files by armature name, and tells those who wait for them.
///
/// Every listener hears of each file of a batch and is dropped after the last. It is not kept alive, so it must
/// unregister before it dies. Listeners may register, unregister and load from inside their call.
class KXArmatureDataLoadManager : public engine::Object, public engine::Singleton<KXArmatureDataLoadManager> {
public:
    using Selector = LoadProgressCallback::Member;

    /// False when there is no such file. When it is loaded already and nothing else is loading, the listeners are
    /// told before this returns.
    bool addArmatureFileInfoAsync(const char* name, engine::Object* target, Selector selector);

    void registerCallFunc(engine::Object* target, Selector selector);
    void unregisterCallFunc(engine::Object* target, Selector selector);
    void unregisterCallFuncWithTarger(engine::Object* target);

    void retainWithJsonFile(const char* name);
    void releaseWithJsonFile(const char* name);
    /// Nothing for a name that is not counted.
    std::optional<int> countOf(const std::string& name) const;

    /// Unloads a counted name whatever its count; armatures that exist keep what they need. While a listener still
    /// waits for the name the file stays, and unloading it falls to that listener.
    void removeArmatureData(const char* name);
    void removeAllArmatureData();
    /// For the destructor of whoever showed the skeleton: unregisters it and unloads the name.
    static void retireHolder(engine::Object* holder, const std::string& name);

    /// Each unloads the names noted for it, and drops all listeners.
    void removeAllMapArmatureData();
    void removeAllNodeArmatureData();
    void noteMapArmature(const std::string& name) { m_mapNames.insert(name); }
    void noteNodeArmature(const std::string& name) { m_nodeNames.insert(name); }

private:
    struct ArmatureDataCB {
        LoadProgressCallback callback;
        /// Renewed when it asks for another file, so that a report under way can tell whom it is meant for.
        std::uint64_t ticket = 0;
        std::set<std::string> awaitedNames;
    };

    void addListener(LoadProgressCallback callback, const char* awaitedName);
    void armatureDataLoaded(float progress);
    LoadProgressCallback listenerWith(std::uint64_t ticket, bool drop);
    /// False when the name is not counted, or is still awaited.
    bool forgetCount(const std::string& name);
    bool unload(const std::string& name);
    /// Gives the names that were unloaded.
    std::vector<std::string> unloadAll(std::set<std::string>& names);

    mutable std::mutex m_mutex;
    std::vector<ArmatureDataCB> m_listeners;
    std::uint64_t m_lastTicket = 0;
    std::map<std::string, int> m_counts;

    std::set<std::string> m_mapNames;
    std::set<std::string> m_nodeNames;
};

} // namespace KXEngine
