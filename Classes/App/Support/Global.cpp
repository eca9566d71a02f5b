/*
 * Answers scale queries through gFontSizeMake() and the director, limiting font sizes to 1,048,576
 * either way.
 */
#include "App/Support/Global.h"

#include "Engine/Scene/Director.h"

#include <algorithm>

int Global::fontSizeMake(int designSize) const
{
    constexpr int kLargest = 1 << 20; // keeps the product within an int
    return gFontSizeMake(std::clamp(designSize, -kLargest, kLargest));
}

float Global::contentScale() const
{
    return engine::director().contentScale();
}
