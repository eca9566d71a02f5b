/*
 * Places a bone's sprite in the armature's space and hands its quad to the atlas.
 */
#include "Armature/Skeleton/Skin.h"

using namespace engine;

void Skin::setSkinData(const BaseData& data)
{
    m_data = data;
    setScaleX(data.scaleX);
    setScaleY(data.scaleY);
    setRotationX(toDegrees(data.skewX));
    setRotationY(-toDegrees(data.skewY));
    setPosition(data.x, data.y);
    // Qualified, because the override returns m_toArmature and not the place just set.
    m_toBone = Sprite::nodeToParentTransform();
}

void Skin::updateArmatureTransform(const Affine& boneToArmature)
{
    m_toArmature = m_toBone.then(boneToArmature);
}

void Skin::updateTransform()
{
    if (!m_atlas || !isVisible())
        return;
    Quad placed = quad();
    placed.transform(m_toArmature);
    m_atlas->add(placed);
}
