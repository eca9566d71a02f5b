/*
 * Builds the node behind a display slot, ties it to its bone and armature, and moves it along as
 * the bone is updated. The type in the display's data decides which node is made, and later code
 * casts the node by that same type, so the two must agree. Creation ends with linking, which must
 * be repeated when the bone changes armature, because a skin's atlas is found through the
 * armature. A slot whose node could not be made keeps its data and is passed over.
 */
#include "Armature/Skeleton/DisplayFactory.h"

#include "Armature/Data/ArmatureDataManager.h"
#include "Armature/Skeleton/Armature.h"
#include "Armature/Skeleton/Skin.h"
#include "Armature/Skeleton/TransformHelp.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ParticleSystem.h"

using namespace engine;

namespace {

/// The store's record of the image gives the skin its pivot and its collision polygons.
void initSpriteDisplay(DecorativeDisplay& display, const std::string& textureName)
{
    if (const auto texture = ArmatureDataManager::sharedArmatureDataManager()->getTextureData(textureName)) {
        display.node->setAnchorPoint(texture->pivot);
        display.colliders.addContourDataList(texture->contours);
    }
}

/// A record of another kind under the sprite's code gives the skin no place of its own within the bone.
const BaseData& skinOf(const DisplayData& data)
{
    static const BaseData kNoOffset;
    const auto* sprite = dynamic_cast<const SpriteDisplayData*>(&data);
    return sprite ? sprite->skin : kNoOffset;
}

void createSpriteDisplay(const Bone& bone, DecorativeDisplay& display)
{
    const std::string textureName = DisplayData::changeDisplayToTexture(display.data->name);
    const auto skin = makeRef<Skin>();
    if (!textureName.empty()) {
        const SpriteFrame* frame = spriteFrameCache().find(textureName + ".png");
        // The slot stays without a node, which the manager treats as hidden.
        if (!frame)
            return log("skin == NULL textureName:%s", textureName.c_str());
        skin->setFrame(*frame);
    }
    display.node = skin;
    // Sets the anchor, which must stand before setSkinData records the skin's transform.
    initSpriteDisplay(display, textureName);

    const BaseData& bindPose = bone.getBoneData();
    // Below kRelativeFrames, Bone::updateWorldTransform leaves the bind pose out, so the skin
    // carries it as its place within the bone.
    const bool hasOwnPlace = !bone.getArmature() || bone.dataVersion() >= DataVersion::kRelativeFrames;
    skin->setSkinData(hasOwnPlace ? skinOf(*display.data) : bindPose);
    skin->updateArmatureTransform(bone.nodeToArmatureTransform());
}

/// Showing an armature within itself would never end.
bool isWithinArmature(const Bone* bone, const std::string& armatureName)
{
    // Climbs from armature to carrying bone: if A shows B, a bone of B asking for A is refused at
    // the second step.
    for (; bone && bone->getArmature(); bone = bone->getArmature()->getParentBone()) {
        if (bone->getArmature()->getName() == armatureName)
            return true;
    }
    return false;
}

void updateParticles(ParticleSystem& particles, const Bone& bone, float dt)
{
    const BaseData place = TransformHelp::matrixToNode(bone.nodeToArmatureTransform());
    particles.setPosition(place.x, place.y);
    particles.setScaleX(place.scaleX);
    particles.setScaleY(place.scaleY);
    particles.update(dt);
}

/// Contours are drawn around the pivot, while a node's own space starts at its corner.
void updateColliders(DecorativeDisplay& display, const Armature& armature)
{
    const Node& node = *display.node;
    // For a node of 100 by 40 with its anchor in the middle, the shift is (50, 20), so that a
    // contour vertex at (0, 0) lands on the picture's centre.
    const Affine pivotToArmature = Affine::translation(node.getAnchorInPoints()).then(node.nodeToParentTransform());
    display.colliders.updateTransform(pivotToArmature.then(armature.nodeToParentTransform()));
}

} // namespace

DecorativeDisplay DisplayFactory::createDisplay(Bone& bone, const DisplayData& data)
{
    DecorativeDisplay display;
    display.data = &data;
    if (data.type == DisplayType::Sprite)
        createSpriteDisplay(bone, display);
    else if (data.type == DisplayType::Armature && !isWithinArmature(&bone, data.name))
        display.node = makeRef<Armature>(data.name, &bone);
    else if (data.type == DisplayType::Particles)
        display.node = ParticleSystem::fromFile(data.name);
    linkDisplay(display, &bone);
    return display;
}

DecorativeDisplay DisplayFactory::addDisplay(Bone& bone, const DisplayData& data)
{
    Ref<DisplayData> copy;
    // The copy needs the same dynamic type, because skinOf tells a sprite's record by its class
    // and not by its type field.
    if (dynamic_cast<const SpriteDisplayData*>(&data))
        copy = makeRef<SpriteDisplayData>();
    else if (dynamic_cast<const ArmatureDisplayData*>(&data))
        copy = makeRef<ArmatureDisplayData>();
    else if (dynamic_cast<const ParticleDisplayData*>(&data))
        copy = makeRef<ParticleDisplayData>();
    else
        copy = makeRef<DisplayData>();
    copy->copy(data);
    // The slot takes its own reference to the copy, which therefore outlives this function.
    return createDisplay(bone, *copy);
}

void DisplayFactory::linkDisplay(DecorativeDisplay& display, Bone* bone)
{
    if (!display.node)
        return;
    Armature* armature = bone ? bone->getArmature() : nullptr;
    display.node->setParentLink(armature);
    if (display.data->type == DisplayType::Armature) {
        static_cast<Armature&>(*display.node).setParentBone(bone);
    } else if (display.data->type == DisplayType::Sprite) {
        auto& skin = static_cast<Skin&>(*display.node);
        skin.setTextureAtlas(armature && skin.texture() ? armature->getTexureAtlasWithTexture(skin.texture())
                                                        : nullptr);
    }
}

void DisplayFactory::updateDisplay(Bone& bone, float dt, bool moved)
{
    DecorativeDisplay* display = bone.getDisplayManager()->getCurrentDecorativeDisplay();
    if (!display || !display->node)
        return;
    if (display->data->type == DisplayType::Armature) {
        static_cast<Armature&>(*display->node).update(dt);
    } else if (display->data->type == DisplayType::Particles) {
        updateParticles(static_cast<ParticleSystem&>(*display->node), bone, dt);
    } else if (moved) {
        // Other kinds have no node, so this can only be a skin. It needs no work while nothing
        // moves, whereas nested armatures and particles run on with time.
        static_cast<Skin&>(*display->node).updateArmatureTransform(bone.nodeToArmatureTransform());
        if (bone.getArmature() && !display->colliders.getColliderBodyList().empty())
            updateColliders(*display, *bone.getArmature());
    }
}
