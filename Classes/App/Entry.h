#pragma once

/// The library's door, called on the GL thread each time a surface of that many pixels has been created.
/// The first call launches the game; later ones rebuild what the lost GL context took with it.
void initRenderer(int width, int height);
