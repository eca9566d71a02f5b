/*
 * Builds the names of icon files and works out which cell of an image strip shows an item or a
 * skill. The skill and item functions yield an atlas code and a cell, while ImagePointer() reads
 * the cell size back out of such a code. Only getFaceImagePath() looks a file up; the other
 * functions are plain arithmetic or text.
 */
#include "App/Support/ResourceNames.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"

using namespace engine;

namespace {

constexpr int kItemAtlas = 10086;
constexpr int kItemCellSide = 42;
constexpr unsigned kFirstSkillAtlas = 5001616;
constexpr int kSkillsPerAtlas = 100;
constexpr int kSkillCellSide = 28;

} // namespace

KXString getImgIconPagth(int id, bool isItem)
{
    return KXString(isItem ? "item/" : "icon/") + id + ".png";
}

KXString getFacePathById(int /*id*/)
{
    return {};
}

KXString* getFaceImagePath(unsigned id)
{
    return resolveResource((KXString("faceicon/") + id + ".png").getData());
}

Rect getItemTypeImage(int /*id*/, int& atlas)
{
    atlas = kItemAtlas;
    return {0, 0, kItemCellSide, kItemCellSide};
}

Rect getSkillTypeImage(int skill, int& atlas)
{
    // Each hundred skills has its own strip: skill 1203 gives 12 * 10000 + 5001616 = 5121616 and
    // the cell at x = 3 * 28 = 84.
    atlas = static_cast<int>(static_cast<unsigned>(skill / kSkillsPerAtlas) * 10000 + kFirstSkillAtlas);
    return {skill % kSkillsPerAtlas * kSkillCellSide, 0, kSkillCellSide, kSkillCellSide};
}

Rect ImagePointer(int code, int cell)
{
    Size size(code % 10000 / 100, code % 100);
    // The codes of the skill strips still end in 1616, though their cells have grown.
    if (size == Size(16, 16))
        size = Size(kSkillCellSide, kSkillCellSide);
    return setRealRect({Point(static_cast<float>(cell) * size.width, 0), size});
}

unsigned char getChatIconIndex(int id)
{
    // Ids outside 11 to 7099 are returned themselves, cut to their low byte.
    if (id <= 10 || id >= 7100)
        return static_cast<unsigned char>(id);
    if (id < 3100)
        return 1;
    return id < 5100 ? 0 : 3;
}
