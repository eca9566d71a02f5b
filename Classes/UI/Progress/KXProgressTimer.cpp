/*
 * Runs a ring down tick by tick, then calls the script and takes the node out of its parent. The
 * ring is not a child, so drawing, enter and exit are forwarded to it. Ticks start at init but
 * count nothing until PlayActions() has made the ring.
 */
#include "UI/Progress/KXProgressTimer.h"

#include "Engine/Graphics/TextureCache.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr int kRingTag = 10000;
constexpr double kStepPerFrame = 0.01;

} // namespace

KXProgressTimer* KXProgressTimer::newProgressTimer()
{
    return makeWidget<KXProgressTimer>();
}

bool KXProgressTimer::init()
{
    schedule(&KXProgressTimer::update);
    return KXNode::init();
}

void KXProgressTimer::PlayActions(const char* imagePath, float, float percentage, float duration)
{
    Texture* texture = m_ring ? nullptr : textureCache().addImage(imagePath);
    if (!texture)
        return;
    m_ring = makeRef<ProgressTimer>(texture);
    m_ring->setPercentage(percentage);
    m_ring->setReverseDirection(true);
    m_ring->setTag(kRingTag);
    // A node already in the scene has had its onEnter(), so the new ring would miss it.
    if (isRunning())
        m_ring->onEnter();

    m_percentagePerDuration = percentage;
    m_duration = duration;
    setContentSize(m_ring->getContentSize());
}

void KXProgressTimer::update()
{
    if (!m_ring)
        return;
    const double elapsed = ++m_frames * kStepPerFrame;
    // With a duration of 2 and a percentage of 100, frame 100 gives 50 and frame 200 gives 0. A
    // duration of 0 or less ends on the first tick.
    const double left = m_duration > 0 ? 100 - elapsed / m_duration * m_percentagePerDuration : 0;
    m_ring->setPercentage(static_cast<float>(left));
    if (left > 0)
        return;

    // The handler may release this node before it is removed below.
    const Ref<KXProgressTimer> keepAlive(this);
    m_onEnd.call(getTag());
    removeFromParentAndCleanup();
}

void KXProgressTimer::draw()
{
    if (m_ring)
        m_ring->draw();
}

void KXProgressTimer::onEnter()
{
    KXNode::onEnter();
    if (m_ring)
        m_ring->onEnter();
}

void KXProgressTimer::onExit()
{
    unschedule(&KXProgressTimer::update);
    if (m_ring)
        m_ring->onExit();
    KXNode::onExit();
}

} // namespace KXEngine
