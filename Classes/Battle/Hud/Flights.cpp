/*
 * Works out screen points for effects that fly across the battle, and a curved path between two
 * points whose bend varies by chance.
 */
#include "Battle/Hud/Flights.h"

#include "Battle/BattleRules.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/NodeBuilding.h"
#include "KX/KXMainScene.h"

#include <algorithm>

using namespace engine;

namespace hud {

namespace {

float onScreen(float at, float mapLength, float windowLength)
{
    // The view follows the unit until the map's edge stops it. With a map of 2000 and a window of
    // 1000, 300 stays 300, 1000 gives 500 and 1800 gives 800.
    const float half = windowLength / 2;
    return at < half ? at : half + std::max(0.0f, at - (mapLength - half));
}

float either(float first, float second)
{
    return randomBelow(2) == 0 ? first : second;
}

} // namespace

Point screenPointOf(const CFighter& unit)
{
    const Size map = unit.getMainScene()->getMapSize();
    const Size window = windowSize();
    return {onScreen(unit.getPosition().x, map.width, window.width),
            onScreen(unit.getPosition().y, map.height, window.height)};
}

Point spGaugePoint()
{
    return {64, windowSize().height - 120};
}

FiniteTimeAction* flightBetween(Point start, Point end, float seconds)
{
    // The control points are offsets from the start, as bezierBy is relative, which is why the end
    // is passed as end - start.
    const float bulge = start.y / either(2, 3);
    const Point firstControl{-start.x / either(3, 5), bulge * either(1, -1)};
    return act::bezierBy(seconds, firstControl, {-start.x / 2, start.y / 2 - 50}, end - start);
}

} // namespace hud
