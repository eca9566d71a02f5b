/*
 * Builds a skeleton from the store's data and keeps its bones moving. Loading creates the bones,
 * parents first, gives them the first pose of the first movement, and then measures the content
 * box from it. On each update the player advances first, and the bones are updated after it from
 * the roots in m_topBones. m_bones holds references to all bones, while m_topBones has plain
 * pointers to those without a parent, so the two must be changed together.
 */
#include "Armature/Skeleton/Armature.h"

#include "Armature/Data/ArmatureDataManager.h"

#include <algorithm>
#include <optional>

using namespace engine;

Armature::Armature(std::string name, Bone* parentBone) : m_name(std::move(name)), m_parentBone(parentBone)
{
    setCascadesTint(true);
    if (m_name.empty())
        createEmptyData();
    else
        loadData();
}

Armature::~Armature()
{
    // Bones are reference counted and may outlive the armature, so their pointers back to it are
    // cleared.
    for (Bone* bone : m_bones)
        bone->setArmature(nullptr);
}

Armature* Armature::create(std::string name, Bone* parentBone)
{
    return makeAutoreleased<Armature>(std::move(name), parentBone);
}

void Armature::createEmptyData()
{
    m_name = "new_armature";
    const auto skeleton = makeRef<ArmatureData>();
    const auto animation = makeRef<AnimationData>();
    skeleton->name = m_name;
    animation->name = m_name;
    setArmatureData(skeleton);
    m_animation.setAnimationData(animation);

    ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    store.addArmatureData(m_name, skeleton);
    store.addAnimationData(m_name, animation);
}

void Armature::loadData()
{
    const ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    m_animation.setAnimationData(store.getAnimationData(m_name));
    setArmatureData(store.getArmatureData(m_name));
    if (!m_data)
        return;
    for (const BoneData* bone : m_data->bones)
        createBone(*bone, 0);
    // The order matters: the pose has to be set before update(0) works it into the bones, and the
    // box can be measured only after that.
    takeFirstPose();
    update(0);
    updateOffsetPoint();
}

void Armature::createBone(const BoneData& data, std::size_t depth)
{
    // More ancestors than bones means that the file's parents go round in a circle.
    const BoneData* parent = data.parentName.empty() ? nullptr : m_data->getBoneData(data.parentName);
    if (parent && !getBone(parent->name) && depth < m_data->bones.size())
        createBone(*parent, depth + 1);
    // A parent listed after its child was already made by the recursion above, and the loop in
    // loadData() comes to it again. The same test ends a circle of parents.
    if (getBone(data.name))
        return;
    const auto bone = makeRef<Bone>(data.name);
    addBone(bone, data.parentName);
    bone->setBoneData(data);
}

void Armature::takeFirstPose()
{
    const AnimationData* animation = m_animation.getAnimationData();
    if (!animation || animation->movementNames.empty())
        return;
    const MovementData& movement = *animation->getMovement(animation->movementNames.front());
    for (Bone* bone : m_bones) {
        const MovementBoneData* track = movement.getMovementBoneData(bone->getName());
        // A bone without a track, or with an empty one, keeps the state it was created with.
        if (!track || track->frames.empty())
            continue;
        bone->getTweenData().copy(track->getFrameData(0));
        bone->changeDisplayWithIndex(track->getFrameData(0).displayIndex, false);
    }
}

Bone* Armature::getBone(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_bones, [&](const Bone* bone) { return bone->getName() == name; });
    return found == m_bones.end() ? nullptr : found->get();
}

void Armature::addBone(Bone* bone, std::string_view parentName)
{
    // A bone belongs to one armature at a time, and has to be removed from that one before it can
    // join another.
    if (!bone || bone->getArmature())
        return;
    attachBone(bone, parentName);
    m_bones.emplace_back(bone);
    bone->setArmature(this);
    addChild(bone);
}

void Armature::attachBone(Bone* bone, std::string_view parentName)
{
    if (Bone* parent = parentName.empty() ? nullptr : getBone(parentName))
        parent->addChildBone(bone);
    // Taken out first, so that a bone that is attached again is not listed twice and one that has
    // gained a parent is no longer updated as a root. An unknown parent name leaves the bone among
    // the roots.
    std::erase(m_topBones, bone);
    if (!bone->getParentBone())
        m_topBones.push_back(bone);
}

void Armature::removeBone(Bone* bone, bool recursion)
{
    if (!bone || bone->getArmature() != this)
        return;
    bone->setArmature(nullptr);
    bone->removeFromParent(recursion);
    std::erase(m_topBones, bone);
    std::erase_if(m_bones, [bone](const Bone* known) { return known == bone; });
    removeChild(bone);
}

void Armature::changeBoneParent(Bone* bone, std::string_view parentName)
{
    if (!bone || bone->getArmature() != this)
        return;
    bone->unlinkFromParentBone();
    if (!parentName.empty())
        attachBone(bone, parentName);
}

void Armature::onEnter()
{
    Node::onEnter();
    schedule(&Armature::update);
}

void Armature::onExit()
{
    Node::onExit();
    unschedule(&Armature::update);
}

void Armature::leaveHolder()
{
    // The listeners go first, so that nothing during the exit can reach a holder that is letting
    // go.
    m_animation.setMovementEventCallFunc(nullptr, nullptr);
    m_animation.setFrameEventCallFunc(nullptr, nullptr);
    // The holder may never have entered the armature, or may have left it already.
    if (isRunning())
        onExit();
}

void Armature::update(float dt)
{
    const Ref<Armature> keepAlive(this); // a listener may drop us
    // Precedes the bones, so that they are updated with this frame's state and not the last one's.
    m_animation.update(dt);

    const Affine transform = nodeToParentTransform();
    // Stores the new transform and compares it with the former one in one go. The flag holds only
    // while the bones below are updated.
    m_moved = std::exchange(m_updatedTransform, transform) != transform;
    // By index: a nested armature's listener may rearrange the bones.
    for (std::size_t i = 0; i < m_topBones.size(); ++i)
        m_topBones[i]->update(dt);
    m_moved = false;
}

void Armature::displayedTintChanged()
{
    for (Bone* bone : m_bones) {
        if (bone->getTint() != Color::white()) {
            bone->updateDisplayedColor();
            bone->updateDisplayedOpacity();
        }
    }
}

Affine Armature::nodeToParentTransform() const
{
    // The offset is applied first, in the skeleton's own space, and moves its origin away from the
    // corner of the content box. The node's position, scale and rotation follow.
    return Affine::translation(m_offsetPoint).then(Node::nodeToParentTransform());
}

Rect Armature::displayBounds() const
{
    // Starts without a value instead of with an empty rect, so that the point (0, 0) does not get
    // into the union when no display is near it.
    std::optional<Rect> bounds;
    for (Bone* bone : m_bones) {
        const Rect box = bone->getDisplayManager()->getBoundingBox();
        if (!box.isEmpty())
            bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(Rect());
}

Rect Armature::boundingBox() const
{
    return nodeToParentTransform().apply(displayBounds());
}

void Armature::updateOffsetPoint()
{
    const Rect bounds = displayBounds();
    setContentSize(bounds.size);
    m_offsetPoint = -bounds.origin;
    // Puts the anchor on the skeleton's origin. A box from (-20, -5) of size 40 by 100 gives the
    // offset (20, 5) and the anchor (0.5, 0.05). An empty box would mean dividing by zero, so the
    // anchor then stays as it is.
    if (!bounds.isEmpty())
        setAnchorPoint({m_offsetPoint.x / bounds.size.width, m_offsetPoint.y / bounds.size.height});
}
