#pragma once

#include "Armature/Data/BaseData.h"
#include "Engine/Graphics/QuadAtlas.h"
#include "Engine/Scene/Sprite.h"

/// A sprite carried by a bone. It stands directly in the space of the armature, which draws it, without being its
/// child.
class Skin final : public engine::Sprite {
public:
    /// Its place within the bone. Set the frame and the anchor first.
    void setSkinData(const BaseData& data);
    const BaseData& getSkinData() const { return m_data; }

    /// Follows the bone.
    void updateArmatureTransform(const engine::Affine& boneToArmature);
    engine::Affine nodeToParentTransform() const override { return m_toArmature; }

    /// Where its quad is collected; null for a skin without picture.
    engine::QuadAtlas* getTextureAtlas() const { return m_atlas; }
    void setTextureAtlas(engine::QuadAtlas* atlas) { m_atlas = atlas; }
    /// Adds the quad to the atlas, unless the skin is invisible.
    void updateTransform();

private:
    BaseData m_data;
    engine::Affine m_toBone;
    engine::Affine m_toArmature;
    engine::Ref<engine::QuadAtlas> m_atlas;
};
