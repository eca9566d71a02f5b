/*
 * Holds the fixed look of the scripts' windows: one font name, and colours returned by value, so a
 * script that changes one does not affect the next caller.
 */
#pragma once

#include "Engine/Core/Geometry.h"

// The font and the colours of the scripts' windows.

inline const char* getDefaultFontName()
{
    // The name is not ASCII, so its bytes depend on the encoding the source is saved and compiled
    // in.
    return "宋体";
}

// clang-format off
inline engine::Color colorWhite() { return {255, 255, 255, 255}; }
inline engine::Color colorBlack() { return {0, 0, 0, 255}; }
inline engine::Color colorRed() { return {255, 0, 0, 255}; }
inline engine::Color colorGreen() { return {60, 255, 0, 255}; }
inline engine::Color colorSkyBlue() { return {0, 252, 255, 255}; }
inline engine::Color colorOrange() { return {255, 132, 0, 123}; }
inline engine::Color colorYellow() { return {255, 252, 0, 255}; }
inline engine::Color colorPurple() { return {228, 0, 255, 255}; }
// A pale greyish blue; colorDeepBlue is the saturated one.
inline engine::Color colorBlue() { return {165, 177, 191, 255}; }
inline engine::Color colorDeepBlue() { return {0, 132, 255, 255}; }
inline engine::Color colorLightYellow() { return {186, 155, 96, 255}; }
inline engine::Color colorGray() { return {134, 134, 134, 255}; }
inline engine::Color colorTransparent() { return {255, 255, 255, 0}; }
// 160 of 255 is about 63 percent opacity.
inline engine::Color colorWindowBlackBG() { return {0, 0, 0, 160}; }
inline engine::Color colorWindowRedBG() { return {58, 3, 21, 0}; }
inline engine::Color colorWindowRedTransparentBG() { return {58, 3, 21, 123}; }
inline engine::Color colorFontMainInterface() { return {171, 69, 186, 255}; }
// clang-format on
