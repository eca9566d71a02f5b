/*
 * Plays the large banners of a battle: the water that sweeps over the window for a current, the
 * pair of skeletons for a skill, and the dimmed title that holds up the next battle step. The
 * water, the skill pair and the title's layer carry tags, so a later call or a failed build can
 * remove them. Timed actions take the water and the title away, and the title's last callback
 * hands control to BattleMge; the skill banner instead passes its animation events to the fighter.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Armature/KXArmatureNode.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Pvp/PVPBattle.h"
#include "UI/Widgets/KXDragNode.h"

#include <algorithm>

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kWaterImage = "img/img1482.pn";
/// As shown, at twice the image's size.
constexpr Size kWaterTile{812, 512};

struct CurrentShow {
    int kind;
    const char* movement;
    Point direction;
};
constexpr CurrentShow kCurrentShows[] = {
    {CurrentKind::Rightward, "object_1025_04", {1, 0}},
    {CurrentKind::Leftward, "object_1025_02", {-1, 0}},
    {CurrentKind::Upward, "object_1025_05", {0, 1}},
    {CurrentKind::Downward, "object_1025_03", {0, -1}},
};

/// Tiles the window with water, and slides it by as much as the tiles overhang.
void sweepWater(KXNode* root, Point direction)
{
    // The tile counts round down, yet cover a window of at least 406 by 256. At 1136 by 640 they
    // give 2 columns and 2 rows, so 1624 by 1024, and a sideways sweep travels the spare 488.
    const Size window = windowSize();
    const auto columns = static_cast<int>(2 * window.width / kWaterTile.width);
    const auto rows = static_cast<int>(2 * window.height / kWaterTile.height);
    const Size size{columns * kWaterTile.width, rows * kWaterTile.height};
    const Point way{direction.x * (size.width - window.width), direction.y * (size.height - window.height)};
    // Rightward and upward sweeps start shifted back by the whole overhang and end at zero; the
    // others start at zero and end shifted, so neither bares an edge.
    const Point start = direction.x + direction.y > 0 ? -way : Point();

    KXNode* water = addGroup(root, size, {.at = start, .tag = RootTag::CurrentBanner, .z = -1});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            addImage(water, kWaterImage, {.at = {column * kWaterTile.width, row * kWaterTile.height}, .scale = 2});
    }
    run(water, {act::moveBy(1.2f, way), act::removeSelf()});
}

} // namespace

void BattleUIMge::showFlowNode(int kind)
{
    KXNode* root = runningRoot();
    const auto* show = std::ranges::find(kCurrentShows, kind, &CurrentShow::kind);
    if (!root || show == std::end(kCurrentShows))
        return;
    removeChildren(root, {RootTag::CurrentBanner});
    if (!resolves(kWaterImage))
        return;

    sweepWater(root, show->direction);
    run(addSkeleton(root, "object_1025", show->movement, {.at = windowSize().center()}),
        {act::delay(1.7f), act::removeSelf()});
    if (!PVPBattle::isReplaying())
        setFolwImg(kind);
}

bool BattleUIMge::EskillEffect(const KXString& skill, const KXString& background, CFighter* unit)
{
    if (!unit || skill.isEmpty() || skill == " ")
        return false;
    const auto addBanner = [](const std::string& name, int tag, bool visible) {
        return addSkeleton(gameRoot(), name, name + "_01",
                           {.at = windowSize().center(), .tag = tag, .visible = visible});
    };
    KXArmatureNode* intro = addBanner(background.str(), RootTag::SkillBannerBackground, true);
    // The second skeleton is tried only if the first was made, and if either is lacking the
    // background goes too, so a false result leaves no half banner.
    if (!intro || !addBanner(skill.str(), RootTag::SkillBanner, false)) {
        removeChildren(gameRoot(), {RootTag::SkillBannerBackground});
        return false;
    }
    intro->setSelectorOnAnimationEvent(unit, &CFighter::jujiEffectEnd2);
    return true;
}

void BattleUIMge::pvestatBattleNode()
{
    constexpr int kTitleTag = 1;
    const Point centre = windowSize().center();
    KXDragNode* banner =
        addGroup(gameRoot(), windowSize(), {.at = centre, .anchor = kCentre, .tag = RootTag::StartBanner});
    if (!banner)
        return;
    banner->setBackgroundColor({0, 0, 0, 180});
    banner->setDragEnabled(true, true);
    run(addSkeleton(banner, "object_1033", "object_1033_02", {.at = centre, .tag = kTitleTag}),
        {act::delay(2.5f), act::removeSelf()});
    // The dim layer outlasts the title by 0.3 seconds, and the battle moves on only through this
    // callback.
    run(banner, {act::delay(2.8f), act::call(this, &BattleUIMge::battleExNextaction2)});
}

void BattleUIMge::battleExNextaction2()
{
    removeChildren(gameRoot(), {RootTag::StartBanner});
    BattleMge::getSingleton()->setNextAction();
}
