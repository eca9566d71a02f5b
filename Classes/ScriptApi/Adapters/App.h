#pragma once

#include "App/Support/GameLog.h"

/// A script's line is logged as it stands: it is never taken for a format.
inline void App__kxLog(const char* text)
{
    kxLog("%s", text ? text : "");
}
