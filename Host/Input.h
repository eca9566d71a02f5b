#pragma once

namespace host {

/// Hands the window's waiting events to the game: the mouse is a finger, the wheel a pinch, the keyboard the soft
/// keyboard, and minimising the background. False once the window has been closed.
bool pumpInput();

} // namespace host
