#pragma once

#include "Armature/Data/DisplayData.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

/// The data versions at which the meaning of a skeleton file changed.
namespace DataVersion {
constexpr float kDefault = 0.1f;
/// Key frames have ids instead of durations, and are relative to the bind pose.
constexpr float kRelativeFrames = 0.3f;
/// Skews may leave -π..π.
constexpr float kUnwrappedSkews = 1.0f;
constexpr float kColor = 1.1f;
} // namespace DataVersion

/// A bone's bind pose and what it can show.
struct BoneData : engine::Object, BaseData {
    std::string name;
    /// Empty for a root bone.
    std::string parentName;
    /// Shared with the bones built from it.
    std::vector<engine::Ref<const DisplayData>> displays;

    void addDisplayData(const DisplayData* display) { displays.emplace_back(display); }
};

/// A skeleton.
struct ArmatureData : engine::Object {
    std::string name;
    float dataVersion = DataVersion::kDefault;
    std::vector<engine::Ref<const BoneData>> bones;

    /// Replaces a bone of the same name.
    void addBoneData(const BoneData* bone);
    const BoneData* getBoneData(std::string_view boneName) const;
};

/// One corner of a collision polygon.
struct ContourVertex2 {
    float x = 0;
    float y = 0;

    bool operator==(const ContourVertex2&) const = default;
};

/// A collision polygon, relative to the pivot of its image.
struct ContourData {
    std::vector<ContourVertex2> vertices;

    void addVertex(ContourVertex2 vertex) { vertices.push_back(vertex); }
};

/// What a skeleton file says about one image of a sprite sheet.
struct TextureData : engine::Object {
    std::string name;
    engine::Size size;
    engine::Point pivot{0.5f, 0.5f};
    std::vector<ContourData> contours;

    void addContourData(ContourData contour) { contours.push_back(std::move(contour)); }
};
