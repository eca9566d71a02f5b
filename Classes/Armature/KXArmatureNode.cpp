/*
 * Shows an armature inside a widget and copes with its skeleton arriving later. Creation asks the
 * load manager for the file; the armature is built when a batch completes and the data is found.
 * Until then the movement and mirroring asked for are only stored, and they are applied once the
 * armature exists. The armature is held as a member, not added as a child, so the node itself
 * passes entering and drawing on to it. Movement events come back through the node, which may
 * remove itself when one ends.
 */
#include "Armature/KXArmatureNode.h"

#include "Armature/KXArmatureDataLoadManager.h"
#include "Armature/Skeleton/Armature.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr Size kDefaultSize{100, 100};

KXArmatureDataLoadManager& loadManager()
{
    return *KXArmatureDataLoadManager::getSingleton();
}

} // namespace

KXArmatureNode::KXArmatureNode() = default;

KXArmatureNode::~KXArmatureNode()
{
    KXArmatureDataLoadManager::retireHolder(this, m_armatureName);
    if (m_armature)
        m_armature->leaveHolder();
}

KXArmatureNode* KXArmatureNode::createWithJsonFile(const char* name)
{
    return makeWidget<KXArmatureNode>([name](KXArmatureNode& node) { return node.initWithJsonFile(name); });
}

bool KXArmatureNode::initWithJsonFile(const char* name)
{
    if (!KXNode::init())
        return false;
    setAnchorPoint(kCentre);
    setContentSize(kDefaultSize);
    if (!name)
        return false;
    // Stored before the load is requested, since the report may come during that call and looks
    // the armature up by this name.
    m_armatureName = name;
    if (!loadManager().addArmatureFileInfoAsync(name, this, &KXArmatureNode::scarmatureDataLoaded))
        return false;
    loadManager().noteNodeArmature(m_armatureName);
    return true;
}

void KXArmatureNode::scarmatureDataLoaded(float progress)
{
    // The node may hear of several files, and a damaged one is reported too, so the end of a batch
    // does not prove that this skeleton exists. A second report must not build a second armature.
    if (progress < 1 || m_armature ||
        !ArmatureDataManager::sharedArmatureDataManager()->getArmatureData(m_armatureName))
        return;
    const Ref<KXArmatureNode> keepAlive(this); // playing raises the first event
    loadManager().noteMapArmature(m_armatureName);

    m_armature = makeRef<Armature>(m_armatureName);
    m_armature->setMirrored(m_mirrored);
    m_armature->setAnchorPoint(kCentre);
    m_armature->setPosition(getContentSize().center());
    // A node that is already running had its own onEnter before the armature existed, so the
    // armature is told here.
    if (isRunning())
        m_armature->onEnter();

    ArmatureAnimation& animation = *m_armature->getAnimation();
    // Set before playing starts, or the first event would be missed.
    animation.setMovementEventCallFunc(this, &KXArmatureNode::animationEventCallback);
    if (m_movementName.empty())
        animation.playWithIndex(m_movementIndex);
    else
        animation.play(m_movementName);
}

void KXArmatureNode::playWithName(const char* name)
{
    // A null name is stored as an empty one, as std::string cannot be made from null.
    m_movementName = name ? name : "";
    if (m_armature)
        m_armature->getAnimation()->play(m_movementName);
}

void KXArmatureNode::playWithIndex(int index)
{
    m_movementIndex = index;
    if (m_armature)
        m_armature->getAnimation()->playWithIndex(index);
}

void KXArmatureNode::TransMirror(bool mirrored)
{
    m_mirrored = mirrored;
    if (m_armature)
        m_armature->setMirrored(mirrored);
}

void KXArmatureNode::setAutoremoveOnComplete(bool autoremove)
{
    m_autoremove = autoremove;
    if (autoremove)
        loadManager().noteNodeArmature(m_armatureName);
}

void KXArmatureNode::setSelectorOnAnimationEvent(Object* target, MovementEventCallback::Member member)
{
    m_onMovementEvent = {target, member};
}

void KXArmatureNode::animationEventCallback(Armature* armature, MovementEventType type, const char* movementName)
{
    if (m_movementName != movementName)
        return;
    // A listener may drop the last other reference to the node, while the lines below still use
    // its members.
    const Ref<KXArmatureNode> keepAlive(this);
    m_onMovementEvent(armature, type, movementName);
    m_luaOnMovementEvent.call(getTag(), type, movementName);
    // Tested after the listeners have run, as one of them may have taken the node from its parent
    // already.
    if (m_autoremove && isMovementEnd(type) && getParent())
        removeFromParentAndCleanup(true);
}

void KXArmatureNode::setContentSize(const Size& size)
{
    if (m_armature)
        m_armature->setPosition(getContentSize().center());
    KXNode::setContentSize(size);
}

void KXArmatureNode::onEnter()
{
    if (m_armature)
        m_armature->onEnter();
    KXNode::onEnter();
}

void KXArmatureNode::onExit()
{
    if (m_armature)
        m_armature->leaveHolder();
    KXNode::onExit();
}

void KXArmatureNode::draw()
{
    // Drawn before the node's own content, so that whatever the base class draws lies on top.
    if (m_armature)
        m_armature->visit();
    KXNode::draw();
}

} // namespace KXEngine
