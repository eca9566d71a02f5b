/*
 * Offers scripts one object for the platform, the UI scale and bitwise arithmetic.
 */
#pragma once

#include "App/Support/UiScale.h"
#include "Engine/Core/Singleton.h"

enum PlatformType { PlatformTypeWin32 = 0, PlatformTypeAndroid = 1, PlatformTypeIos = 2 };

/// Scale factors and bit operations, for the scripts.
class Global : public engine::Object, public engine::Singleton<Global> {
public:
    int getRuningPlatform() const { return PlatformTypeAndroid; }
    engine::Point scale() const { return uiScale(); }
    int fontSizeMake(int designSize) const;
    float contentScale() const;
    // Works bit by bit: 6 and 3 give 2 here, and 7 in Int2OR().
    int Int2And(int a, int b) const { return a & b; }
    int Int2OR(int a, int b) const { return a | b; }
};
