/*
 * Hands each sheet straight to the engine's sprite-frame cache, through one shared object that is
 * built on first use.
 */
#include "Armature/Data/SpriteFrameCacheHelper.h"

#include "Engine/Graphics/SpriteFrame.h"

SpriteFrameCacheHelper* SpriteFrameCacheHelper::sharedSpriteFrameCacheHelper()
{
    static SpriteFrameCacheHelper helper;
    return &helper;
}

void SpriteFrameCacheHelper::addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath)
{
    engine::spriteFrameCache().addSheet(plistPath, imagePath);
}
