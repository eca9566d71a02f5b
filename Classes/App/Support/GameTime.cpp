/*
 * Scales the clock's microseconds down first and narrows them to 32 bits last.
 */
#include "App/Support/GameTime.h"

#include "Engine/Core/Clock.h"

int getCurrentTime()
{
    return static_cast<int>(engine::gameClock::wallMicroseconds() / 1000);
}

unsigned currentTimeInMS()
{
    return static_cast<unsigned>(engine::gameClock::wallMicroseconds() / 10000);
}
