#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

// How this build names itself to servers and scripts.

constexpr int kClientInnerVersion = 1321;

inline KXString getAppName()
{
    return {};
}
inline int getAppType()
{
    return 3;
}
