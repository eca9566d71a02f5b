#pragma once

/// The time of day in milliseconds; it wraps at 32 bits.
int getCurrentTime();
/// The time of day in units of 10 ms, whatever the name says; it wraps at 32 bits.
unsigned currentTimeInMS();
