#pragma once

#include "Armature/Data/AnimationData.h"
#include "Armature/Data/ArmatureData.h"

#include <optional>

/// The content of one skeleton file (docs/formats.md).
struct SkeletonFile {
    std::vector<engine::Ref<ArmatureData>> armatures;
    std::vector<engine::Ref<AnimationData>> animations;
    std::vector<engine::Ref<TextureData>> textures;
    /// The paths of its sprite sheets, without ending.
    std::vector<std::string> sheets;
};

/// Nothing when the text is not JSON. `folder` is where the file lies, with its closing "/". Safe from any thread.
std::optional<SkeletonFile> decodeSkeletonFile(std::string_view json, const std::string& folder);
