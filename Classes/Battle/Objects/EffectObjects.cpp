/*
 * Makes the map's passing effects: ink, charge effects, particle bursts and frame animations. Each
 * create method has its init method choose a look and, except for ink, arrange the ending by a
 * timer or by the end of the animation. Ink stays until colseMoshui is called. Most endings go
 * through colseGasgathering, which clears the attached nodes before the object leaves its layer.
 */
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
    return createWith(&MapobjFighter::initMoshuiFighter, name, turns);
}

bool MapobjFighter::initMoshuiFighter(const KXString& name, int turns)
{
    if (!initOnMap(UnitType::Effect))
        return false;
    m_inkTurns = turns;
    // Ink has three movements: _01 plays on arrival, settleInk moves on to _02 when that ends, and
    // colseMoshui plays _03 before it leaves.
    showSkeleton(name, name + "_01");
    setSelectorActionOnDisplayEnd(this, &MapobjFighter::settleInk);
    return true;
}

void MapobjFighter::settleInk()
{
    flow_playWithNameaction("_02");
}

void MapobjFighter::colseMoshui()
{
    playThen(m_armatureName + "_03", &MapobjFighter::colseGasgathering);
    // A fallback: the ink goes after this time even if the end of _03 is not reported.
    scheduleOnce(&MapobjFighter::colseGasgathering, kLongestEffectSeconds);
}

// Charge effects

MapobjFighter* MapobjFighter::createGasgathering(const KXString& name, float seconds, bool timed)
{
    return createWith(&MapobjFighter::initGasgathering, name, seconds, timed);
}

bool MapobjFighter::initGasgathering(const KXString& name, float seconds, bool timed)
{
    if (!initOnMap(UnitType::Effect))
        return false;
    const bool found = showSkeleton(name, name + "_01");
    // A missing skeleton would never report a display end, so it falls back on the timer. When the
    // skeleton is found and timed is false, seconds is not used.
    if (timed || !found)
        scheduleOnce(&MapobjFighter::colseGasgathering, seconds);
    else
        setSelectorActionOnDisplayEnd(this, &MapobjFighter::colseGasgathering);
    return true;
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
    return createWith(&MapobjFighter::initParticleSystemObj, plist, image, seconds);
}

bool MapobjFighter::initParticleSystemObj(const char* plist, const char* image, float seconds)
{
    if (!initOnMap(UnitType::Effect))
        return false;
    if (plist && image) {
        // Names come without folder or extension: "5003" and "1000" become ani/plist/5003.plist
        // and ani/img/1000.png. If either is null there is no particle system, but the object
        // still lives out its time.
        m_particle = KXParticleSystem::progressBarWithImage(("ani/plist/" + std::string(plist) + ".plist").c_str(),
                                                            ("ani/img/" + std::string(image) + ".png").c_str());
    }
    if (m_particle)
        m_particle->setAnchorPoint(hud::kCentre);
    m_particleSecondsLeft = seconds;
    schedule(&MapobjFighter::updateParticle);
    return true;
}

void MapobjFighter::updateParticle(float elapsed)
{
    // Tested before subtracting, so the object leaves on the update after its time runs out. With
    // 0.7 seconds and updates of 0.25, three updates bring it to -0.05 and the fourth removes it.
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
    return createWith(&MapobjFighter::initplistFighter, id, subId, offset, seconds, fps);
}

bool MapobjFighter::initplistFighter(int id, int subId, Point offset, float seconds, float fps)
{
    // A duration of 0 or less means play once and leave on completion; the timer below is then
    // just the upper limit.
    const bool once = seconds <= 0;
    KXAnimationNode* node =
        hud::addFrameAnimation(getUINode(), {id, subId, fps, once}, {.at = offset, .tag = kBurstTag});
    // Nothing has been scheduled yet at this point, so a missing animation can simply fail the
    // creation.
    if (!node)
        return false;
    if (once)
        node->getAnimation()->setSelectorOnComplete(this, &MapobjFighter::colseGasgathering);
    scheduleOnce(&MapobjFighter::colseGasgathering, once ? kLongestEffectSeconds : seconds);
    // initOnMap is not called here, so the scene and the type are set by hand.
    setMainScene(getRunningMainScene());
    setType(UnitType::Effect);
    hideBody();
    return true;
}

void MapobjFighter::setPlistScale(float scale)
{
    if (KXNode* node = hud::findNode(getUINode(), {kBurstTag}))
        node->setScale(scale);
}

void MapobjFighter::removeplistObj()
{
    // Clears the flash from the running scene's root, not from this object's own nodes.
    hud::removeChildren(hud::runningRoot(), {FighterTag::ItemFlash});
}
