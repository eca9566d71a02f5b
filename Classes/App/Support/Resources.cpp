/*
 * Finds resource files by name, reads lists and text files, and keeps chosen images loaded. The
 * public lookups all go through search(), which tries the folders in turn, and differ in how they
 * report a miss. Two lists live for the whole process: the names already logged, behind a mutex,
 * and the textures that CacheImg() holds. delAllCacheImg() empties the second.
 */
#include "App/Support/Resources.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/PropertyList.h"
#include "KX/KXInputStream.h"
#include "KX/KXPath.h"

#include <algorithm>
#include <mutex>
#include <set>

using namespace engine;

namespace {

constexpr std::size_t kMaxLineLength = 1024;

KXString* search(std::string name, bool primary, bool keepName)
{
    // "a.png" becomes "a.pn" here. The name is a copy, so a miss is still logged as the caller
    // wrote it.
    if (!keepName && (name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos))
        name.pop_back();

    KXPath* paths = KXPath::getSingleton();
    // The order is the priority: an HD file hides one of the same name in the folders after it.
    for (const char* folder : {"common/UIResource_HD/", "common/", ""}) {
        const std::string candidate = folder + name;
        if (KXString* path = primary ? paths->getResourceFile(nullptr, candidate.c_str())
                                     : paths->getResourceFileR(nullptr, candidate.c_str()))
            return path;
    }
    return nullptr;
}

void reportMissing(const std::string& name)
{
    // Never destroyed: a loader thread may still be looking for files while the process exits.
    static std::mutex mutex;
    static auto& reported = *new std::set<std::string>;

    const std::lock_guard lock(mutex);
    // insert() reports true only for a new name, which limits the log to one line for each.
    if (reported.insert(name).second)
        engine::log("resource not found: %s", name.c_str());
}

std::string textOf(const KXString* path)
{
    return path ? path->str() : std::string();
}

// Each entry holds a reference to its texture. The list has no lock, so its users must share one
// thread.
std::vector<Ref<Texture>>& keptTextures()
{
    static auto& textures = *new std::vector<Ref<Texture>>;
    return textures;
}

} // namespace

KXString* resolveResource(const char* name, bool primary, bool keepName)
{
    if (!name || !*name)
        return nullptr;
    KXString* path = search(name, primary, keepName);
    if (!path)
        reportMissing(name);
    return path;
}

std::string resourcePath(const std::string& name)
{
    return textOf(resolveResource(name.c_str()));
}

std::string optionalResourcePath(const std::string& name)
{
    return textOf(search(name, false, false));
}

std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    // resourcePath() gives "" for a miss, so its result can be passed straight in.
    if (path.empty())
        return lines;
    KXInputStream stream{KXString(path)};
    for (std::string line; stream.readLine(line, kMaxLineLength);)
        lines.push_back(line);
    return lines;
}

const char* getFileRES()
{
    return files::writablePath().c_str();
}

Ref<Dictionary> openPlistFile(const char* name)
{
    const KXString* path = resolveResource(name);
    return path ? readPropertyList(path->str()) : nullptr;
}

const char* valueForKey(const char* key, const Dictionary* dictionary)
{
    return key && dictionary ? dictionary->text(key).c_str() : "";
}

void CacheImg(const char* name)
{
    if (!name)
        return;
    // Images saved at run time keep their whole ending, which the resource rule would cut.
    const std::string& root = files::writablePath();
    // The first file that exists is the only one tried, even when it fails to load.
    for (const std::string& path : {optionalResourcePath(name), root + "common/" + name, root + name}) {
        if (!files::exists(path))
            continue;
        Texture* texture = textureCache().addImage(path);
        // A texture already in the list is not added again, so repeated calls keep a single
        // reference.
        if (texture && std::ranges::find(keptTextures(), texture, &Ref<Texture>::get) == keptTextures().end())
            keptTextures().emplace_back(texture);
        return;
    }
    reportMissing(name);
}

void delAllCacheImg()
{
    // The references must last until the loop is done, since they keep the textures alive while
    // the cache drops them; only then is the list cleared.
    for (const Ref<Texture>& texture : keptTextures())
        textureCache().remove(texture.get());
    keptTextures().clear();
}
