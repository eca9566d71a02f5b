/*
 * Keeps the role's group of layered animations and the clock that they share. Adding a layer
 * starts it, places the whole group again and tells the change listener. updateAniGroup() advances
 * the clock and calls the display listeners, and drawGroup() then forces the resulting frame, the
 * mirroring and the colour on every layer, so that they stay in step. The order of m_layers is the
 * drawing order, and its first layer sets the frame count.
 */
#include "Armature/Role/KXRole.h"

#include "KX/KXAnimationFactory.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {

void KXRole::setDisplayUseAnimationGroup(bool on)
{
    m_usesGroup = on;
    restartDisplayClock();
}

void KXRole::setAnimationForDisplay(int layer, unsigned group, unsigned index, EnumFrameAnchor anchor, Point offset)
{
    removeAnimationWithLayerId(layer);
    KXAnimation* animation = KXAnimationFactory::getSingleton()->generateAnimationFormPlist(group, index, anchor);
    if (!animation)
        return;
    m_layers.push_back({layer, group, index, animation});
    animation->start();

    // There is one offset slot. A layer with an offset takes it over, and its present owner may
    // reset it: after layer 3 came with (5, 0), adding layer 3 again without an offset clears it,
    // while adding layer 4 without one leaves it alone.
    if (layer == m_offsetLayer || offset != Point()) {
        m_offsetLayer = layer;
        m_layerOffset = offset;
    }
    placeLayers(getPosition());
    // Must follow placeLayers(), which brings the frame rect up to date.
    m_titleNode->setContentSize(getFrameRect().size);
    m_onAnimationChange(this);
}

KXAnimation* KXRole::getAnimationWithLayerId(int layer) const
{
    const auto found = std::ranges::find(m_layers, layer, &DisplayLayer::id);
    return found == m_layers.end() ? nullptr : found->animation.get();
}

void KXRole::removeAnimationWithLayerId(int layer)
{
    const auto found = std::ranges::find(m_layers, layer, &DisplayLayer::id);
    if (found == m_layers.end())
        return;
    found->animation->stop();
    m_layers.erase(found);
}

void KXRole::clearAnimationGroup()
{
    for (const DisplayLayer& layer : m_layers)
        layer.animation->stop();
    m_layers.clear();
}

void KXRole::setCurFrameIndex(unsigned frame)
{
    for (const DisplayLayer& layer : m_layers)
        layer.animation->setCurFrameIndex(frame);
}

void KXRole::setCurAniGroupPos(const AniGroupPos& entry)
{
    // A replaced entry loses its place and goes to the back of the queue.
    std::erase_if(m_groupPositions, [&](const AniGroupPos& queued) { return queued.key == entry.key; });
    m_groupPositions.push_back(entry);
}

void KXRole::placeLayers(const Point& position)
{
    for (const DisplayLayer& layer : m_layers)
        layer.animation->setPosition(layer.id == m_offsetLayer ? position + m_layerOffset : position);
    updateGroupFrameRect();
}

void KXRole::updateGroupFrameRect()
{
    // Without layers the last rects stay as they were.
    if (m_layers.empty())
        return;
    m_sourceFrameRect = m_layers.front().animation->getFrameRect();
    Rect bounds = m_sourceFrameRect;
    for (const DisplayLayer& layer : m_layers)
        bounds = bounds.united(layer.animation->getFrameRect());
    setFrameRect(bounds);
}

unsigned KXRole::getFramesCount() const
{
    return m_usesGroup && !m_layers.empty() ? m_layers.front().animation->getFramesCount() : 0;
}

bool KXRole::isDisplayCycleOver() const
{
    // With 12 frames at 24 a second this holds from 0.5 seconds on, and until the clock is
    // restarted, since the elapsed time is not wrapped. With no frames it holds at once.
    return m_displayElapsed * m_displayFps >= static_cast<float>(getFramesCount());
}

void KXRole::updateAniGroup(float dt)
{
    if (!m_usesGroup || m_layers.empty())
        return;
    m_onDisplayBegin(this);
    m_displayElapsed += dt;
    // The maximum keeps a negative time out of the unsigned cast. At 0.75 seconds and 24 frames a
    // second this is 18; the frame shown, wrapped below for 12 frames, is 6.
    m_lastFrame = static_cast<unsigned>(std::max(m_displayElapsed * m_displayFps, 0.0f));
    m_displayFrame = m_lastFrame;
    if (isDisplayCycleOver())
        m_onDisplayEnd(this);
    // The listeners may have taken the layers away.
    if (const unsigned count = getFramesCount())
        m_displayFrame %= count;
}

void KXRole::setSelectorOnDisplayBegin(Object* target, RoleCallback::Member member)
{
    m_onDisplayBegin = {target, member};
}

void KXRole::setSelectorOnDisplayEnd(Object* target, RoleCallback::Member member)
{
    m_onDisplayEnd = {target, member};
}

void KXRole::setSelectorActionOnDisplayEnd(Object* target, RoleCallback::Member member)
{
    m_onActionDisplayEnd = {target, member};
}

void KXRole::reportMovementEnd()
{
    // Forgotten before the call, so that a listener can wait for the next movement.
    const Ref<KXRole> keepAlive(this);
    // The reference held above keeps the role alive for the second call if the first listener
    // releases it.
    std::exchange(m_onDisplayEnd, {})(this);
    std::exchange(m_onActionDisplayEnd, {})(this);
}

void KXRole::drawGroup(const Size& size)
{
    if (m_layers.empty())
        return;
    const Size frame = getFrameRect().size;
    // Zero means that no height has been taken yet.
    if (m_titleHeight == 0)
        m_titleHeight = static_cast<int>(frame.height);
    m_titleNode->setContentSize(frame);
    drawTitle(m_titleHeight, frame.height);

    for (const DisplayLayer& layer : m_layers) {
        layer.animation->setTransMirror(m_mirrored);
        layer.animation->setCurFrameIndex(m_displayFrame);
        layer.animation->setColor(m_color);
        layer.animation->drawEx(size);
    }
}

} // namespace KXEngine
