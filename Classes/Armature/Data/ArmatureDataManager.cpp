/*
 * Keeps armature, animation and texture records in three tables by id, and remembers for each
 * skeleton file which ids, sheets and images came with it. The add methods fill both the tables
 * and that list, and removeArmatureFileInfo() walks the list to undo them. One mutex guards the
 * tables and the lists, because the loader thread files records while other threads look them up.
 * It is not recursive, so no method may call another locking method while holding it.
 */
#include "Armature/Data/ArmatureDataManager.h"

#include "Armature/Data/DataReaderHelper.h"
#include "Armature/Data/SpriteFrameCacheHelper.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Graphics/TextureCache.h"

using namespace engine;

ArmatureDataManager* ArmatureDataManager::sharedArmatureDataManager()
{
    // Never destroyed: the loader thread and dying roles may still come here while the process ends.
    static auto* const store = new ArmatureDataManager;
    return store;
}

void ArmatureDataManager::addArmatureData(const std::string& id, const ArmatureData* data,
                                          const std::string& configFilePath)
{
    const std::lock_guard lock(m_mutex);
    // Listing an id twice does no harm on removal, since erasing an id that is already gone does
    // nothing.
    m_files[configFilePath].armatures.push_back(id);
    m_armatures[id] = data;
}

void ArmatureDataManager::addAnimationData(const std::string& id, const AnimationData* data,
                                           const std::string& configFilePath)
{
    const std::lock_guard lock(m_mutex);
    m_files[configFilePath].animations.push_back(id);
    m_animations[id] = data;
}

void ArmatureDataManager::addTextureData(const std::string& id, const TextureData* data,
                                         const std::string& configFilePath)
{
    const std::lock_guard lock(m_mutex);
    m_files[configFilePath].textures.push_back(id);
    m_textures[id] = data;
}

template <class T> Ref<const T> ArmatureDataManager::find(const Table<T>& table, const std::string& id) const
{
    // The reference is made while the lock is held, so a record that another thread removes right
    // afterwards stays alive for the caller.
    const std::lock_guard lock(m_mutex);
    const auto found = table.find(id);
    return found == table.end() ? Ref<const T>() : found->second;
}

Ref<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& id) const
{
    return find(m_armatures, id);
}

Ref<const AnimationData> ArmatureDataManager::getAnimationData(const std::string& id) const
{
    return find(m_animations, id);
}

Ref<const TextureData> ArmatureDataManager::getTextureData(const std::string& id) const
{
    return find(m_textures, id);
}

void ArmatureDataManager::removeArmatureData(const std::string& id)
{
    const std::lock_guard lock(m_mutex);
    m_armatures.erase(id);
}

void ArmatureDataManager::removeAnimationData(const std::string& id)
{
    const std::lock_guard lock(m_mutex);
    m_animations.erase(id);
}

void ArmatureDataManager::removeTextureData(const std::string& id)
{
    const std::lock_guard lock(m_mutex);
    m_textures.erase(id);
}

void ArmatureDataManager::addRelativeData(const std::string& configFilePath)
{
    const std::lock_guard lock(m_mutex);
    // An entry that already exists keeps its lists.
    m_files.try_emplace(configFilePath);
}

RelativeData ArmatureDataManager::getRelativeData(const std::string& configFilePath)
{
    const std::lock_guard lock(m_mutex);
    // Returns a copy, which the caller can read without the lock. An unknown path gets an empty
    // entry.
    return m_files[configFilePath];
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& configFilePath, Object* target,
                                                   LoadProgressCallback::Member selector)
{
    addRelativeData(configFilePath);
    // Must be set before the request is made, because the reader copies the flag into each
    // request. It stays on for later requests too.
    m_autoLoadSpriteFile = true;
    DataReaderHelper::sharedDataReaderHelper()->addDataFromFileAsync({}, {}, configFilePath, target, selector);
}

void ArmatureDataManager::addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath,
                                                 const std::string& configFilePath)
{
    // Loaded before the lock is taken, so the loader thread is not held up in filing its records
    // meanwhile.
    SpriteFrameCacheHelper::sharedSpriteFrameCacheHelper()->addSpriteFrameFromFile(plistPath, imagePath);

    const std::lock_guard lock(m_mutex);
    RelativeData& file = m_files[configFilePath];
    file.sheetLists.push_back(plistPath);
    file.images.push_back(imagePath);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath)
{
    RelativeData file;
    {
        // The lock covers only taking the list out. The remove methods called below lock the same
        // mutex, and would deadlock if it were still held here.
        const std::lock_guard lock(m_mutex);
        // For an unknown path this makes an empty entry, so the loops below have nothing to do.
        file = std::move(m_files[configFilePath]);
        m_files.erase(configFilePath);
    }
    for (const std::string& id : file.armatures)
        removeArmatureData(id);
    for (const std::string& id : file.animations)
        removeAnimationData(id);
    for (const std::string& id : file.textures)
        removeTextureData(id);
    for (const std::string& list : file.sheetLists)
        spriteFrameCache().removeSheet(list);
    for (const std::string& image : file.images)
        textureCache().remove(image);
    DataReaderHelper::sharedDataReaderHelper()->removeConfigFile(configFilePath);
}
