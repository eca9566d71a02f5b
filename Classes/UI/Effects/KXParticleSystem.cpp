/*
 * Drives a particle emitter by hand from inside a widget. The emitter is held in m_system and not
 * added as a child, so position, scale, rotation, enter, exit and drawing have to be passed on to
 * it. updateParticle(), scheduled at init, copies the node's transform over before it spawns and
 * advances particles.
 */
#include "UI/Effects/KXParticleSystem.h"

#include "App/Support/ResourceNodes.h"

using namespace engine;

namespace KXEngine {

KXParticleSystem* KXParticleSystem::progressBarWithImage(const char* plist, const char* image)
{
    return makeWidget<KXParticleSystem>([&](KXParticleSystem& node) { return node.initBarWithImage(plist, image); });
}

bool KXParticleSystem::initBarWithImage(const char* plist, const char* image)
{
    if (!plist || !image || !KXNode::init())
        return false;
    m_system = createParticleMeteor(plist, image);
    schedule(&KXParticleSystem::updateParticle);
    return m_system != nullptr;
}

void KXParticleSystem::updateParticle(float elapsed)
{
    m_system->setPosition(getPosition());
    if (m_system->getScale() != getScale())
        m_system->setScale(getScale());
    if (m_system->getRotation() != getRotation())
        m_system->setRotation(getRotation());
    m_system->addParticle();
    m_system->update(elapsed);
}

void KXParticleSystem::setTimingDestruction(float seconds)
{
    scheduleOnce(&KXParticleSystem::onDestructionParticle, seconds);
}

void KXParticleSystem::onDestructionParticle()
{
    // The script handler may drop the last other reference to this node, which the removal below
    // still needs.
    const Ref<KXParticleSystem> keepAlive(this);
    m_onPlaybackEnd.call(getTag());
    removeFromParentAndCleanup();
}

void KXParticleSystem::setPosition(const Point& position)
{
    KXNode::setPosition(position);
    if (m_system)
        m_system->setPosition(position);
}

void KXParticleSystem::visit()
{
    // KXNode::visit() is not called, so children added to this node are not drawn.
    if (isVisible())
        draw();
}

void KXParticleSystem::draw()
{
    m_system->visit();
}

void KXParticleSystem::onEnter()
{
    KXNode::onEnter();
    m_system->onEnter();
}

void KXParticleSystem::onExit()
{
    // Only init schedules the tick, so from here on the emitter advances by direct
    // updateParticle() calls alone.
    unschedule(&KXParticleSystem::updateParticle);
    m_system->onExit();
    KXNode::onExit();
}

} // namespace KXEngine
