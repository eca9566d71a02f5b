#pragma once

#include "Armature/Playback/Tween.h"
#include "Armature/Skeleton/DisplayManager.h"

#include <memory>

class Armature;

/// One joint of an armature. As nodes, all bones are children of the armature, which gives them their drawing order
/// and tint; their own tree, which gives them their place, is that of getParentBone().
class Bone final : public engine::Node {
public:
    explicit Bone(std::string name);
    ~Bone() override;
    static Bone* create(std::string name) { return engine::makeAutoreleased<Bone>(std::move(name)); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const BoneData& getBoneData() const { return *m_data; }
    /// Takes name, depth and displays from it.
    void setBoneData(const BoneData& data);

    // Tree

    Armature* getArmature() const { return m_armature; }
    void setArmature(Armature* armature);
    /// Of the armature's data.
    float dataVersion() const { return m_dataVersion; }

    Bone* getParentBone() const { return m_parentBone; }
    /// Takes the child from its former parent.
    void addChildBone(Bone* child);
    /// The child shows nothing and collides with nothing afterwards; with `recursion`, nor do its descendants.
    void removeChildBone(Bone* child, bool recursion);
    void removeFromParent(bool recursion);
    /// Leaves the parent bone and keeps the display.
    void unlinkFromParentBone();

    // Displays

    DisplayManager* getDisplayManager() { return m_displays.get(); }
    /// The manager's displays replace the bone's. One that was made for another bone, or none, is refused.
    void setDisplayManager(std::unique_ptr<DisplayManager> manager);
    void addDisplay(const DisplayData& data, int index) { m_displays->addDisplay(data, index); }
    void changeDisplayWithIndex(int index, bool force) { m_displays->changeDisplayWithIndex(index, force); }
    void changeDisplayWithName(std::string_view name, bool force) { m_displays->changeDisplayWithName(name, force); }
    engine::Node* getDisplayRenderNode() const { return m_displays->getDisplayRenderNode(); }
    DisplayType getDisplayRenderNodeType() const { return m_displays->getDisplayRenderNodeType(); }
    /// The nested armature that is shown, which takes the bone's speed and the movements that its key frames name.
    Armature* getChildArmature() const { return m_childArmature; }
    void setChildArmature(Armature* armature);
    /// Of the current display.
    std::span<const ColliderBody> getColliderBodyList() const { return m_displays->getColliderBodyList(); }

    engine::Blend getBlendFunc() const { return m_blend; }
    void setBlendFunc(engine::Blend blend);
    /// Set by a change of blend, until whoever watches for one clears it.
    bool isBlendDirty() const { return m_blendDirty; }
    void setBlendDirty(bool dirty) { m_blendDirty = dirty; }

    /// A tint or opacity of the bone's own lasts until the armature's changes, which calls these to drop it.
    void updateDisplayedColor();
    void updateDisplayedOpacity();

    // Animation

    Tween* getTween() { return &m_tween; }
    /// The pose that the tween writes. It stays relative to the bind pose.
    FrameData& getTweenData() { return m_tweenData; }
    /// When set, a movement without a track for this bone leaves it as it is instead of hiding it.
    bool getIgnoreMovementBoneData() const { return m_ignoresMovements; }
    void setIgnoreMovementBoneData(bool ignore) { m_ignoresMovements = ignore; }

    /// Each applies its part of the tween data.
    void updateZOrder();
    void updateColor();
    /// Has the next update place the bone and its descendants anew.
    void setTransformDirty() { m_poseDirty = true; }
    bool isTransformDirty() const { return m_poseDirty; }
    /// Places the bone, its display and its descendants.
    void update(float dt);

    /// The pose in the armature's space, as of the last update.
    const BaseData& getWorldInfo() const { return m_worldInfo; }
    const engine::Affine& nodeToArmatureTransform() const { return m_worldTransform; }
    engine::Affine nodeToWorldTransform() const override;

    void setZOrder(int z) override;

private:
    void displayedTintChanged() override { updateColor(); }
    void updateWorldTransform(const Bone* parent);
    void applyParentTransform(const Bone& parent);

    std::string m_name;
    engine::Ref<const BoneData> m_data;
    float m_dataVersion = 0;

    Armature* m_armature = nullptr;
    Bone* m_parentBone = nullptr;
    std::vector<engine::Ref<Bone>> m_childBones;

    FrameData m_tweenData;
    Tween m_tween{*this};
    bool m_ignoresMovements = false;
    bool m_poseDirty = true;
    BaseData m_worldInfo;
    engine::Affine m_worldTransform;

    engine::Blend m_blend;
    bool m_blendDirty = false;
    engine::Ref<Armature> m_childArmature;
    /// Declared last: its end still reaches the child armature.
    std::unique_ptr<DisplayManager> m_displays = std::make_unique<DisplayManager>(*this);
};
