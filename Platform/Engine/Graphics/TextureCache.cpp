/*
 * Keeps one texture per file, keyed by full path, and limits the memory of those that only the
 * cache still holds. Lookups and additions stamp an entry from a running counter, and trim() uses
 * these stamps to decide which unused textures stay. A texture in use elsewhere does not count
 * towards the limit.
 */
#include "Engine/Graphics/TextureCache.h"

#include "Engine/IO/Files.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

std::size_t memoryCacheSize = std::numeric_limits<std::size_t>::max();

bool isUnused(const Ref<Texture>& texture)
{
    // The one reference is the cache's own.
    return texture->referenceCount() == 1;
}

} // namespace

void MemoryCache::initCacheSize(std::size_t bytes)
{
    memoryCacheSize = bytes;
}

std::size_t MemoryCache::cacheSize()
{
    return memoryCacheSize;
}

TextureCache& textureCache()
{
    static auto& instance = *new TextureCache;
    return instance;
}

Texture* TextureCache::find(const std::string& path) const
{
    // Most callers pass a resolved path, which spares the look at the disk.
    auto entry = m_entries.find(path);
    if (entry == m_entries.end())
        entry = m_entries.find(files::fullPath(path));
    if (entry == m_entries.end())
        return nullptr;
    entry->second.lastUse = ++m_uses;
    return entry->second.texture;
}

Texture* TextureCache::addImage(const std::string& path)
{
    if (Texture* cached = find(path))
        return cached;
    std::optional<Image> image = Image::load(path);
    return image ? addDecoded(path, std::move(*image)) : nullptr;
}

Texture* TextureCache::addDecoded(const std::string& path, Image image)
{
    const std::string fullPath = files::fullPath(path);
    if (fullPath.empty())
        return nullptr;
    Entry& entry = m_entries[fullPath];
    // If the path is cached already, the new pixels are dropped and the present texture stays,
    // since others may hold it.
    if (!entry.texture) {
        const Size size(image.width, image.height);
        // Captures the full path, so a later upload does not search the roots again. Once the file
        // has gone it gives an empty image, for which Texture::bind() has a substitute.
        const auto reload = [fullPath] { return Image::load(fullPath).value_or(Image()); };
        entry = {makeRef<Texture>(size, reload, std::move(image)), ++m_uses};
        m_grew = true;
    }
    return entry.texture;
}

void TextureCache::remove(const std::string& path)
{
    remove(find(path));
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(m_entries, [texture](const auto& entry) { return entry.second.texture == texture; });
}

void TextureCache::removeUnused()
{
    std::erase_if(m_entries, [](const auto& entry) { return isUnused(entry.second.texture); });
}

void TextureCache::removeAll()
{
    m_entries.clear();
}

void TextureCache::trim()
{
    // Only an added texture sets the flag. One that falls out of use later stays until the first
    // trim after the next addition.
    if (!std::exchange(m_grew, false))
        return;

    std::vector<decltype(m_entries)::iterator> unused;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (isUnused(entry->second.texture))
            unused.push_back(entry);
    }
    std::ranges::sort(unused, std::greater(), [](auto entry) { return entry->second.lastUse; });

    std::size_t bytes = 0;
    for (const auto entry : unused) {
        bytes += entry->second.texture->byteCount();
        // With room for 10 MB and unused textures of 6, 5 and 3 MB, latest use first, the sums are
        // 6, 11 and 14, so the last two go, even though 6 and 3 would fit. Erasing from an
        // unordered_map leaves the other iterators valid.
        if (bytes > memoryCacheSize)
            m_entries.erase(entry);
    }
}

} // namespace engine
