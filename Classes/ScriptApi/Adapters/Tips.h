#pragma once

#include "Engine/Scene/Director.h"
#include "UI/Tips/TipFunctions.h"

/// Scripts' announcements come in from the top right corner.
inline void Tips__showScrollTip(const char* text, float seconds, unsigned passes)
{
    const engine::Size screen = engine::director().winSize();
    showScrollTip(text, seconds, static_cast<unsigned char>(passes), {screen.width, screen.height - 40});
}
