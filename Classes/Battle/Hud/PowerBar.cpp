/*
 * Shows how hard the player pulls for a shot, and marks whose turn it is and where the map was
 * touched. createXuli() puts up the bar and a hidden aim arrow, updateXuli() redraws both for each
 * new power and moves the camera ahead, and colseXuli() takes them away. m_previousPower outlives
 * the bar, which is how the next one can show the strength of the pull before. The turn marker
 * hangs on the player's front node, the touch marker on the map layer.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Data/Hero.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kFillImage = "newimg/img1871.pn";
constexpr const char* kPreviousPowerImage = "newimg/img1872.pn";
constexpr Size kBarInside{498, 19};
constexpr Point kBarInset{2, 2};
/// Before the first pull the fill is a sliver of the image's full height.
constexpr Rect kFirstFill{0, 0, 1, 27};

constexpr int kTouchMarkerAnimation = 206701;

// The part of a bar image from its left end, at the height of the bar's inside.
Rect barPart(float width)
{
    return {0, 0, width, kBarInside.height};
}

void stretchAimArrow(CFighter& player, float fraction)
{
    constexpr float kArrowLength = 221;
    auto* arrow = findAs<KXImage>(player.getBackUINode(), {UnitTag::AimArrow});
    if (!arrow)
        return;
    const bool left = player.getDirection() == Facing::Left;
    // The anchor is at the arrow's tail, so stretching it only moves the tip, away from the unit
    // on whichever side it faces.
    arrow->setAnchorPoint(left ? kRight : kLeft);
    arrow->setFlipX(left);
    // With a skill distance of 663 a full pull gives 663 / 221 - 1 = 2, and half a pull gives 1.
    arrow->setScaleX(fraction * (player.getskillDist() / kArrowLength - 1));
}

/// The harder the pull, the further ahead the player sees.
void leanCamera(const CFighter& player, float power)
{
    if (power <= 25 || !getRunningMainScene())
        return;
    // The lead grows with both reach and pull. With a distance of 750 and a pull of 74 percent it
    // is 10 * 50 = 500, counted in the direction the unit faces.
    const int lead = player.getskillDist() / 75 * static_cast<int>(power * 100 / kFullPull - 24);
    CMapMgr::getSingleton()->centerOn(player.getPosition() + Point(facingSign(player.getDirection()) * lead, 0));
}

} // namespace

void BattleUIMge::createXuli()
{
    CFighter* player = playerUnit();
    // Without shots left there is nothing to pull for, so no bar appears.
    if (!player || Hero::getSingleton()->isOutOfShots())
        return;
    player->removeItemIcon();

    const Size window = windowSize();
    removeChildren(gameRoot(), {RootTag::PowerBar});
    KXNode* bar =
        addImage(gameRoot(), "newimg/img1870.pn",
                 {.at = {window.width / 2, window.height * 0.7f}, .anchor = kBottom, .tag = RootTag::PowerBar});
    // Before the first pull there is no earlier power, and the width is then raised to 1 so that
    // the cut is not empty.
    const float previousWidth = m_previousPower / kFullPull * kBarInside.width;
    cutImage(addImage(bar, kPreviousPowerImage, {.at = kBarInset, .tag = PowerBarTag::PreviousPower}),
             kPreviousPowerImage, barPart(previousWidth > 0 ? previousWidth : 1));
    cutImage(addImage(bar, kFillImage, {.at = kBarInset, .tag = PowerBarTag::Fill}), kFillImage, kFirstFill);
    addImage(bar, "newimg/img1873.pn", {.at = kBarInset, .anchor = kBottom, .tag = PowerBarTag::Cursor});

    // An arrow left from an earlier pull would share the tag, and updateXuli() could stretch the
    // wrong one.
    player->removeBackChildByTag(UnitTag::AimArrow);
    addImage(player->getBackUINode(), "newimg/img1864.pn",
             {.at = {-80, 0}, .anchor = kLeft, .tag = UnitTag::AimArrow, .scale = 2, .visible = false});
}

void BattleUIMge::updateXuli(float power)
{
    CFighter* player = playerUnit();
    if (!player)
        return;
    const float fraction = power / kFullPull;
    // Overwritten on every update, so when the pull ends it holds the last power, ready for the
    // next bar. At half of kFullPull the percentage is 50 and the fill 249 wide.
    m_previousPower = power;
    m_lastPowerPercent = fraction * 100;

    KXNode* bar = findNode(gameRoot(), {RootTag::PowerBar});
    const float width = fraction * kBarInside.width;
    cutImage(findNode(bar, {PowerBarTag::Fill}), kFillImage, barPart(width));
    if (KXNode* cursor = findNode(bar, {PowerBarTag::Cursor}))
        cursor->setPosition(width, kBarInset.y);

    stretchAimArrow(*player, fraction);
    leanCamera(*player, power);
    player->drawBzLineNode(static_cast<int>(m_lastPowerPercent));
}

void BattleUIMge::colseXuli()
{
    // Undoes any zoom from aiming, even if the player's unit has already gone.
    if (ZRMainScene* layer = getRunningMainScene())
        layer->setScale(layer->getMinScale());
    removeChildren(gameRoot(), {RootTag::PowerBar});
    if (CFighter* player = playerUnit())
        player->removeBackChildByTag(UnitTag::AimArrow);
}

// Does nothing while a marker is there, so its endless animation is started only once.
void BattleUIMge::setplayImg()
{
    const CFighter* player = playerUnit();
    if (!player || findNode(player->getUINode(), {UnitTag::TurnMarker}))
        return;
    if (KXNode* marker =
            addImage(player->getUINode(), "img/img1392.png", {.anchor = kBottom, .tag = UnitTag::TurnMarker})) {
        marker->setRotation(-90 * facingSign(player->getDirection()));
        playimgCall();
    }
}

void BattleUIMge::playimgCall()
{
    if (KXNode* marker = findNode(playerNode(), {UnitTag::TurnMarker})) {
        // The first round starts from the same flat shape that the callback restores at the end of
        // each later one. The marker grows to full height in 0.6 seconds and then snaps flat.
        marker->setScaleY(0.1f);
        marker->runAction(act::repeatForever(
            act::sequence({act::scaleTo(0.6f, 1), act::call([](Node* node) { node->setScaleY(0.1f); })})));
    }
}

void BattleUIMge::delplayImg()
{
    removeChildren(playerNode(), {UnitTag::TurnMarker});
}

void BattleUIMge::showTouchPos(const Point& point)
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    // Removing the old marker also ends its timer. Otherwise that timer would run out during the
    // new marker's 0.7 seconds and remove it early, as both have the same tag.
    showTouchPosEnd();
    KXNode* marker = KXNode::node();
    marker->setPosition(point);
    layer->addChild(marker, 0, MapTag::TouchMarker);
    // The marker itself is an empty node at the touched point, and the animation sits 20 above it.
    addFrameAnimation(marker, {.id = kTouchMarkerAnimation, .fps = 15}, {.at = {0, 20}});
    run(marker, {act::delay(0.7f), act::call(this, &BattleUIMge::showTouchPosEnd)});
}

void BattleUIMge::showTouchPosEnd()
{
    if (ZRMainScene* layer = getRunningMainScene())
        layer->removeChildByTag(MapTag::TouchMarker);
}
