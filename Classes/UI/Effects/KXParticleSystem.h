#pragma once

#include "Engine/Scene/ParticleSystem.h"
#include "UI/Core/KXNode.h"

namespace KXEngine {

/// A particle emitter among widgets, for trails and auras. It shows nothing but its particles, which stay behind in
/// the parent's space when it moves. An owner that keeps it outside the scene calls updateParticle() and visit().
class KXParticleSystem : public KXNode {
public:
    /// From resource names; null when a file is missing.
    static KXParticleSystem* progressBarWithImage(const char* plist, const char* image);
    bool initBarWithImage(const char* plist, const char* image);

    /// Adds one particle and advances them all.
    void updateParticle(float elapsed);
    engine::ParticleSystem* getParticleSystem() const { return m_system; }

    /// Removes the node after that time, in place of any earlier such order.
    void setTimingDestruction(float seconds);
    /// Called with the tag just before that.
    void luaCallPlaybackend(int handler) { m_onPlaybackEnd.reset(handler); }

    using KXNode::setPosition;
    void setPosition(const engine::Point& position) override;
    /// Both draw in the parent's space.
    void visit() override;
    void draw() override;
    void onEnter() override;
    void onExit() override;

private:
    void onDestructionParticle();

    engine::Ref<engine::ParticleSystem> m_system;
    engine::LuaHandler m_onPlaybackEnd;
};

} // namespace KXEngine
