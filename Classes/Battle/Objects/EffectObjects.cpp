#include "Battle/Objects/MapobjFighter.h"

#include "App/Support/Audio.h"
#include "Battle/Hud/NodeBuilding.h"
#include "UI/Effects/KXParticleSystem.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "World/ZRMainScene.h"

#include <string>

using namespace engine;

namespace {

constexpr int kBurstTag = 10000;

} // namespace

// Ink

MapobjFighter* MapobjFighter::createMoshui(const KXString& name, int turns)
{
    MapobjFighter* ink = createOnMap(UnitType::Effect);
    if (!ink)
        return nullptr;
    ink->m_inkTurns = turns;
    ink->showSkeleton(name, name + "_01");
    ink->setSelectorActionOnDisplayEnd(ink, &MapobjFighter::settleInk);
    return ink;
}

void MapobjFighter::settleInk()
{
    playSuffix("_02");
}

void MapobjFighter::colseMoshui()
{
    playThen(m_armatureName + "_03", &MapobjFighter::colseGasgathering);
    scheduleOnce(&MapobjFighter::colseGasgathering, kLongestEffectSeconds);
}

// Charge effects

MapobjFighter* MapobjFighter::createGasgathering(const KXString& name, float seconds, bool timed)
{
    MapobjFighter* effect = createOnMap(UnitType::Effect);
    if (!effect)
        return nullptr;
    const bool found = effect->showSkeleton(name, name + "_01");
    if (timed || !found)
        effect->scheduleOnce(&MapobjFighter::colseGasgathering, seconds);
    else
        effect->setSelectorActionOnDisplayEnd(effect, &MapobjFighter::colseGasgathering);
    return effect;
}

void MapobjFighter::setEffectMusic(const KXString& sound)
{
    if (!sound.isEmpty())
        m_loopSoundId = playEffectMusic(sound.getData(), true);
}

void MapobjFighter::colseGasgathering()
{
    getUINode()->removeAllChildrenWithCleanup();
    leaveLayer();
}

// Particle bursts

MapobjFighter* MapobjFighter::createParticleSystemobj(const char* plist, const char* image, float seconds)
{
    MapobjFighter* burst = createOnMap(UnitType::Effect);
    if (!burst)
        return nullptr;
    if (plist && image) {
        burst->m_particle = KXParticleSystem::progressBarWithImage(
            ("ani/plist/" + std::string(plist) + ".plist").c_str(), ("ani/img/" + std::string(image) + ".png").c_str());
    }
    if (burst->m_particle)
        burst->m_particle->setAnchorPoint(hud::kCentre);
    burst->m_particleSecondsLeft = seconds;
    burst->schedule(&MapobjFighter::updateParticle);
    return burst;
}

void MapobjFighter::updateParticle(float elapsed)
{
    if (m_particleSecondsLeft <= 0)
        return leaveLayer();
    m_particleSecondsLeft -= elapsed;
    if (m_particle)
        m_particle->updateParticle(elapsed);
}

void MapobjFighter::setParticleSystemobj(float scale)
{
    if (m_particle)
        m_particle->setScale(scale);
}

// Frame-animation bursts

MapobjFighter* MapobjFighter::createplistFighter(int id, int subId, Point offset, float seconds, float fps)
{
    auto* burst = makeAutoreleased<MapobjFighter>();
    const bool once = seconds <= 0;
    KXAnimationNode* node =
        hud::addFrameAnimation(burst->getUINode(), {id, subId, fps, once}, {.at = offset, .tag = kBurstTag});
    if (!node)
        return nullptr;
    if (once)
        node->getAnimation()->setSelectorOnComplete(burst, &MapobjFighter::colseGasgathering);
    burst->scheduleOnce(&MapobjFighter::colseGasgathering, once ? kLongestEffectSeconds : seconds);
    burst->setMainScene(getRunningMainScene());
    burst->setType(UnitType::Effect);
    burst->hideBody();
    return burst;
}

void MapobjFighter::setPlistScale(float scale)
{
    if (KXNode* node = hud::findNode(getUINode(), {kBurstTag}))
        node->setScale(scale);
}
