#pragma once

#include "Engine/Graphics/Texture.h"

#include <unordered_map>

namespace engine {

/// The room for textures that are cached but held by nobody else.
class MemoryCache {
public:
    static void initCacheSize(std::size_t bytes);
    static std::size_t cacheSize();
};

/// Textures by file. A path may be full or relative to the resource roots; both name the same entry.
/// Removing an entry never takes the texture from those who hold it. Main thread only.
class TextureCache {
public:
    /// Null when the file is missing or damaged. Keep it in a Ref.
    Texture* addImage(const std::string& path);
    Texture* addImage(const char* path) { return path ? addImage(std::string(path)) : nullptr; }
    /// Files pixels that were decoded elsewhere, unless the path is cached already.
    Texture* addDecoded(const std::string& path, Image image);
    Texture* find(const std::string& path) const;

    void remove(const std::string& path);
    void remove(const Texture* texture);
    void removeUnused();
    void removeAll();

    /// Drops the longest unused textures until the rest fit the memory cache. The director calls it every frame.
    void trim();

private:
    struct Entry {
        Ref<Texture> texture;
        mutable std::uint64_t lastUse = 0;
    };

    std::unordered_map<std::string, Entry> m_entries;
    mutable std::uint64_t m_uses = 0;
    bool m_grew = false;
};

TextureCache& textureCache();

} // namespace engine
