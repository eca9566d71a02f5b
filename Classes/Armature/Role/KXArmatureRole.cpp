/*
 * Lets a role be used before its skeleton has arrived. The setters store what is asked for and
 * pass it on if a skeleton exists; armatureDataLoaded() later builds the skeleton, applies the
 * stored values, starts the movement and schedules update(). Asking for another file or destroying
 * the role drops the skeleton, so code here has to expect m_armature to be null.
 */
#include "Armature/Role/KXArmatureRole.h"

#include "Armature/KXArmatureDataLoadManager.h"
#include "Armature/Skeleton/Armature.h"
#include "KX/KXMainScene.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {

KXArmatureRole::KXArmatureRole() = default;

KXArmatureRole::~KXArmatureRole()
{
    KXArmatureDataLoadManager::retireHolder(this, m_armatureName);
    dropArmature();
}

bool KXArmatureRole::initWithJsonFile(const char* name)
{
    dropArmature();
    if (!name)
        return false;

    // The name is stored first, since a file that is loaded already is reported from inside the request.
    std::string formerName = std::exchange(m_armatureName, name);
    KXArmatureDataLoadManager& manager = *KXArmatureDataLoadManager::getSingleton();
    if (!manager.addArmatureFileInfoAsync(m_armatureName.c_str(), this, &KXArmatureRole::armatureDataLoaded)) {
        // m_armatureName must keep naming the file that was last requested with success, because
        // the destructor retires the role under that name. The former skeleton is gone even so.
        m_armatureName = std::move(formerName);
        return false;
    }
    manager.noteMapArmature(m_armatureName);
    return true;
}

void KXArmatureRole::dropArmature()
{
    // Others may still hold a reference, so releasing ours need not destroy the skeleton; it is
    // told first that its holder is leaving.
    if (m_armature)
        m_armature->leaveHolder();
    m_armature.reset();
}

void KXArmatureRole::armatureDataLoaded(float progress)
{
    if (progress < 1)
        return;
    // A further report of a finished load replaces the skeleton that an earlier one built.
    dropArmature();
    if (!ArmatureDataManager::sharedArmatureDataManager()->getAnimationData(m_armatureName))
        return;

    const Ref<KXArmatureRole> keepAlive(this); // playing may raise a frame event
    m_armature = makeRef<Armature>(m_armatureName);
    dressArmature();
    m_armature->onEnter();

    ArmatureAnimation& animation = *m_armature->getAnimation();
    // Both callbacks are set before playing starts, so that an event raised from inside play()
    // reaches the role.
    animation.setMovementEventCallFunc(this, &KXArmatureRole::animationEventCallback);
    animation.setFrameEventCallFunc(this, &KXArmatureRole::frameEventCallback);
    if (m_movementName.empty())
        animation.playWithIndex(0);
    else
        animation.play(m_movementName);

    // Applies a stop that was asked for during loading. It has to follow the play call, which
    // would set the skeleton moving again.
    if (m_stopped)
        setStopArmatureFram();
    schedule(&KXArmatureRole::update);
}

void KXArmatureRole::dressArmature()
{
    m_armature->setMirrored(m_armatureMirrored);
    // Rotation takes the place of mirroring, so an unrotated role must not set it, or the
    // mirroring applied just above would be lost.
    if (m_rotation > 0)
        m_armature->setRotation(m_rotation);
    m_armature->setScale(m_scale);
    setArmatureOpacity(m_opacity);
    placeArmature(getPosition());
    m_armature->update(0); // its colliders are asked for before the next frame
}

void KXArmatureRole::playWithName(const char* name)
{
    // Null withdraws the request, and a skeleton that arrives later starts with its first
    // movement. The name also decides which movement ends are reported.
    m_movementName = name ? name : "";
    if (m_armature)
        m_armature->getAnimation()->play(m_movementName);
}

int KXArmatureRole::getCurrentFrameIndex() const
{
    // Without a skeleton, answers with the frame that update() noted last.
    return m_armature ? m_armature->getAnimation()->getCurrentFrameIndex() : static_cast<int>(m_lastFrame);
}

void KXArmatureRole::setStopArmatureFram()
{
    m_stopped = true;
    if (m_armature)
        m_armature->getAnimation()->stop();
    unschedule(&KXArmatureRole::update);
}

void KXArmatureRole::pauseArmatureFram()
{
    m_stopped = false;
    if (m_armature)
        m_armature->getAnimation()->resume();
    schedule(&KXArmatureRole::update);
}

void KXArmatureRole::animationEventCallback(Armature*, MovementEventType type, const char* movementName)
{
    // The end of a movement other than the requested one is ignored. The end of each pass of a
    // loop counts as an end too.
    if (isMovementEnd(type) && m_movementName == movementName)
        reportMovementEnd();
}

void KXArmatureRole::frameEventCallback(Bone*, const char*, int, int)
{
    // The handler may release the role, which has to survive until the call returns.
    const Ref<KXArmatureRole> keepAlive(this);
    m_onFrameEvent(this);
}

void KXArmatureRole::setPosition(const Point& position)
{
    placeArmature(position);
    KXRole::setPosition(position);
    KXSceneElement::setPosition(position); // also while the layer group is empty, which a plain role ignores
}

// Map positions count y downwards and the layer counts it upwards: on a map 600 high, y = 200
// becomes 400. Without a main scene there is no height to convert with, so the skeleton stays
// where it is until startup() places it again.
void KXArmatureRole::placeArmature(const Point& position)
{
    if (m_armature && getMainScene())
        m_armature->setPosition(position.x, getMainScene()->getMapSize().height - position.y);
}

void KXArmatureRole::TransMirror(bool mirrored)
{
    m_armatureMirrored = mirrored;
    if (m_armature)
        m_armature->setMirrored(mirrored);
}

void KXArmatureRole::setRotation(float degrees)
{
    m_rotation = degrees;
    if (m_armature)
        m_armature->setRotation(degrees);
}

void KXArmatureRole::setArmatureRoleScale(float scale)
{
    m_scale = scale;
    if (m_armature)
        m_armature->setScale(scale);
}

void KXArmatureRole::setArmatureOpacity(int opacity)
{
    m_opacity = std::clamp(opacity, 0, 255);
    if (m_armature)
        m_armature->setOpacity(static_cast<std::uint8_t>(m_opacity));
}

Rect KXArmatureRole::boundingBox() const
{
    constexpr Size kPlaceholder{100, 100};
    // At position (300, 200) the placeholder reaches from (250, 150) to (350, 250).
    return m_armature ? m_armature->boundingBox() : Rect(getPosition() - kPlaceholder.center(), kPlaceholder);
}

Bone* KXArmatureRole::getCurCollisionBone(const Rect& rect) const
{
    if (!m_armature)
        return nullptr;
    const auto meets = [&](const ColliderBody& body) { return body.boundsMeet(rect); };
    for (Bone* bone : m_armature->getBoneDic()) {
        if (std::ranges::any_of(bone->getColliderBodyList(), meets))
            return bone;
    }
    return nullptr;
}

Bone* KXArmatureRole::getCurCollisionBone(const Point& point) const
{
    // A point is tested as a rectangle without size.
    return getCurCollisionBone(Rect(point, {}));
}

bool KXArmatureRole::JudgingBoneOf(const KXString& text) const
{
    // The bone's name is looked for inside the text, not the other way round. A bone with an empty
    // name matches any text.
    const auto isNamed = [&](const Bone* bone) { return text.str().find(bone->getName()) != std::string::npos; };
    return m_armature && std::ranges::any_of(m_armature->getBoneDic(), isNamed);
}

void KXArmatureRole::startup()
{
    KXRole::startup();
    placeArmature(getPosition());
    // Leaving a map has cancelled the role's timers.
    if (m_armature && !m_stopped && !isScheduled(&KXArmatureRole::update))
        schedule(&KXArmatureRole::update);
}

void KXArmatureRole::update(float dt)
{
    // The timer removes itself once the skeleton has been dropped.
    if (!m_armature)
        return unschedule(&KXArmatureRole::update);
    // Noted before the skeleton advances, so that getCurrentFrameIndex() still has an answer after
    // it is dropped.
    m_lastFrame = static_cast<unsigned>(getCurrentFrameIndex());
    m_armature->update(dt);
}

void KXArmatureRole::draw()
{
    if (m_armature)
        m_armature->visit();
    KXRole::draw();
}

} // namespace KXEngine
