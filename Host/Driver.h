#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Input/Touch.h"

#include <chrono>
#include <functional>

/// Playing the game from code; scripts and tests share it.
namespace host {

/// Holds a loop to the director's frame rate. Shots fly one sample a frame, so the display's own rate will not do.
class FramePacer {
public:
    void waitForNextFrame();

private:
    std::chrono::steady_clock::time_point m_due = std::chrono::steady_clock::now();
};

/// Calls `frame` at the frame rate until `test` holds, for at most that many real seconds.
bool await(const std::function<bool()>& test, double seconds, const std::function<void()>& frame);

/// A finger at a world point, taking the same road as a real one.
void touch(engine::TouchPhase phase, engine::Point at, int finger);

/// Draws the running scene as it stands and reads it back.
engine::Image screenshot();

long residentKiB();

} // namespace host
