#pragma once

#include "Armature/Lookface/Direction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

#include <vector>

/// Names one layer of a role's layered display.
class LayerAnimation : public engine::Object {
public:
    explicit LayerAnimation(int layerId = 0, int groupId = 0, int animationId = 0)
        : m_layerId(layerId), m_groupId(groupId), m_animationId(animationId)
    {
    }

    int getLayerId() const { return m_layerId; }
    void setLayerId(int id) { m_layerId = id; }
    int getGroupId() const { return m_groupId; }
    void setGroupId(int id) { m_groupId = id; }
    int getAnimationId() const { return m_animationId; }
    void setAnimationId(int id) { m_animationId = id; }
    int getArmatureID() const { return m_armatureId; }
    void setArmatureID(int id) { m_armatureId = id; }
    const KXString& getArmature_action() const { return m_armatureAction; }
    void setArmature_action(const KXString& action) { m_armatureAction = action; }

private:
    int m_layerId;
    int m_groupId;
    int m_animationId;
    int m_armatureId = 0;
    KXString m_armatureAction;
};

using LayerAnimations = std::vector<engine::Ref<LayerAnimation>>;

/// Builds the layer lists that battle units play.
class NBAnimation : public engine::Singleton<NBAnimation> {
public:
    /// One layer, or none for a group of 0 or less. An effect looks the same in every direction and action.
    static LayerAnimations getEffect(int /*direction*/, dirAction /*action*/, int group, int animation, int layer)
    {
        if (group <= 0)
            return {};
        return {engine::makeRef<LayerAnimation>(layer, group, animation)};
    }
};
