/*
 * Places the bones of an armature and keeps their tree consistent. On update a bone merges its
 * tweened pose with its bind pose and its parent's pose, derives its matrix, advances its display
 * and then updates its child bones. The dirty flag carries movement down the tree, and is cleared
 * once the descendants have read it. Parents hold references to their children, while the links
 * back are plain pointers.
 */
#include "Armature/Skeleton/Bone.h"

#include "Armature/Skeleton/Armature.h"
#include "Armature/Skeleton/DisplayFactory.h"
#include "Armature/Skeleton/TransformHelp.h"

using namespace engine;

Bone::Bone(std::string name) : m_name(std::move(name)), m_data(makeRef<BoneData>())
{
    m_tweenData.displayIndex = DisplayManager::kHidden;
}

Bone::~Bone()
{
    // A child that someone else still holds would otherwise point back to a dead parent.
    for (Bone* child : m_childBones)
        child->m_parentBone = nullptr;
}

void Bone::setBoneData(const BoneData& data)
{
    // Comes first, since building the displays below may read the bind pose from it.
    m_data = &data;
    m_name = data.name;
    setZOrder(data.zOrder);
    m_displays->initDisplayList(data);
    setTransformDirty();
}

void Bone::setArmature(Armature* armature)
{
    m_armature = armature;
    if (armature && armature->getArmatureData())
        m_dataVersion = armature->getArmatureData()->dataVersion;
    m_displays->armatureChanged();
}

void Bone::setDisplayManager(std::unique_ptr<DisplayManager> manager)
{
    if (!manager || &manager->getBone() != this)
        return;
    m_displays = std::move(manager); // the former manager cuts its displays loose as it goes
    m_displays->armatureChanged();
    m_displays->showCurrentDisplay();
}

void Bone::addChildBone(Bone* child)
{
    if (!child || child->m_parentBone == this)
        return;
    for (const Bone* ancestor = this; ancestor; ancestor = ancestor->m_parentBone) {
        if (ancestor == child)
            return;
    }
    // The new reference is taken before the former parent gives up its own, which may be the last
    // one.
    m_childBones.emplace_back(child);
    child->unlinkFromParentBone();
    child->m_parentBone = this;
    child->setTransformDirty();
}

void Bone::unlinkFromParentBone()
{
    setTransformDirty();
    if (Bone* parent = std::exchange(m_parentBone, nullptr))
        std::erase_if(parent->m_childBones, [this](const Bone* child) { return child == this; });
}

void Bone::removeChildBone(Bone* child, bool recursion)
{
    if (!child || child->m_parentBone != this)
        return;
    // The loop ends because each call takes the last entry off the list, which it does only if
    // that child names this one as its parent.
    while (recursion && !child->m_childBones.empty())
        child->removeChildBone(child->m_childBones.back(), true);
    child->m_displays->dropCurrentDisplay();
    // May release the last reference to the child, so nothing touches it afterwards.
    child->unlinkFromParentBone();
}

void Bone::removeFromParent(bool recursion)
{
    if (m_parentBone)
        m_parentBone->removeChildBone(this, recursion);
}

void Bone::setChildArmature(Armature* armature)
{
    m_childArmature = armature;
}

void Bone::setBlendFunc(Blend blend)
{
    if (std::exchange(m_blend, blend) != blend)
        setBlendDirty(true);
}

void Bone::updateDisplayedColor()
{
    setTint(Color::white());
}

void Bone::updateDisplayedOpacity()
{
    setOpacity(Color::white().a);
}

void Bone::setZOrder(int z)
{
    if (z != getZOrder())
        Node::setZOrder(z);
}

void Bone::updateZOrder()
{
    setZOrder(m_tweenData.zOrder + (m_dataVersion >= DataVersion::kRelativeFrames ? m_data->zOrder : 0));
}

void Bone::updateColor()
{
    if (Node* node = getDisplayRenderNode()) {
        // The armature's tint reaches the display through its parent link.
        const Color color = m_tweenData.getColor() * getTint();
        node->setTint(color);
        node->setOpacity(color.a);
    }
}

void Bone::update(float dt)
{
    const Bone* carrier = m_armature ? m_armature->getParentBone() : nullptr;
    // A root bone of a nested armature follows the bone that carries the armature.
    const Bone* parent = m_parentBone ? m_parentBone : carrier;
    // A parent stays dirty until its descendants have followed it.
    m_poseDirty = m_poseDirty || (parent && parent->isTransformDirty());
    if (m_poseDirty) {
        updateWorldTransform(parent);
        if (carrier)
            m_worldTransform = m_worldTransform.then(m_armature->nodeToParentTransform());
    }

    // Collision polygons stand in the space of the armature's parent, so they must follow when
    // only the armature has moved.
    DisplayFactory::updateDisplay(*this, dt, m_poseDirty || (m_armature && m_armature->getArmatureTransformDirty()));
    // By index: a nested armature's listener may rearrange the bones.
    for (std::size_t i = 0; i < m_childBones.size(); ++i)
        m_childBones[i]->update(dt);
    m_poseDirty = false;
}

void Bone::updateWorldTransform(const Bone* parent)
{
    BaseData& pose = m_worldInfo;
    pose = m_tweenData;
    if (m_dataVersion >= DataVersion::kRelativeFrames) {
        TransformHelp::nodeConcat(pose, *m_data);
        // The sum counts the neutral scale of 1 twice: a tweened 1.5 on a bind scale of 1 gives
        // 2.5, and 1.5 after this.
        pose.scaleX -= 1;
        pose.scaleY -= 1;
    }
    pose.x += getPositionX();
    pose.y += getPositionY();
    pose.scaleX *= getScaleX();
    pose.scaleY *= getScaleY();
    pose.skewX += toRadians(getRotationX());
    pose.skewY -= toRadians(getRotationY());

    if (parent)
        applyParentTransform(*parent);
    m_worldTransform = TransformHelp::nodeToMatrix(pose);
}

void Bone::applyParentTransform(const Bone& parent)
{
    const Affine& axes = parent.m_worldTransform;
    const BaseData& outer = parent.m_worldInfo;
    // Kept apart because x is overwritten before y is computed. With a parent at (5, 5) whose axes
    // are a = 0, b = 1, c = -1 and d = 0, a local (10, 0) lands on (5, 15).
    const Point local(m_worldInfo.x, m_worldInfo.y);
    m_worldInfo.x = local.x * axes.a + local.y * axes.c + outer.x;
    m_worldInfo.y = local.x * axes.b + local.y * axes.d + outer.y;
    m_worldInfo.scaleX *= outer.scaleX;
    m_worldInfo.scaleY *= outer.scaleY;
    m_worldInfo.skewX += outer.skewX;
    m_worldInfo.skewY += outer.skewY;
}

Affine Bone::nodeToWorldTransform() const
{
    return m_armature ? m_worldTransform.then(m_armature->nodeToWorldTransform()) : m_worldTransform;
}
