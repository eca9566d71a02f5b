/*
 * Handles pickups from creation to collection, and the coins and boxes of the profit battle. The
 * ways of collecting share m_consumed, which is set first so that an object counts once at most. A
 * collected object has its body hidden but stays on the layer, because the sparkle and the number
 * are shown on its nodes. Pulling a pickup in queues a move and ends in the same EatupItemObj as a
 * direct touch.
 */
#include "Battle/Objects/MapobjFighter.h"

#include "App/Support/Audio.h"
#include "Battle/BattleRules.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Profit/Profitbattle.h"
#include "KX/KXMainScene.h"
#include "UI/Widgets/KXAnimationNode.h"

using namespace engine;

namespace {

constexpr int kSparkleAnimation = 203401;
constexpr int kShakeAnimation = 203301;
constexpr float kSparkleFps = 18;
constexpr int kSparkleTag = 12000;
// Shared by the shake and the final sparkle, so that CollisionBoxEnd can replace one with the
// other.
constexpr int kBoxHitTag = 16112;

/// The number that floats up from a pickup is only for show.
constexpr int kShownValueRange = 30;

} // namespace

MapobjFighter* MapobjFighter::createItemobj(const __MapGoldObjInfo__& record)
{
    return createWith(&MapobjFighter::initItemObj, record);
}

bool MapobjFighter::initItemObj(const __MapGoldObjInfo__& record)
{
    // The type set here is provisional: EatupItemObj picks its sound by type, so the caller's
    // setType decides which one plays.
    if (record.armatureFile.isEmpty() || !initOnMap(UnitType::MapObject))
        return false;
    m_pickupInfo = record;
    setId(record.instanceId);
    showSkeleton(record.armatureFile, record.animationName);
    setCurScale(kPickupScale);

    const Size cell = getMainScene()->getCellSize();
    // Pickups stand in the middle of their cell, unlike layout objects: cell (2, 3) with cells of
    // 40 by 40 gives (100, 140).
    setPosition(Point(record.cellX * cell.width, record.cellY * cell.height) + cell.center());
    pinSortKey(kPickupSortKey);
    return true;
}

void MapobjFighter::EatupItemObj()
{
    if (m_consumed)
        return;
    m_consumed = true;
    // Stops a pull that is still under way, along with the collecting call queued behind it.
    removeAllActions();
    if (getType() == UnitType::Pickup) {
        playPickupSound();
    } else if (getType() == UnitType::MapObject) {
        playEffectMusic("stella_star_2.mp3");
        BattleMge::getSingleton()->removeCollisionBoneMapobj(this);
    }
    if (!getMainScene())
        return;

    // A profit battle counts a coin as money; elsewhere the pickup goes into the battle's result.
    // Without a map layer neither happens.
    if (Profitbattle::isRunning())
        Profitbattle::getSingleton()->addMoneyNum(1);
    else
        ++BattleMge::getSingleton()->result().pickupsCollected;
    hideBody();
    showSparkle(kSparkleAnimation, kSparkleTag);
    piaoTextNum(randomBelow(kShownValueRange));
}

void MapobjFighter::playPickupSound()
{
    if (!m_pickupInfo.soundName.isEmpty())
        playEffectMusic((m_pickupInfo.soundName + ".mp3").getData());
}

void MapobjFighter::showSparkle(int animationId, int tag)
{
    const hud::Frames frames{.id = animationId, .fps = kSparkleFps, .once = true};
    if (KXAnimationNode* node = hud::addFrameAnimation(getUINode(), frames, {.at = {20, -20}, .tag = tag}))
        node->getAnimation()->setSelectorOnComplete(this, &MapobjFighter::removeGoldObj);
}

void MapobjFighter::removeGoldObj(KXAnimation* sparkle)
{
    hud::showChildren(getUINode(), {sparkle->getTag()}, false);
}

void MapobjFighter::InhalationItemObj(const Point& target, float seconds)
{
    queueMove(seconds, target);
    queueCall(&MapobjFighter::removeInhalationItemObj);
}

void MapobjFighter::removeInhalationItemObj()
{
    // Collecting calls removeAllActions, so it is put off for a moment instead of running inside a
    // call from that same queue.
    scheduleOnce(&MapobjFighter::removeElementObj, 0.01f);
}

void MapobjFighter::getGoldattackobj(int radius)
{
    for (MapobjFighter* pickup : allOnMap(UnitType::Pickup)) {
        // A pickup exactly at the radius is left, and so is one that is hidden.
        if (pickup->getIsDraw() && wholeDistance(getPosition(), pickup->getPosition()) < radius)
            pickup->EatupItemObj();
    }
}

void MapobjFighter::PEatupObj()
{
    if (m_consumed)
        return;
    // Any EatupItemObj that still follows now returns at once, which keeps this pickup out of the
    // count.
    m_consumed = true;
    hideBody();
    setActionCallEnd(this, &MapobjFighter::EatupObjCall);
}

void MapobjFighter::EatupObjCall()
{
    hideBody();
    showSparkle(kSparkleAnimation, kSparkleTag);
}

// The profit battle's coins and boxes

void MapobjFighter::setGlodAutoMove(float delay, float seconds, const Point& target)
{
    // With a delay of 0.2 and a move of 0.8 seconds, the coin appears at 0.2, is hidden again at
    // 1.0 and leaves the layer at 1.5.
    setIsDraw(false);
    queueDelay(delay);
    queueCall(&MapobjFighter::setGlodShow);
    queueMove(seconds, target);
    queueCall(&MapobjFighter::endGlodAutoMove);
    queueDelay(0.5f);
    queueCall(&CFighter::leaveLayer);
}

void MapobjFighter::setGlodShow()
{
    setIsDraw(true);
}

void MapobjFighter::endGlodAutoMove()
{
    // Hidden before it is put at the origin, so the jump is not seen.
    setIsDraw(false);
    setPosition(Point());
}

bool MapobjFighter::CollisionBox(int damage)
{
    if (m_consumed)
        return false;
    // Damage equal to the points left does not break the box: 50 against 50 leaves it standing at
    // 0, and the next hit of 1 or more breaks it. True comes back once only, as a consumed box
    // returns false.
    if (damage > m_boxHp) {
        m_boxHp = 0;
        m_consumed = true;
        hideBody();
        stopAction();
        return true;
    }
    m_boxHp -= damage;
    if (!hud::findNode(getUINode(), {kBoxHitTag}))
        showSparkle(kShakeAnimation, kBoxHitTag);
    playEffectMusic("boxdown.mp3");
    return false;
}

void MapobjFighter::CollisionBoxEnd()
{
    // Clears the shake under this tag before the sparkle takes the tag over.
    removeChildByTag(kBoxHitTag);
    showSparkle(kSparkleAnimation, kBoxHitTag);
    playPickupSound();
}
