#pragma once

#include "Engine/Core/Geometry.h"

// Angles are degrees, anticlockwise from the x axis, unless said otherwise.

/// The direction from `from` to `to`, above 0 and at most 360. Coordinates are truncated to whole numbers first.
float getAngle(const engine::Point& from, const engine::Point& to);
/// The point at `distance` from `origin` in that direction.
engine::Point getAnglePoint(int degrees, int distance, const engine::Point& origin = {});
/// The point at `distance` from `origin` on the way to `target`.
engine::Point getAnglePoint2(const engine::Point& target, int distance, const engine::Point& origin);
/// The direction of (x2, y2) seen from (x1, y1), in radians above 0 and at most 2 pi; 0 for equal points.
float GetRadian(float x1, float y1, float x2, float y2);
/// Whether `point` lies in the endless fan that opens by `degrees` around the direction from `apex` to `axis`.
bool IsInFan(const engine::Point& axis, const engine::Point& apex, int unused, int degrees, const engine::Point& point);
/// Always (0, 0).
engine::Point getPosOnTwoPosline(const engine::Point& a, const engine::Point& b, int distance);
