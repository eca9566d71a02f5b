#pragma once

#include "Engine/Graphics/Texture.h"

#include <unordered_map>

namespace engine {

/// A picture within a texture, whose empty margins may have been trimmed away.
struct SpriteFrame {
    Ref<Texture> texture;
    /// In the texture, from its top left.
    Rect rect;
    /// Of the trimmed picture's lower left corner within the untrimmed one, y up.
    Point offset;
    Size sourceSize;

    static SpriteFrame whole(Texture* texture) { return {texture, texture->bounds(), {}, texture->size()}; }
};

/// The frames of the loaded sprite sheets, by name (docs/formats.md). Main thread only.
class SpriteFrameCache {
public:
    /// False when either file cannot be read. A sheet that is loaded already is left alone.
    bool addSheet(const std::string& listPath, const std::string& imagePath);
    void removeSheet(const std::string& listPath);
    void removeAll();

    /// Null when unknown. Good until the next change of the cache.
    const SpriteFrame* find(const std::string& name) const;

private:
    struct Entry {
        std::string sheet;
        SpriteFrame frame;
    };

    /// Several sheets may bring the same name; the last loaded wins.
    std::unordered_map<std::string, std::vector<Entry>> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_sheets;
};

SpriteFrameCache& spriteFrameCache();

} // namespace engine
