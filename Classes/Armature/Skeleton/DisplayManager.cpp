/*
 * Manages the display slots of a bone and decides which one is shown. The index asked for and the
 * index shown are kept apart: the latter falls back to hidden when the slot is missing or has no
 * node, while the former remembers the request. Switching passes through
 * setCurrentDecorativeDisplay, which also sets the bone's child armature and the active state of
 * the colliders.
 */
#include "Armature/Skeleton/DisplayManager.h"

#include "Armature/Skeleton/Armature.h"
#include "Armature/Skeleton/DisplayFactory.h"
#include "Engine/Scene/ParticleSystem.h"

#include <algorithm>

using namespace engine;

DisplayManager::~DisplayManager()
{
    clear();
}

void DisplayManager::clear()
{
    for (DecorativeDisplay& slot : m_slots)
        DisplayFactory::linkDisplay(slot, nullptr);
    m_bone.setChildArmature(nullptr);
    m_slots.clear();
    m_requestedIndex = kHidden;
    m_shown = kHidden;
}

void DisplayManager::initDisplayList(const BoneData& data)
{
    clear();
    for (const DisplayData* display : data.displays)
        m_slots.push_back(DisplayFactory::createDisplay(m_bone, *display));
}

void DisplayManager::addDisplay(const DisplayData& data, int index)
{
    // Built before the old slot is touched, so `data` may belong to the very slot that is
    // replaced.
    DecorativeDisplay display = DisplayFactory::addDisplay(m_bone, data);
    if (hasSlot(index)) {
        DisplayFactory::linkDisplay(m_slots[index], nullptr);
        m_slots[index] = std::move(display);
    } else {
        m_slots.push_back(std::move(display));
    }
    // A request can precede its slot: with two slots and index 2 asked for, the bone stays hidden
    // until a third is added under that index.
    if (index == m_requestedIndex)
        setCurrentDecorativeDisplay(index);
}

void DisplayManager::armatureChanged()
{
    for (DecorativeDisplay& slot : m_slots)
        DisplayFactory::linkDisplay(slot, &m_bone);
}

void DisplayManager::changeDisplayWithIndex(int index, bool force)
{
    m_forced = force;
    // Asking for the same index again changes only the force flag, so running particles are not
    // restarted.
    if (std::exchange(m_requestedIndex, index) != index)
        setCurrentDecorativeDisplay(index);
}

void DisplayManager::changeDisplayWithName(std::string_view name, bool force)
{
    const auto found = std::ranges::find_if(m_slots, [&](const auto& slot) { return slot.data->name == name; });
    if (found != m_slots.end())
        changeDisplayWithIndex(static_cast<int>(found - m_slots.begin()), force);
}

void DisplayManager::setCurrentDecorativeDisplay(int index)
{
    // Must happen while m_shown still names the former slot.
    if (DecorativeDisplay* former = getCurrentDecorativeDisplay())
        former->colliders.setActive(false);
    m_shown = hasSlot(index) && m_slots[index].node ? index : kHidden;
    DecorativeDisplay* display = getCurrentDecorativeDisplay();
    const bool isNested = getDisplayRenderNodeType() == DisplayType::Armature;
    m_bone.setChildArmature(isNested ? static_cast<Armature*>(getDisplayRenderNode()) : nullptr);
    if (!display)
        return;

    display->colliders.setActive(true);
    display->node->setVisible(m_visible);
    if (display->data->type == DisplayType::Particles)
        static_cast<ParticleSystem&>(*display->node).reset();
    // Tint and place reach only the shown display, so a slot that was hidden has to catch up on
    // both.
    m_bone.updateColor();
    m_bone.setTransformDirty();
}

DisplayType DisplayManager::getDisplayRenderNodeType() const
{
    return m_shown == kHidden ? DisplayType::None : m_slots[m_shown].data->type;
}

std::span<const ColliderBody> DisplayManager::getColliderBodyList() const
{
    return m_shown == kHidden ? std::span<const ColliderBody>() : m_slots[m_shown].colliders.getColliderBodyList();
}

Rect DisplayManager::getBoundingBox() const
{
    const Node* node = getDisplayRenderNode();
    return node ? node->boundingBox() : Rect();
}

void DisplayManager::setVisible(bool visible)
{
    m_visible = visible;
    if (Node* node = getDisplayRenderNode())
        node->setVisible(visible);
}
