#pragma once

#include "Armature/Data/AnimationData.h"
#include "Armature/Data/ArmatureData.h"
#include "Engine/Core/Callback.h"

#include <mutex>
#include <unordered_map>

/// Told how far a batch of skeleton files has come: above 0 after the first file, and 1 after the last.
using LoadProgressCallback = engine::Callback<float>;

/// What one skeleton file brought in.
struct RelativeData {
    std::vector<std::string> sheetLists;
    std::vector<std::string> armatures;
    std::vector<std::string> animations;
    std::vector<std::string> textures;
    std::vector<std::string> images;
};

/// The store of loaded skeletons, by name. A record that is removed lives on in the armatures that use it.
///
/// Records may be added, found and removed from any thread; files and sheets are for the main thread.
class ArmatureDataManager {
public:
    static ArmatureDataManager* sharedArmatureDataManager();

    /// Each replaces a record of the same id, and notes the id under the file that brought it.
    void addArmatureData(const std::string& id, const ArmatureData* data, const std::string& configFilePath = {});
    void addAnimationData(const std::string& id, const AnimationData* data, const std::string& configFilePath = {});
    void addTextureData(const std::string& id, const TextureData* data, const std::string& configFilePath = {});

    engine::Ref<const ArmatureData> getArmatureData(const std::string& id) const;
    engine::Ref<const AnimationData> getAnimationData(const std::string& id) const;
    engine::Ref<const TextureData> getTextureData(const std::string& id) const;

    void removeArmatureData(const std::string& id);
    void removeAnimationData(const std::string& id);
    void removeTextureData(const std::string& id);

    void addRelativeData(const std::string& configFilePath);
    RelativeData getRelativeData(const std::string& configFilePath);

    /// Loads a skeleton file and its sprite sheets in the background; see DataReaderHelper.
    void addArmatureFileInfoAsync(const std::string& configFilePath, engine::Object* target,
                                  LoadProgressCallback::Member selector);
    void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath,
                                const std::string& configFilePath = {});
    /// Drops the file's records, sprite frames and cached textures. It is read again when next asked for.
    void removeArmatureFileInfo(const std::string& configFilePath);

    /// Whether loading a skeleton file also loads the sheets that it lists.
    bool isAutoLoadSpriteFile() const { return m_autoLoadSpriteFile; }

private:
    template <class T> using Table = std::unordered_map<std::string, engine::Ref<const T>>;

    ArmatureDataManager() = default;

    template <class T> engine::Ref<const T> find(const Table<T>& table, const std::string& id) const;

    mutable std::mutex m_mutex;
    Table<ArmatureData> m_armatures;
    Table<AnimationData> m_animations;
    Table<TextureData> m_textures;
    std::unordered_map<std::string, RelativeData> m_files;
    bool m_autoLoadSpriteFile = false;
};
