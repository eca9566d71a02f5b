#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

class CFighter;

/// Orbs and coins that fly across the window to a gauge.
namespace hud {

/// Where the unit shows while the camera is on it, as far as the map reaches.
engine::Point screenPointOf(const CFighter& unit);
engine::Point spGaugePoint();
/// Along a curve that is drawn by chance.
engine::FiniteTimeAction* flightBetween(engine::Point start, engine::Point end, float seconds);

} // namespace hud
