/*
 * Holds what the kinds of map object share: listing them, placing and drawing them, playing their
 * animations and floating text over the screen. The initialisers call initOnMap first, as
 * positions and cell sizes need the running map layer, and then showSkeleton, whose stored name
 * later animation names are built from. Sort keys are applied again on moves or draws, so a key
 * set from elsewhere may not last.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "App/Support/Audio.h"
#include "Armature/Skeleton/Bone.h"
#include "Battle/Fighter/Actions/CNBActionMoveBy.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/MapUnits.h"
#include "Battle/Objects/BattleOccludedOBJMge.h"
#include "Data/LanguageTextParser.h"
#include "UI/Effects/KXParticleSystem.h"
#include "UI/Widgets/KXLabel.h"
#include "World/ZRMainScene.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kFloatingTextSeconds = 1;

} // namespace

MapobjFighter::MapobjFighter() = default;
MapobjFighter::~MapobjFighter() = default;

bool MapobjFighter::initOnMap(UnitType type)
{
    setMainScene(getRunningMainScene());
    setType(type);
    return getMainScene() != nullptr;
}

// The references keep each object alive while a caller removes it from the layer in its loop.
std::vector<Ref<MapobjFighter>> MapobjFighter::allOnMap(UnitType type)
{
    std::vector<Ref<MapobjFighter>> objects;
    for (CFighter* unit : unitsOnMap(type)) {
        if (auto* object = dynamic_cast<MapobjFighter*>(unit); object && !object->m_consumed)
            objects.emplace_back(object);
    }
    return objects;
}

void MapobjFighter::setPosition(const Point& point)
{
    CFighter::setPosition(point);
    // The particle system counts y from the bottom: on a map 1000 high, an object at y 300 has its
    // particles at 700.
    if (m_particle && getMainScene())
        m_particle->setPosition(point.x, getMainScene()->getMapSize().height - point.y);
    if (m_sortKeyOnMove != 0)
        setSortKey(m_sortKeyOnMove);
}

void MapobjFighter::draw()
{
    if (m_pinnedSortKey > 0)
        setSortKey(m_pinnedSortKey);
    // Visited before the body, so the particles are drawn behind it.
    if (m_particle)
        m_particle->visit();
    CFighter::draw();
}

void MapobjFighter::cleanup()
{
    if (getType() == UnitType::MapObject)
        BattleOccludedOBJMge::getSingleton()->delOccludedOBJInfo(this);
    // The id is zeroed as it is handed over, so a second cleanup does not stop the sound again.
    if (m_loopSoundId != 0)
        stopEffect(std::exchange(m_loopSoundId, 0));
    m_attachedBoxes.clear();
    m_partner.reset();
    CFighter::cleanup();
}

bool MapobjFighter::showSkeleton(const KXString& file, const KXString& animation)
{
    // Kept as the stem for flow_playWithNameaction: "box" with "_02" plays "box_02".
    m_armatureName = file;
    const bool found = initWithJsonFile(file.getData());
    playWithName(animation.getData());
    return found;
}

void MapobjFighter::flow_playWithNameaction(const char* suffix)
{
    playWithName((m_armatureName + suffix).getData());
}

void MapobjFighter::playThen(const KXString& animation, void (MapobjFighter::*atEnd)())
{
    playWithName(animation.getData());
    setSelectorActionOnDisplayEnd(this, atEnd);
}

void MapobjFighter::queueMoveBy(float seconds, const Point& offset)
{
    addAction(CNBActionMoveBy::create(seconds, offset));
}

/// Its nodes are still drawn.
void MapobjFighter::hideBody()
{
    setIsDraw(false);
    setIsDrawNode(true);
}

void MapobjFighter::pinSortKey(int key)
{
    m_pinnedSortKey = key;
    setSortKey(key);
}

void MapobjFighter::floatText(const char* key, float fontSize, FiniteTimeAction* then)
{
    // The label hangs on the running root and not on this object, so it goes on rising if the
    // object leaves the map.
    const Point centre = hud::windowSize().center();
    KXLabel* label = hud::addLabel(hud::runningRoot(), languageText(key), fontSize,
                                   {.at = centre + Point(0, 50), .anchor = hud::kBottom});
    hud::run(label, {act::moveTo(kFloatingTextSeconds, centre + Point(0, 150)), then, act::removeSelf()});
}

void MapobjFighter::announceAndLeave(const char* key)
{
    // The object stays on the map until the text has risen for kFloatingTextSeconds, and only then
    // leaves.
    floatText(key, kFloatingFontSize, act::call(this, &MapobjFighter::endUseMapItemNode));
}
