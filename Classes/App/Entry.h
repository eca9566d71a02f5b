#pragma once

#include "Engine/Core/Geometry.h"

/// The library's door, called on the GL thread each time a surface of that many pixels has been created.
/// The first call launches the game; later ones rebuild what the lost GL context took with it.
void initRenderer(int width, int height);

/// The window, in points, for a surface: 640 to 800 high, and as wide as keeps the surface's shape.
engine::Size designSizeFor(int width, int height);
