#pragma once

#include <string>

/// Loads sprite sheets into the engine's sprite-frame cache. It holds no state of its own.
class SpriteFrameCacheHelper {
public:
    static SpriteFrameCacheHelper* sharedSpriteFrameCacheHelper();

    SpriteFrameCacheHelper(const SpriteFrameCacheHelper&) = delete;
    SpriteFrameCacheHelper& operator=(const SpriteFrameCacheHelper&) = delete;

    /// The property list names the frames, which are cut from the image. A sheet that cannot be loaded leaves its
    /// frames missing.
    void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);

private:
    SpriteFrameCacheHelper() = default;
};
