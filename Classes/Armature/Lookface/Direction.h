#pragma once

#include <array>

/// The code of an action in a battle sprite sheet. Each takes five consecutive indices, one for each row.
using dirAction = int;

/// The row of a sprite sheet that shows one of the eight facings. Any other value is left as it is.
constexpr int alterDir(int direction)
{
    constexpr std::array kRows{4, 0, 2, 2, 3, 3, 1, 1};
    return direction >= 0 && direction < std::ssize(kRows) ? kRows[direction] : direction;
}

/// The facings that borrow the row of their opposite.
constexpr bool isMirroredDirection(int direction)
{
    return direction == 2 || direction == 4 || direction == 6;
}
