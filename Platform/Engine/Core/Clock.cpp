#include "Engine/Core/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>

namespace engine::gameClock {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kStepsPerSecond = 60;
/// Callers keep "never" as time 0 and subtract it from now, so the clock starts well past it.
constexpr std::int64_t kStart = 1000 * kMicrosecondsPerSecond;

template <class Clock> std::int64_t read()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

const std::int64_t steadyAtStart = read<std::chrono::steady_clock>();
const std::int64_t wallAtStart = read<std::chrono::system_clock>();

std::atomic<bool> stepped{false};
std::atomic<std::int64_t> steps{0};
std::int64_t lastFrame = 0;

} // namespace

std::int64_t microseconds()
{
    if (stepped)
        return kStart + steps * kMicrosecondsPerSecond / kStepsPerSecond;
    return kStart + read<std::chrono::steady_clock>() - steadyAtStart;
}

std::int64_t milliseconds()
{
    return microseconds() / 1000;
}

std::int64_t wallMicroseconds()
{
    if (!stepped)
        return read<std::chrono::system_clock>();
    // From a whole second, so that every stepped run sees the seconds change on the same frames.
    return wallAtStart / kMicrosecondsPerSecond * kMicrosecondsPerSecond + microseconds() - kStart;
}

std::int64_t wallSeconds()
{
    return wallMicroseconds() / kMicrosecondsPerSecond;
}

void useFixedStep()
{
    stepped = true;
}

float beginFrame()
{
    if (stepped) {
        ++steps;
        return kFixedStep;
    }
    const std::int64_t now = microseconds();
    const float elapsed = lastFrame != 0 ? static_cast<float>(now - lastFrame) / kMicrosecondsPerSecond : kFixedStep;
    lastFrame = now;
    return elapsed;
}

void skipPause()
{
    lastFrame = 0;
}

void seedRandom(long seed)
{
    srand48(seed);
}

} // namespace engine::gameClock
