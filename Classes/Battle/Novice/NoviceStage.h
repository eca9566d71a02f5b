#pragma once

#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Novice/Novicebattle.h"

#include <cstdint>

// What several source files of Novicebattle put on the screen.

/// Who talks in a dialogue, and how it looks.
struct Novicebattle::Speaker {
    enum Side : std::uint8_t { kLeft = 0, kRight = 1 };

    const char* portrait;
    float scale;
    Side side;
    bool dims;

    static const Speaker kCaptain;
    static const Speaker kInstructor;
};

inline const Novicebattle::Speaker Novicebattle::Speaker::kCaptain{"img/people1001.pn", 0.8f, kLeft, true};
inline const Novicebattle::Speaker Novicebattle::Speaker::kInstructor{"PlotPhoto/1000006.pn", 1, kLeft, true};

struct NoviceTag {
    enum : int {
        // On the UI root
        StoryScreen = 100,
        ItemBar = 110,
        WarningScreen = 200,
        EnergyGauge = 1200,
        SkillPanel = 1202,
        Clouds = 1206,
        Iris = 1207,
        ChargeBar = 2100,
        CurvePanel = 10100,

        // In the energy gauge
        EnergyFill = 1204,
        EnergyMarker = 1205,

        // In the curve panel. The hands of the second and third handle follow the first.
        CurveBackground = 10101,
        CurveEditor = 10102,
        CurveFrame = 10103,
        FirstHand = 10104,

        // On the player's front node
        UltimateAura = 1203,
        AimFinger = 1208,
        AimArrow = FighterTag::AimHint,
        MuzzleGlow = 10109,
    };
};

namespace novice {

inline constexpr const char* kFingerImage = "img/img1394.pn";
inline constexpr const char* kEnergyFillImage = "img/img1571.pn";
inline constexpr engine::Size kEnergyFillSize{146, 132};
/// Marks the button to press.
inline constexpr int kPointerAnimation = 200501;
inline constexpr int kFireballAnimation = 204301;

/// Covers the window.
KXNode* addScreen(engine::Color color, int tag = engine::Node::kNoTag);
/// A line of the story's size, centred, that far above the middle of the window.
KXLabel* addLine(KXNode* screen, const char* text, float aboveMiddle, int tag);

} // namespace novice
