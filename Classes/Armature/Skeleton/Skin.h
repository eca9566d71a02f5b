#pragma once

#include "Armature/Data/BaseData.h"
#include "Engine/Graphics/QuadAtlas.h"
#include "Engine/Scene/Sprite.h"

class Bone;

/// A sprite carried by a bone. It is nobody's child: it stands directly in the space of the armature, which draws it.
class Skin final : public engine::Sprite {
public:
    explicit Skin(Bone& bone) : m_bone(bone) {}

    /// Its place within the bone. Set the frame and the anchor first.
    void setSkinData(const BaseData& data);
    const BaseData& getSkinData() const { return m_data; }

    /// Follows the bone.
    void updateArmatureTransform();
    engine::Affine nodeToParentTransform() const override { return m_toArmature; }
    engine::Affine nodeToWorldTransform() const override;

    /// Where its quad is collected; null for a skin without picture.
    engine::QuadAtlas* getTextureAtlas() const { return m_atlas; }
    void setTextureAtlas(engine::QuadAtlas* atlas) { m_atlas = atlas; }
    /// Adds the quad to the atlas, unless the skin is invisible.
    void updateTransform();

private:
    Bone& m_bone;
    BaseData m_data;
    engine::Affine m_toBone;
    engine::Affine m_toArmature;
    engine::Ref<engine::QuadAtlas> m_atlas;
};
