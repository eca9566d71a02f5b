/*
 * Shows a character either as one main animation with wings and prestige or, if m_usesGroup is
 * set, as a group of layers. startup() starts the animation and the group's timer, position
 * changes are handed on to the animations, and draw() picks the mode and passes the map size in
 * pixels. The frame rectangle of the main animation is kept on the role, where the title takes its
 * size and place from it.
 */
#include "Armature/Role/KXRole.h"

#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"
#include "KX/KXMainScene.h"
#include "KX/KXTexture2D.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr int kDefaultStep = 6;

void stopAnimation(KXAnimation* animation)
{
    if (animation)
        animation->stop();
}

} // namespace

KXRole::KXRole() : m_titleNode(makeRef<Node>())
{
    setMoveInterval(kDefaultStep);
}

KXRole::~KXRole()
{
    // A node that is still running has to leave the running state before it is cleaned up.
    if (m_titleNode->isRunning())
        m_titleNode->onExit();
    m_titleNode->cleanup();
    for (KXAnimation* animation : {m_animation.get(), m_wings.get(), m_prestige.get()})
        stopAnimation(animation);
    clearAnimationGroup();
}

KXRole* KXRole::roleWithAnimation(KXAnimation* animation)
{
    KXRole* result = role();
    result->setAnimation(animation);
    return result;
}

// The twin gets its own copy of the main animation but shares the title node with the original.
// The animation is assigned directly, not through setAnimation(), so it is neither started nor
// announced until the twin's startup() restarts it.
KXRole* KXRole::copyWithZone(void*)
{
    KXRole* twin = role();
    twin->copyElementFrom(*this);
    twin->m_step = m_step;
    twin->m_destination = m_destination;
    twin->m_equipment = m_equipment;
    twin->m_titleNode = m_titleNode;
    twin->m_animation = m_animation ? m_animation->copy() : nullptr;
    twin->m_layers = m_layers;
    twin->m_usesGroup = m_usesGroup;
    twin->m_color = m_color;
    twin->m_mirrored = m_mirrored;
    return twin;
}

void KXRole::startup()
{
    // A role that is already started keeps its display clock and its timer, so calling this again
    // does not restart the animation.
    if (!isStarted()) {
        resetAnimation();
        updateGroupFrameRect();
        restartDisplayClock();
        setDisplayFps(kDefaultDisplayFps);
        schedule(&KXRole::updateAniGroup);
    }
    KXSceneElement::startup();
}

void KXRole::cleanup()
{
    if (isStarted()) {
        for (const DisplayLayer& layer : m_layers)
            layer.animation->stop();
        stopAnimation(m_animation);
    }
    KXSceneElement::cleanup();
    m_walking = false; // its timer has just been cancelled
    m_onActionDisplayEnd = {};
}

void KXRole::setPosition(const Point& position)
{
    if (m_usesGroup) {
        // A group without layers leaves here, so the new position is not stored either.
        if (m_layers.empty())
            return;
        placeLayers(position);
    }
    for (KXAnimation* accessory : {m_wings.get(), m_prestige.get()}) {
        if (accessory)
            accessory->setPosition(position);
    }
    if (m_animation)
        placeMainAnimation(position);
    KXSceneElement::setPosition(position);
}

Rect KXRole::getSourceFrameRectInPixels() const
{
    // The stored rectangle is in points, and both its origin and size are scaled: at a content
    // scale of 2, a width of 40 becomes 80.
    const float scale = director().contentScale();
    return {m_sourceFrameRect.origin * scale, m_sourceFrameRect.size * scale};
}

void KXRole::setSelectorOnAnimationChange(Object* target, RoleCallback::Member member)
{
    m_onAnimationChange = {target, member};
}

void KXRole::setAnimation(KXAnimation* animation)
{
    m_displayFrame = 0;
    stopAnimation(m_animation);
    m_animation = animation;
    resetAnimation();
    // Called last, so that the listener finds the new animation started and placed. It is called
    // for a null animation too, which leaves the role without a main animation.
    m_onAnimationChange(this);
}

void KXRole::resetAnimation()
{
    if (!m_animation)
        return;
    m_animation->start();
    // Has to come before the title is sized, because it renews the frame rectangle that
    // getFrameRect() returns.
    placeMainAnimation(getPosition());
    m_titleNode->setContentSize(getFrameRect().size);
}

void KXRole::placeMainAnimation(const Point& position)
{
    m_animation->setPosition(position);
    m_sourceFrameRect = m_animation->getFrameRect();
    setFrameRect(m_sourceFrameRect);
}

// The slot is passed by reference, so that one routine serves any accessory. The old animation is
// stopped before the slot lets go of it, and null just empties the slot.
void KXRole::replaceAccessory(Ref<KXAnimation>& slot, KXAnimation* animation)
{
    stopAnimation(slot);
    slot = animation;
    if (animation) {
        animation->start();
        animation->setPosition(getPosition());
    }
}

void KXRole::clearEquipments()
{
    m_equipment.fill(KXTexture2D::emptyTexture());
}

void KXRole::copyEquipmentFromTheRole(const KXRole* other, bool)
{
    if (other)
        m_equipment = other->m_equipment;
}

void KXRole::draw()
{
    // Needs a map for its size. drawEx() has no such condition, and drawTitle() handles a role
    // that is drawn without a map.
    if (getMainScene() && isStarted())
        drawEx(getMainScene()->getMapSize() * director().contentScale());
}

void KXRole::drawEx(const Size& size)
{
    if (m_usesGroup)
        drawGroup(size);
    else
        drawMainAnimation(size);
}

void KXRole::drawMainAnimation(const Size& size)
{
    constexpr float kTitleGapOnMap = 2;
    constexpr float kTitleGapInWidget = 25;

    // The order is the depth: wings at the back, then prestige, with the main animation on top.
    // The colour is set at each draw, so a changed m_color shows without further calls.
    for (KXAnimation* animation : {m_wings.get(), m_prestige.get(), m_animation.get()}) {
        if (animation) {
            animation->setColor(m_color);
            animation->drawEx(size, m_equipment);
        }
    }
    const Size frame = getFrameRect().size;
    // Frames may differ in size, so the title follows the current one.
    if (m_animation)
        m_titleNode->setContentSize(frame);
    // With a frame 80 high and a scale of 1, the title gets 82 on a map and 105 elsewhere.
    drawTitle(frame.height + kTitleGapOnMap * uiScale().y, frame.height + kTitleGapInWidget * uiScale().x);
}

void KXRole::drawTitle(float aboveFeet, float aboveNodeBottom)
{
    const Point& feet = getPosition();
    // Starts half a frame to the left of the feet and turns y upwards. For feet at (300, 200), a
    // frame 60 wide, a map 600 high and 82 above the feet, this gives (270, 482).
    if (const KXMainScene* map = getMainScene())
        m_titleNode->setPosition(feet.x - getFrameRect().size.width / 2, map->getMapSize().height - feet.y + aboveFeet);
    else
        m_titleNode->setPosition(0, aboveNodeBottom);
    m_titleNode->visit();
}

} // namespace KXEngine
