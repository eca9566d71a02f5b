#pragma once

#include "Engine/Core/Geometry.h"

/// The arithmetic of scrolling. Plain numbers are measured along one axis.
namespace scrolling {

/// Whether a move is longer than the limit on either axis.
bool exceeds(engine::Point move, float limit);

/// Truncates, and saturates where an int cannot hold the value.
int wholePart(float value);

/// The lower bound is tested first, so short content, whose maximum is negative, rests against the far edge.
float clampOffset(float offset, float maxOffset);

struct Bar {
    /// From the start of the viewport.
    float position;
    int length;
};

/// The bar shrinks while the content is pulled past an edge.
Bar barFor(float offset, float viewport, float extent);

/// The page nearest to the offset; 0 when pages have no size.
int nearestPage(float offset, float pageSize);

enum class Direction { Backwards, Forwards };

/// Where a released drag comes to rest: a quarter of a page in its direction turns the page.
float snapToPage(float offset, float pageSize, float extent, Direction direction);

} // namespace scrolling
