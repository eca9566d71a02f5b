#pragma once

#include "App/Support/Global.h"

/// Bounded like Global's own, so that no size from a script overflows the product.
inline int UiScale__gFontSizeMake(int designSize)
{
    return Global::getSingleton()->fontSizeMake(designSize);
}
