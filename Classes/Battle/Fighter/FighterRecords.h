#pragma once

#include "Battle/BattleTypes.h"
#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <array>
#include <cstdint>

/// The state that an item or a hit has put a unit in. A shot or blast uses it for the effect it carries.
struct __Additional_state__ {
    ItemEffect effect = ItemEffect::None;
    /// Rounds left for a unit; hits, burns or a bonus for other uses.
    int rounds = 0;
    /// Turns that the unit still has to sit out.
    std::uint8_t skipCount = 0;
    int value = 0;
    int extra1 = 0;
    int extra2 = 0;
    KXString text;
};

/// The sounds of a unit, with or without their ".mp3".
struct __playSound_Data__ {
    int id = 0;
    KXString death;
    KXString hit;
    std::array<KXString, 2> idle;
    std::array<KXString, 4> spare;
};

/// An image of the ten digits side by side.
struct DigitSheet {
    const char* image;
    engine::Size cell;
    /// By how much neighbours in a number cover each other.
    float overlap;
};
