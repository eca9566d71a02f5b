/*
 * Maps armature names to skeleton paths, passes loads and unloads to the data manager, and spreads
 * its progress reports to the listeners. A load registers the listener, counts the name and then
 * starts reading; each report comes back through armatureDataLoaded. Unloading depends on the name
 * being counted and on no listener awaiting it, not on how high the count is. One mutex guards the
 * listeners and counts, and it is released before any listener or the data manager is called.
 */
#include "Armature/KXArmatureDataLoadManager.h"

#include "App/Support/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {
namespace {

// The name "hero" with ".ExportJson" gives "common/ani/armature/hero/hero.ExportJson".
std::string skeletonFile(const std::string& name, const char* ending)
{
    return "common/ani/armature/" + name + "/" + name + ending;
}

/// "" when there is none.
std::string findSkeleton(const std::string& name)
{
    return resourcePath(skeletonFile(name, ".ExportJson"));
}

std::string firstSheetImage(const std::string& name)
{
    return skeletonFile(name, "0.pn");
}

} // namespace

bool KXArmatureDataLoadManager::addArmatureFileInfoAsync(const char* name, Object* target, Selector selector)
{
    // A null name takes the same way out as an unknown one, before any listener or count is
    // touched.
    const std::string path = name ? findSkeleton(name) : "";
    if (path.empty())
        return false;
    // The listener has to be in place before the load starts, because the report may arrive before
    // that call returns.
    addListener({target, selector}, name);
    retainWithJsonFile(name);
    ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfoAsync(
        path, this, &KXArmatureDataLoadManager::armatureDataLoaded);
    return true;
}

void KXArmatureDataLoadManager::registerCallFunc(Object* target, Selector selector)
{
    addListener({target, selector}, nullptr);
}

void KXArmatureDataLoadManager::addListener(LoadProgressCallback callback, const char* awaitedName)
{
    if (!callback)
        return;
    const std::lock_guard lock(m_mutex);
    auto listener = std::ranges::find(m_listeners, callback, &ArmatureDataCB::callback);
    if (listener == m_listeners.end())
        listener = m_listeners.insert(listener, {callback, ++m_lastTicket, {}});
    // Asking for a further name renews the ticket, so a report under way no longer finds this
    // listener under the old one. Asking for the same name again keeps the ticket.
    if (awaitedName && listener->awaitedNames.insert(awaitedName).second)
        listener->ticket = ++m_lastTicket;
}

void KXArmatureDataLoadManager::unregisterCallFunc(Object* target, Selector selector)
{
    const LoadProgressCallback callback(target, selector);
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_listeners, [&](const ArmatureDataCB& listener) { return listener.callback == callback; });
}

void KXArmatureDataLoadManager::unregisterCallFuncWithTarger(Object* target)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_listeners, [&](const ArmatureDataCB& listener) { return listener.callback.target() == target; });
}

void KXArmatureDataLoadManager::armatureDataLoaded(float progress)
{
    // Only tickets are gathered under the lock. Listeners may register or unregister from their
    // call, which takes this same mutex, and it cannot be locked twice by one thread.
    std::vector<std::uint64_t> tickets;
    {
        const std::lock_guard lock(m_mutex);
        for (const ArmatureDataCB& listener : m_listeners)
            tickets.push_back(listener.ticket);
    }
    // Each is looked up anew, since an earlier listener may have destroyed it or sent it after another file.
    for (const std::uint64_t ticket : tickets)
        listenerWith(ticket, progress >= 1)(progress);
}

LoadProgressCallback KXArmatureDataLoadManager::listenerWith(std::uint64_t ticket, bool drop)
{
    const std::lock_guard lock(m_mutex);
    const auto listener = std::ranges::find(m_listeners, ticket, &ArmatureDataCB::ticket);
    if (listener == m_listeners.end())
        return {};
    const LoadProgressCallback callback = listener->callback;
    // Dropped before it is called, so a listener that registers again from inside its call is not
    // erased afterwards.
    if (drop)
        m_listeners.erase(listener);
    return callback;
}

void KXArmatureDataLoadManager::retainWithJsonFile(const char* name)
{
    const std::lock_guard lock(m_mutex);
    if (name)
        ++m_counts[name];
}

void KXArmatureDataLoadManager::releaseWithJsonFile(const char* name)
{
    const std::lock_guard lock(m_mutex);
    const auto entry = name ? m_counts.find(name) : m_counts.end();
    // The count stops at 0 but the entry stays, so a name released by everyone is still known and
    // can be unloaded.
    if (entry != m_counts.end() && entry->second > 0)
        --entry->second;
}

std::optional<int> KXArmatureDataLoadManager::countOf(const std::string& name) const
{
    const std::lock_guard lock(m_mutex);
    const auto entry = m_counts.find(name);
    return entry == m_counts.end() ? std::nullopt : std::optional(entry->second);
}

bool KXArmatureDataLoadManager::forgetCount(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    const auto awaits = [&](const ArmatureDataCB& listener) { return listener.awaitedNames.contains(name); };
    // The check and the erasure share one lock, so no listener can start to await the name in
    // between. Listeners that await no name do not hold anything back.
    return std::ranges::none_of(m_listeners, awaits) && m_counts.erase(name) > 0;
}

bool KXArmatureDataLoadManager::unload(const std::string& name)
{
    if (!forgetCount(name))
        return false;
    if (const std::string path = findSkeleton(name); !path.empty())
        ArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(path);
    return true;
}

void KXArmatureDataLoadManager::removeArmatureData(const char* name)
{
    if (name)
        unload(name);
}

void KXArmatureDataLoadManager::removeAllArmatureData()
{
    std::map<std::string, int> counts;
    {
        const std::lock_guard lock(m_mutex);
        // Works on a copy, since unload takes the lock itself and erases from m_counts, which
        // would upset a loop over it.
        counts = m_counts;
    }
    for (const auto& [name, count] : counts)
        unload(name);
}

void KXArmatureDataLoadManager::retireHolder(Object* holder, const std::string& name)
{
    if (KXArmatureDataLoadManager* manager = existingSingleton()) {
        // Has to come first: while the holder is listed as awaiting the name, forgetCount would
        // refuse and the file would stay.
        manager->unregisterCallFuncWithTarger(holder);
        manager->unload(name);
    }
}

std::vector<std::string> KXArmatureDataLoadManager::unloadAll(std::set<std::string>& names)
{
    {
        const std::lock_guard lock(m_mutex);
        // Listeners still awaiting a name would keep it from being unloaded below.
        m_listeners.clear();
    }
    std::vector<std::string> unloaded;
    // The set is emptied before the loop, whether or not each name can be unloaded.
    for (const std::string& name : std::exchange(names, {})) {
        if (unload(name))
            unloaded.push_back(name);
    }
    return unloaded;
}

void KXArmatureDataLoadManager::removeAllMapArmatureData()
{
    for (const std::string& name : unloadAll(m_mapNames))
        textureCache().remove(firstSheetImage(name));
}

void KXArmatureDataLoadManager::removeAllNodeArmatureData()
{
    // Downloaded skeletons lie above the folder of the screen size, where the writable root has one.
    const std::string_view writableRoot = getFileRES();
    // A root of "/data/960x640/" is cut to "/data/". Without that folder, find gives npos and the
    // whole root is kept.
    const std::string root(writableRoot.substr(0, writableRoot.find("960x640/")));
    for (const std::string& name : unloadAll(m_nodeNames)) {
        const std::string image = root + firstSheetImage(name);
        textureCache().remove(image);
        log("removeAllMapArmatureData==%s", image.c_str());
    }
}

} // namespace KXEngine
