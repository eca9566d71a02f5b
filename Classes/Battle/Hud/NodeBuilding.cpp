/*
 * Finds the roots that battle overlays hang on and adds skeletons and frame animations to them.
 * Both builders return null, with nothing attached, when the parent or the asset is missing, and
 * set up the playback before the node joins its parent.
 */
#include "Battle/Hud/NodeBuilding.h"

#include "Armature/KXArmatureNode.h"
#include "KX/KXAnimationFactory.h"
#include "UI/Core/KXBaseScene.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "World/CMapMgr.h"

using namespace engine;

namespace hud {

namespace {

Place centred(Place place)
{
    // Fills in the centre only where the caller left the anchor open.
    place.anchor = place.anchor.value_or(kCentre);
    return place;
}

} // namespace

KXNode* gameRoot()
{
    return CMapMgr::getSingleton()->getUIRoot();
}

KXNode* runningRoot()
{
    const KXBaseScene* scene = KXBaseScene::getRunningScene();
    return scene ? scene->getUINode() : nullptr;
}

KXArmatureNode* addSkeleton(KXNode* parent, const std::string& name, const std::string& movement, const Place& place)
{
    KXArmatureNode* skeleton = parent ? KXArmatureNode::createWithJsonFile(name.c_str()) : nullptr;
    if (!skeleton)
        return nullptr;
    // An empty name means no movement was asked for, so the first one plays.
    if (movement.empty())
        skeleton->playWithIndex(0);
    else
        skeleton->playWithName(movement.c_str());
    return attach(parent, skeleton, centred(place));
}

KXAnimationNode* addFrameAnimation(KXNode* parent, const Frames& frames, const Place& place)
{
    // An id alone is enough for animations whose two numbers are the same.
    const int subId = frames.subId != 0 ? frames.subId : frames.id;
    KXAnimation* animation = KXAnimationFactory::getSingleton()->generateAnimationFormPlist(frames.id, subId);
    if (!parent || !animation)
        return nullptr;
    animation->setFps(frames.fps);
    animation->setTag(place.tag);
    // Without this the loop count stays as the factory set it.
    if (frames.once)
        animation->setLoopCount(1);
    return attach(parent, KXAnimationNode::nodeWithAnimation(animation), centred(place));
}

} // namespace hud
