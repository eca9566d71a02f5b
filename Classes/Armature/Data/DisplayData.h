#pragma once

#include "Armature/Data/BaseData.h"
#include "Engine/Core/Object.h"

#include <string>
#include <string_view>

/// The type code of a display. Files may hold other codes, which stand for nothing that can be shown.
enum class DisplayType : int { Sprite, Armature, Particles, None };

/// One thing that a bone can show. A bare record shows nothing; the kinds that do are the types below.
struct DisplayData : engine::Object {
    DisplayType type = DisplayType::None;
    /// An image name, the name of another armature or the path of a particle list.
    std::string name;

    DisplayData() = default;
    explicit DisplayData(DisplayType displayType) : type(displayType) {}

    /// Takes the other's type code and name. A kind with fields of its own takes those only from its own kind.
    virtual void copy(const DisplayData& other);

    /// The name without what follows its last dot.
    static std::string changeDisplayToTexture(std::string_view name);
};

/// An image of a sprite sheet.
struct SpriteDisplayData : DisplayData {
    /// Of the sprite within its bone.
    BaseData skin;

    /// Files may give an unknown type code, which is kept with an otherwise plain sprite record.
    explicit SpriteDisplayData(DisplayType displayType = DisplayType::Sprite) : DisplayData(displayType) {}

    void copy(const DisplayData& other) override;
};

/// Another armature, named by the display name, shown within the bone.
struct ArmatureDisplayData : DisplayData {
    ArmatureDisplayData() : DisplayData(DisplayType::Armature) {}
};

/// A particle system, whose property list the display name names.
struct ParticleDisplayData : DisplayData {
    ParticleDisplayData() : DisplayData(DisplayType::Particles) {}
};
