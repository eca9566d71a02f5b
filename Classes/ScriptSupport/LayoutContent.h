#pragma once

#include <cstdint>

// The script content that the layout loader leaves on widgets.

/// On lists, page boxes and table boxes: the layout that further items are made from.
struct ItemLayoutContent {
    std::int32_t package = 0;
    std::int32_t layoutId = 0;
};

/// On edits.
struct EditContent {
    std::uint8_t listened = 0;
    std::uint8_t padding[3] = {};
    /// How far the scene rises above the keyboard, in design units.
    std::int32_t lift = 0;
};
