/*
 * Sends waves of gold and boxes past the player and settles what the torpedo or the finger hits. A
 * repeating timer starts each gold wave ahead of the player, raises m_waves and, a moment later,
 * brings the row of boxes whose group has that number. Each point of a shot's path goes through
 * setCollisionPosition for light hits, and skillEnd follows with the wide, full blast and frees
 * the player to fire again. Hits change the counters and the list of broken boxes that are
 * reported at the end.
 */
#include "Battle/Profit/Profitbattle.h"

#include "App/Support/Audio.h"
#include "Battle/BattleRules.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/ScriptedBattle.h"
#include "World/ZRMainScene.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace engine;

namespace {

constexpr float kWaveInterval = 5;
constexpr int kMostWaves = 99;
/// These drift a little faster.
constexpr int kEarlyWaves = 5;
constexpr int kLayoutsPerKind = 3;
// The kind picks a block of ids: kind 2 starts at 2000 and, with three layouts, draws from 2000 to
// 2002.
constexpr unsigned kLayoutIdsPerKind = 1000;
constexpr float kBoxesAfterGold = 0.8f;

constexpr int kGoldRadius = 50;
constexpr int kPassingBoxRadius = 100;
constexpr int kBlastBoxRadius = 160;

struct BoxLane {
    float offsetX;
    float delay;
    float seconds;
};
constexpr BoxLane kBoxLanes[] = {{-370, 0.3f, 7}, {-220, 0.2f, 6.5f}, {0, 0.01f, 7}, {220, 0.2f, 6.5f}, {370, 0.3f, 7}};
constexpr float kBoxStartY = 64;

/// By box type, from 1.
constexpr const char* kBoxAnimations[] = {"object_0078_02", "object_0078_01", "object_0078_06"};

__MapGoldObjInfo__ boxRecord(int type)
{
    __MapGoldObjInfo__ record;
    record.instanceId = 100;
    record.value1 = 1;
    record.pickRadius = 60;
    record.soundName = "boxdown";
    record.armatureFile = "object_0078";
    // Types count from 1 and the array from 0, so type 1 takes the first name. A type outside 1 to
    // 3 keeps the record's default name instead of reading past the array.
    if (type >= 1 && type <= std::ssize(kBoxAnimations))
        record.animationName = kBoxAnimations[type - 1];
    record.cellX = record.cellY = 10;
    return record;
}

/// About as much of the map's width as the window shows.
int viewWidth(const ZRMainScene& layer)
{
    // At scale 1 this is the window's width; zoomed out to 0.8, a window 1000 wide gives 1200.
    return static_cast<int>((2 - layer.getScale()) * hud::windowSize().width);
}

} // namespace

// Waves

void Profitbattle::StartMoveGlod()
{
    schedule(&Profitbattle::glodautoMove, kWaveInterval);
    // The timer first fires after a full interval, so the first wave is started by hand.
    glodautoMove();
}

void Profitbattle::glodautoMove()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    // Without the player there is nothing to steer the waves by, so the timer stops and the map is
    // emptied.
    if (!player()) {
        unschedule(&Profitbattle::glodautoMove);
        return layer->removeAllElements();
    }

    if (m_waves < kMostWaves) {
        const int width = viewWidth(*layer);
        const Point origin(m_playerPosition.x, 0);
        // The two points are shifts for a whole layout. With a width of 1000 and the player at x
        // 500, it travels from a shift of 1500 to one of 100, and so passes the player.
        createGoldObj(origin + Point(width, 0), origin - Point(width / 2 - 100, 0), m_waves < kEarlyWaves ? 4 : 5);
    }
    // Counted up even after the gold has run out, and before the boxes are due, so the first wave
    // already has number 1 when addBoxObj looks for its group.
    ++m_waves;
    scheduleOnce(&Profitbattle::BoxautoMove, kBoxesAfterGold);
}

/// Shifts one of the kind's layouts from `start` to `end`.
void Profitbattle::createGoldObj(Point start, Point end, float seconds) const
{
    // The multiplication is unsigned because the kind comes from the server: an outsized value
    // wraps instead of overflowing a signed int.
    const auto firstLayout = static_cast<int>(static_cast<unsigned>(m_terms.kind) * kLayoutIdsPerKind);
    __MapItemTemplate__ layout;
    BattleMge::getMapItemTemplate(firstLayout + randomBelow(kLayoutsPerKind), layout);

    for (const __MapGoldObjInfo__& record : layout.pickups) {
        MapobjFighter* gold = MapobjFighter::createItemobj(record);
        if (!gold)
            continue;
        // The position from the layout has to be read before it is overwritten, as both ends of
        // the path are measured from it.
        const Point home = gold->getPosition();
        gold->setType(UnitType::Pickup);
        gold->setPosition(home + start);
        gold->setGlodAutoMove(0.01f, seconds, home + end);
        getRunningMainScene()->addElement(gold);
    }
}

void Profitbattle::BoxautoMove()
{
    if (const ZRMainScene* layer = getRunningMainScene())
        addBoxObj({m_playerPosition.x + static_cast<float>(viewWidth(*layer) / 2 + 100), 0});
}

void Profitbattle::addBoxObj(Point origin)
{
    // Takes the first row whose group matches the current wave; a wave without a row brings no
    // boxes.
    const auto due = std::ranges::find(m_terms.boxes, m_waves, &__boxData__::groupId);
    if (due == m_terms.boxes.end())
        return;
    // Copied, because erasing the entry invalidates the iterator while its values are still needed
    // below.
    const __boxData__ group = *due;
    m_terms.boxes.erase(due);

    ZRMainScene* layer = getRunningMainScene();
    // A count of 8 is cut to the five lanes and -1 becomes 0, so the span never reaches beyond the
    // array. Lanes fill in the array's order.
    const auto count = std::clamp<std::ptrdiff_t>(group.count, 0, std::ssize(kBoxLanes));
    for (const BoxLane& lane : std::span(kBoxLanes).first(static_cast<std::size_t>(count))) {
        MapobjFighter* box = MapobjFighter::createItemobj(boxRecord(group.type));
        if (!box)
            continue;
        box->setType(UnitType::ProfitBox);
        box->setBoxHp(group.hp);
        box->setBoxType(group.type);
        box->setBoxId(group.boxId);
        box->setBoxRoundnum(group.groupId);

        // The end is built from the position the box was created with, so it comes before
        // setPosition. The start then borrows its x, which makes the path vertical.
        const Point end = box->getPosition() + Point(origin.x + lane.offsetX, layer->getMapSize().height);
        box->setPosition(Point(end.x, kBoxStartY));
        box->setGlodAutoMove(lane.delay, lane.seconds, end);
        layer->addElement(box);
    }
}

// Hits

void Profitbattle::setCollisionPosition(const Point& point)
{
    getGoldattackobj(point);
    getBoxToustAttackobj(point);
}

void Profitbattle::skillEnd(Point point)
{
    createBomobj(point, scripted::kExplosionAnimation);
    getBomGoldattackobj(point);
    BomBoxToustAttackobj(point);
    // From here clickToPoint accepts a new shot. The counters are redrawn below because hits made
    // along the way changed only the numbers.
    m_shotInFlight = false;
    UpGlodDataNode();
    UpBoxDataNode();
    m_torpedoLaunched = false;
    playEffectMusic("boom_01.mp3");
}

void Profitbattle::collectGold(Point point, bool all)
{
    for (MapobjFighter* gold : MapobjFighter::allOnMap(UnitType::Pickup)) {
        // A distance of exactly 50 still counts as a hit.
        if (wholeDistance(point, gold->getPosition()) > kGoldRadius)
            continue;
        gold->PEatupObj();
        // This gold does not fly to the bar, so the shown and the collected amounts rise together.
        ++m_goldShown;
        addMoneyNum(1);
        // A passing point takes one piece at most, while an explosion goes on to every piece in
        // reach.
        if (!all)
            return;
    }
}

void Profitbattle::getBoxToustAttackobj(Point point)
{
    // The division drops the remainder: a damage of 100 deals 33 at each point passed.
    hitBox(point, kPassingBoxRadius, m_terms.boxDamage / 3);
}

void Profitbattle::BomBoxToustAttackobj(Point point)
{
    hitBox(point, kBlastBoxRadius, m_terms.boxDamage);
}

/// Only the first box in reach.
void Profitbattle::hitBox(Point point, int radius, int damage)
{
    // The first in the list's order, not the nearest. The search ends there even if the box
    // survives the hit.
    for (MapobjFighter* box : MapobjFighter::allOnMap(UnitType::ProfitBox)) {
        if (wholeDistance(point, box->getPosition()) > radius)
            continue;
        if (box->CollisionBox(damage)) {
            ++m_boxesBroken;
            setBoxSendData({box->getBoxId(), box->getBoxRoundnum(), 1});
        }
        return;
    }
}

void Profitbattle::setBoxSendData(__sendboxData__ broken)
{
    // Keeps one record for each pair of box id and round. A third box of the same pair finds a
    // count of 2, takes 3, and replaces the old record at the end of the list.
    const auto earlier = std::ranges::find_if(m_brokenBoxes, [&](const __sendboxData__& record) {
        return record.boxId == broken.boxId && record.round == broken.round;
    });
    if (earlier != m_brokenBoxes.end()) {
        broken.count = earlier->count + 1;
        m_brokenBoxes.erase(earlier);
    }
    m_brokenBoxes.push_back(broken);
}

void Profitbattle::createBomobj(Point point, int animation)
{
    ZRMainScene* layer = getRunningMainScene();
    MapobjFighter* burst = layer ? MapobjFighter::createplistFighter(animation, animation, {}, 0, 24) : nullptr;
    if (!burst)
        return;
    burst->setPosition(point);
    burst->setPlistScale(scripted::kExplosionScale);
    layer->addElement(burst);
}
