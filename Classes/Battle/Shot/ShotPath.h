#pragma once

#include "Engine/Core/Geometry.h"

#include <array>
#include <vector>

/// The control points of a cubic Bezier curve.
using ShotCurve = std::array<engine::Point, 4>;

engine::Point bezierPoint(const ShotCurve& curve, float t);

/// The dots of the aiming preview. Unlike the flight, they advance evenly in x; the last is one step short of the end.
std::vector<engine::Point> previewPoints(const ShotCurve& curve, unsigned count);

/// Which way a shot bulges on the map, where y grows downward. A pushed box follows it.
enum class ArcSense { Flat, Sagging, Arching };
ArcSense arcSenseOf(const ShotCurve& curve);

/// How far a shot of `power` (0..1) shoves a box.
engine::Point boxPush(float power, bool towardsLeft, ArcSense arc);

/// The seconds that a scripted straight shot takes.
float straightShotSeconds(float distance);
