/*
 * Works out scroll offsets, pages and scroll bars from plain numbers, without keeping any state.
 * Floats pass through wholePart() before they are used as integers, so odd input cannot break the
 * page arithmetic.
 */
#include "UI/Scroll/ScrollRules.h"

#include <algorithm>
#include <cmath>

namespace scrolling {

bool exceeds(engine::Point move, float limit)
{
    return std::abs(move.x) > limit || std::abs(move.y) > limit;
}

int wholePart(float value)
{
    constexpr float kLimit = 1e9f;
    // Converting a float that an int cannot hold is undefined, and clamp() would let NaN through,
    // so NaN is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

float clampOffset(float offset, float maxOffset)
{
    return offset >= 0 ? std::min(offset, maxOffset) : 0;
}

Bar barFor(float offset, float viewport, float extent)
{
    const float stretched = offset < 0 ? extent - offset : std::max(extent, offset + viewport);
    // Written as a negation so that NaN ends here as well as zero, before the division.
    if (!(stretched > 0))
        return {0, wholePart(viewport)};
    const int length = wholePart(viewport / stretched * viewport);
    // With viewport 100, extent 400 and offset 100, the bar is 25 long and starts at 25.
    return {std::min(std::max(offset, 0.0f) / stretched * viewport, viewport - length), length};
}

int nearestPage(float offset, float pageSize)
{
    const int page = wholePart(pageSize);
    // With pages of 100, offset 149 gives 199 / 100 = 1 and offset 150 gives 2.
    return page > 0 ? wholePart(offset + pageSize / 2) / page : 0;
}

float snapToPage(float offset, float pageSize, float extent, Direction direction)
{
    const int page = wholePart(pageSize);
    const int beyondPage = page > 0 ? wholePart(offset) % page : 0;
    if (beyondPage == 0)
        return offset;

    const float before = std::trunc(offset / pageSize) * pageSize;
    const float after = before + pageSize;
    // With pages of 100 and extent 400, offset 130 goes on to 200, while 120 falls back to 100.
    if (direction == Direction::Forwards)
        return beyondPage > pageSize / 4 && offset < extent - pageSize ? after : before;
    if (offset < 0)
        return 0;
    // Going backwards, the quarter is measured from the page after: 170 settles at 100, but 180
    // returns to 200.
    return beyondPage < pageSize * 3 / 4 ? before : after;
}

} // namespace scrolling
