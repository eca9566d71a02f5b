/*
 * Plays the two full-window overlays of a kill skill on the UI root. juejiShowNode slams speed
 * lines onto the window, then enlarges and removes them, while five planes cross it and drop
 * bombs; jueji2ShowNode only makes the lines pulse. The stages follow each other as callbacks in
 * node actions and touch none of the battle's state. They find their nodes by tag or receive the
 * one that ran the action, and a plane's tag doubles as its index in the tables.
 */
#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Battle/Hud/NodeBuilding.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

#include <array>
#include <cmath>

using namespace engine;
using namespace hud;

namespace {

// Both banners carry the same tag, and so does every plane's container: each stage takes the first it finds.
constexpr int kSpeedLinesTag = 10107;
constexpr Size kSpeedLinesSize{960, 640};
constexpr const char* kSpeedLinesImage = "newimg/img1619.png";

constexpr int kAirRaidTag = 10108;
constexpr int kBombAnimation = 204301;
constexpr float kBombSeconds = 0.7f;

/// The window's scale of the speed lines, plus `extra`.
Point coverScale(float extra)
{
    // The extra is added to both factors, not multiplied: a window of 1920 by 960 with an extra of
    // 0.5 gives 2.5 and 2.
    const Size window = windowSize();
    return {window.width / kSpeedLinesSize.width + extra, window.height / kSpeedLinesSize.height + extra};
}

void scaleToCover(Node& node, float extra)
{
    const Point scale = coverScale(extra);
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

FiniteTimeAction* cover(float seconds, float extra)
{
    const Point scale = coverScale(extra);
    return act::scaleTo(seconds, scale.x, scale.y);
}

KXNode* addSpeedLines(float extra)
{
    KXNode* lines =
        addImage(gameRoot(), kSpeedLinesImage, {.at = windowSize().center(), .anchor = kCentre, .tag = kSpeedLinesTag});
    if (lines)
        scaleToCover(*lines, extra);
    return lines;
}

/// The five planes, by their tag: they come in from the top right, and each drops a bomb on its way.
struct Plane {
    // Added to the window's width for the start. The flight goes one window width to the left, so
    // this is also the final x.
    float startX;
    float dropAfter;
};
constexpr std::array<Plane, 5> kPlanes{{{-100, 0.5f}, {-360, 0.6f}, {-160, 0.1f}, {160, 0.7f}, {340, 0.3f}}};

Point impactOf(int plane)
{
    const Size window = windowSize();
    const float middle = std::trunc(window.height / 2);
    const std::array<Point, kPlanes.size()> impacts{{
        {150, middle + 250},
        {250, middle + 350},
        {300, middle - 200},
        {std::trunc(window.width - 250), middle + 150},
        {std::trunc(window.width - 150), middle + 100},
    }};
    // A tag outside 0 to 4 throws here, so a node that runs PlaneAction2Node must carry a plane's
    // index.
    return impacts.at(static_cast<std::size_t>(plane));
}

} // namespace

void Novicebattle::juejiShowNode()
{
    KXNode* root = gameRoot();
    if (!root)
        return;
    // A banner left over would be the first found under the tag, and the second stage would
    // enlarge it instead of the new one.
    removeChildren(root, {kSpeedLinesTag});
    run(addSpeedLines(3), {cover(0.15f, 0.5f), cover(0.13f, 0), act::call(this, &Novicebattle::juejiActionShowNode)});

    const Size window = windowSize();
    KXNode* raid = addGroup(root, window, {.tag = kAirRaidTag});
    for (int index = 0; const Plane& plane : kPlanes) {
        const float startX = std::trunc(window.width + plane.startX);
        const Place start{.at = {startX, window.height}, .anchor = kCentre, .tag = index};
        // Counts from the start of the plane's own flight: plane 3 sets off after 0.3 s and drops
        // 0.7 s later, just as its flight ends.
        auto* drop = act::sequence({act::delay(plane.dropAfter), act::call(this, &Novicebattle::PlaneAction2Node)});
        run(addImage(raid, "newimg/img1618.png", start),
            {act::delay(0.1f * static_cast<float>(index)),
             act::spawn({act::moveTo(0.7f, {startX - window.width, -100}), drop}),
             act::call(this, &Novicebattle::PlaneActionCloseNode)});
        ++index;
    }
    playEffectMusic("feiji.mp3");
}

/// The second stage of the slam, which blows the banner up and away.
void Novicebattle::juejiActionShowNode()
{
    KXNode* banner = findNode(gameRoot(), {kSpeedLinesTag});
    if (!banner)
        return;
    scaleToCover(*banner, 0);
    run(banner, {cover(0.4f, 3), act::call(this, &Novicebattle::juejiActionShowNodeclose)});
}

void Novicebattle::juejiActionShowNodeclose(Node* banner)
{
    banner->removeFromParentAndCleanup();
}

void Novicebattle::PlaneAction2Node(Node* plane)
{
    playEffectMusic("boom_01.mp3");
    KXNode* raid = findNode(gameRoot(), {kAirRaidTag});
    if (!raid)
        return;
    // The bomb belongs to the raid group and not to the plane, which may be removed while the bomb
    // still shows. At z -1 it is drawn behind the planes.
    run(addFrameAnimation(raid, {kBombAnimation}, {.at = impactOf(plane->getTag()), .z = -1, .scale = 2}),
        {act::delay(kBombSeconds), act::removeSelf()});
}

void Novicebattle::PlaneActionCloseNode(Node* plane)
{
    if (KXNode* raid = findNode(gameRoot(), {kAirRaidTag}))
        raid->removeChild(plane);
}

void Novicebattle::jueji2ShowNode()
{
    // The extra stays at 0.3 or more, so the lines reach beyond the window's edges during the
    // whole pulse.
    run(addSpeedLines(0.5f), {cover(0.1f, 0.3f), cover(0.1f, 0.5f), cover(0.1f, 0.3f),
                              act::call(this, &Novicebattle::jueji2ActionShowNode)});
}

void Novicebattle::jueji2ActionShowNode(Node* banner)
{
    banner->removeFromParentAndCleanup();
}
