#pragma once

#include "Armature/Playback/ArmatureAnimation.h"
#include "Armature/Skeleton/Bone.h"
#include "Engine/Graphics/QuadAtlas.h"

/// A skeleton built from the store's data of one name, with the player that moves it.
///
/// It needs no parent: its holder may call onEnter(), visit() and onExit() by hand. While entered it updates itself
/// every frame. Its position is that of the skeleton's origin until it is given an anchor, which then refers to the
/// box around its first pose.
class Armature final : public engine::Node {
public:
    /// `parentBone` is the bone of another armature that shows this one. A name that is not in the store gives an
    /// armature without bones; an empty one files empty data under "new_armature".
    explicit Armature(std::string name, Bone* parentBone = nullptr);
    ~Armature() override;
    static Armature* create(std::string name, Bone* parentBone = nullptr);

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Null when the store had none.
    const ArmatureData* getArmatureData() const { return m_data; }
    /// The bones that exist stay as they are.
    void setArmatureData(const ArmatureData* data) { m_data = data; }
    ArmatureAnimation* getAnimation() { return &m_animation; }

    /// For its holder's use; it is not the version of the data.
    float getVersion() const { return m_version; }
    void setVersion(float version) { m_version = version; }

    Bone* getParentBone() const { return m_parentBone; }
    void setParentBone(Bone* bone) { m_parentBone = bone; }

    // Bones

    Bone* getBone(std::string_view name) const;
    /// In the order of adding, parents before their children.
    const std::vector<engine::Ref<Bone>>& getBoneDic() const { return m_bones; }
    /// A bone whose parent is unknown becomes a root. One that has an armature already is ignored.
    void addBone(Bone* bone, std::string_view parentName = {});
    void removeBone(Bone* bone, bool recursion);
    /// An empty name only takes the bone from its parent.
    void changeBoneParent(Bone* bone, std::string_view parentName);

    // Frame

    void onEnter() override;
    void onExit() override;
    /// Exits, and forgets those who listen to its events.
    void leaveHolder();
    void update(float dt);
    /// During an update: whether the armature has been placed anew since the one before.
    bool getArmatureTransformDirty() const { return m_moved; }

    // Geometry

    /// About its anchor, by half a turn round the y axis.
    void setMirrored(bool mirrored) { setRotationY(mirrored ? 180 : 0); }
    engine::Affine nodeToParentTransform() const override;
    /// Around the displays that are shown, in the parent's space.
    engine::Rect boundingBox() const override;
    /// Takes the content size from the current pose, and anchors the armature at its origin.
    void updateOffsetPoint();

    // Drawing

    /// Every skin is drawn with its bone's blend. Those that follow one another with the armature's blend and the same
    /// sheet are handed to the renderer together.
    engine::Blend getBlendFunc() const { return m_blend; }
    void setBlendFunc(engine::Blend blend) { m_blend = blend; }

    void visit() override;
    void draw() override;
    /// A nested armature shares the atlases of the one that shows it.
    engine::QuadAtlas* getTexureAtlasWithTexture(engine::Texture* texture);

private:
    class SkinBatch;

    void displayedTintChanged() override;
    void loadData();
    void createEmptyData();
    void createBone(const BoneData& data, std::size_t depth);
    void takeFirstPose();
    void attachBone(Bone* bone, std::string_view parentName);
    engine::Rect displayBounds() const;
    void drawChildren(SkinBatch& batch);

    std::string m_name;
    engine::Ref<const ArmatureData> m_data;
    float m_version = 0;
    Bone* m_parentBone = nullptr;
    std::vector<engine::Ref<Bone>> m_bones;
    std::vector<Bone*> m_topBones;
    ArmatureAnimation m_animation{*this};

    /// From the corner of the content box to the skeleton's origin.
    engine::Point m_offsetPoint;
    engine::Affine m_updatedTransform;
    bool m_moved = false;

    engine::Blend m_blend;
    std::vector<engine::Ref<engine::QuadAtlas>> m_atlases;
};
