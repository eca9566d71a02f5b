#pragma once

#include <cstdint>

/// The one source of game time. Readable from any thread.
namespace engine::gameClock {

constexpr float kFixedStep = 1.0f / 60;

/// Time since an arbitrary start; never 0 and never going back. Not affected by the scheduler's time scale.
std::int64_t microseconds();
std::int64_t milliseconds();
/// Time since 1970, moving with the clock above.
std::int64_t wallMicroseconds();
std::int64_t wallSeconds();

/// Before launch: time will pass only with frames, by exactly kFixedStep each.
void useFixedStep();
/// For the director: the seconds that the frame now starting stands for.
float beginFrame();
/// Forgets the time since the last frame, after a pause.
void skipPause();

/// Seeds lrand48, from which all game chance comes.
void seedRandom(long seed);

} // namespace engine::gameClock
