/*
 * Converts rectangles between points and pixels by scaling origin and size alike with the
 * director's content scale, which is read anew for each conversion.
 */
#pragma once

#include "Engine/Scene/Director.h"
#include "KX/KXEngine.h"

namespace KXEngine {

inline float pixelsPerPoint()
{
    return engine::director().contentScale();
}

inline engine::Rect toPixels(const engine::Rect& points)
{
    return {points.origin * pixelsPerPoint(), points.size * pixelsPerPoint()};
}

inline engine::Rect toPoints(const engine::Rect& pixels)
{
    return {pixels.origin / pixelsPerPoint(), pixels.size / pixelsPerPoint()};
}

} // namespace KXEngine
