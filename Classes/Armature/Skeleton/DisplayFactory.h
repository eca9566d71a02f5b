#pragma once

#include "Armature/Skeleton/DisplayManager.h"

/// What differs between the kinds of display.
namespace DisplayFactory {

/// The slot shares the data.
DecorativeDisplay createDisplay(Bone& bone, const DisplayData& data);
/// The slot takes a fresh copy of the data, of the same kind, so that the caller may go on changing its own.
DecorativeDisplay addDisplay(Bone& bone, const DisplayData& data);

/// Points the display's node at its bone and the bone's armature, or, with null, cuts it loose from both.
void linkDisplay(DecorativeDisplay& display, Bone* bone);

/// Advances what the bone shows. `moved` says that the bone or its armature stands elsewhere than before.
void updateDisplay(Bone& bone, float dt, bool moved);

} // namespace DisplayFactory
