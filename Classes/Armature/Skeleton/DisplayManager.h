#pragma once

#include "Armature/Skeleton/ColliderDetector.h"
#include "Engine/Scene/Node.h"

class Bone;

/// One display slot of a bone.
struct DecorativeDisplay {
    engine::Ref<const DisplayData> data;
    /// A Skin, an Armature or a particle system, as the type of `data` says; null when it could not be made.
    engine::Ref<engine::Node> node;
    ColliderDetector colliders;
};

/// The display slots of one bone, of which at most one is shown.
class DisplayManager {
public:
    static constexpr int kHidden = -1;

    /// It serves only the bone that it is made for.
    explicit DisplayManager(Bone& bone) : m_bone(bone) {}
    DisplayManager(const DisplayManager&) = delete;
    ~DisplayManager();

    Bone& getBone() const { return m_bone; }

    /// Builds all slots anew, and shows none.
    void initDisplayList(const BoneData& data);
    /// Replaces the slot at `index`, or appends one when there is none. The slot keeps a copy of the data.
    void addDisplay(const DisplayData& data, int index);

    /// An index outside the list hides the bone. With `force`, key frames no longer switch the display.
    void changeDisplayWithIndex(int index, bool force);
    void changeDisplayWithName(std::string_view name, bool force);
    /// Shows nothing until another index than the current one is asked for.
    void dropCurrentDisplay() { setCurrentDecorativeDisplay(kHidden); }
    int getCurrentDisplayIndex() const { return m_requestedIndex; }
    bool getForceChangeDisplay() const { return m_forced; }

    DecorativeDisplay* getCurrentDecorativeDisplay() { return m_shown == kHidden ? nullptr : &m_slots[m_shown]; }
    engine::Node* getDisplayRenderNode() const { return m_shown == kHidden ? nullptr : m_slots[m_shown].node.get(); }
    DisplayType getDisplayRenderNodeType() const;
    std::span<const ColliderBody> getColliderBodyList() const;
    /// In the armature's space; empty while nothing is shown.
    engine::Rect getBoundingBox() const;

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    /// Ties the displays to the armature that the bone belongs to now, which may be none.
    void armatureChanged();
    /// Shows the current slot again, for a bone that has just taken this manager over.
    void showCurrentDisplay() { setCurrentDecorativeDisplay(m_requestedIndex); }

private:
    void setCurrentDecorativeDisplay(int index);
    void clear();
    bool hasSlot(int index) const { return index >= 0 && index < std::ssize(m_slots); }

    Bone& m_bone;
    std::vector<DecorativeDisplay> m_slots;
    int m_requestedIndex = kHidden;
    int m_shown = kHidden;
    bool m_forced = false;
    bool m_visible = true;
};
