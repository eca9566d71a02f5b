#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Battle/Hud/NodeBuilding.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"

#include <array>

using namespace engine;
using namespace hud;

namespace {

constexpr int kSpeedLinesTag = 10107;
constexpr Size kSpeedLinesSize{960, 640};

constexpr int kAirRaidTag = 10108;
constexpr int kBombAnimation = 204301;
constexpr float kBombSeconds = 0.7f;

/// Scales the speed lines to cover the window, plus `extra`.
FiniteTimeAction* cover(float seconds, float extra)
{
    const Size window = windowSize();
    return act::scaleTo(seconds, window.width / kSpeedLinesSize.width + extra,
                        window.height / kSpeedLinesSize.height + extra);
}

KXNode* addSpeedLines(float extra)
{
    const Size window = windowSize();
    KXNode* lines =
        addImage(gameRoot(), "newimg/img1619.png", {.at = window.center(), .anchor = kCentre, .tag = kSpeedLinesTag});
    if (lines) {
        lines->setScaleX(window.width / kSpeedLinesSize.width + extra);
        lines->setScaleY(window.height / kSpeedLinesSize.height + extra);
    }
    return lines;
}

/// A plane drops its bomb.
void PlaneAction2Node(KXNode* raid, Point at)
{
    playEffectMusic("boom_01.mp3");
    run(addFrameAnimation(raid, {kBombAnimation}, {.at = at, .z = -1, .scale = 2}),
        {act::delay(kBombSeconds), act::removeSelf()});
}

/// Five planes cross the window from the top right, and drop a bomb each.
void flyAirRaid()
{
    struct Plane {
        float startX;
        float dropAfter;
        Point impact;
    };
    const Size window = windowSize();
    const float middle = window.height / 2;
    const std::array<Plane, 5> planes{{
        {-100, 0.5f, {150, middle + 250}},
        {-360, 0.6f, {250, middle + 350}},
        {-160, 0.1f, {300, middle - 200}},
        {160, 0.7f, {window.width - 250, middle + 150}},
        {340, 0.3f, {window.width - 150, middle + 100}},
    }};

    KXNode* raid = addGroup(gameRoot(), window, {.tag = kAirRaidTag});
    for (int index = 0; const Plane& plane : planes) {
        const Place start{.at = {window.width + plane.startX, window.height}, .anchor = kCentre, .tag = index};
        auto* drop = act::sequence(
            {act::delay(plane.dropAfter), act::call([raid, at = plane.impact] { PlaneAction2Node(raid, at); })});
        run(addImage(raid, "newimg/img1618.png", start),
            {act::delay(0.1f * static_cast<float>(index)), act::spawn({act::moveTo(0.7f, {plane.startX, -100}), drop}),
             act::removeSelf()});
        ++index;
    }
    run(raid, {act::delay(2), act::removeSelf()});
}

} // namespace

void Novicebattle::juejiShowNode()
{
    if (!gameRoot())
        return;
    removeChildren(gameRoot(), {kSpeedLinesTag});
    run(addSpeedLines(3), {cover(0.15f, 0.5f), cover(0.13f, 0), cover(0.4f, 3), act::removeSelf()});
    flyAirRaid();
    playEffectMusic("feiji.mp3");
}

void Novicebattle::jueji2ShowNode()
{
    run(addSpeedLines(0.5f), {cover(0.1f, 0.3f), cover(0.1f, 0.5f), cover(0.1f, 0.3f), act::removeSelf()});
}
