#pragma once

#include "Battle/BattleTypes.h"

/// The tags by which the HUD's nodes are found again. A nested struct holds the tags of one node's descendants.
namespace hud {

/// Children of the game scene's UI root.
struct RootTag {
    enum : int {
        KillSkillPanel = BattleTag::SpPanel,
        PowerBar = 4100,
        CurrentBanner = 4110,
        MoveButtons = 8000,
        EffectTip = 9222,
        PreparePanel = 9223,
        WaitingStrip = 9224,
        SkillBanner = BattleTag::SkillBanner,
        AutoAttackSwitch = 9228,
        SkillBannerBackground = BattleTag::SkillBannerIntro,
        EditorPanel = 14100,
        FloatingTip = 54322,
        DialogTip = 54323,
        LineAnimationCover = 54325,
        TorpedoColumn = 54327,
        ChatBar = 54328,
        StartBanner = 54329,
        TurnBanner = 54330,
    };
};

/// Children of the player's unit's front node; the aim arrow is on its back node.
struct UnitTag {
    enum : int {
        TurnMarker = FighterTag::AimHint,
        AimArrow = 4101,
        Preview = FighterTag::ShotPreview,
        PreDrawing = 9010,
        LineMarker = 54326,
    };
};

/// Children of the map layer.
struct MapTag {
    enum : int { TouchMarker = 54324 };
};

struct PowerBarTag {
    enum : int { Fill = 1, PreviousPower = 2, Cursor = 3 };
};

/// The dots of either row are tagged by their index.
struct PreviewTag {
    enum : int { Trail = 9009, Glow = FighterTag::PreviewGlow };
};

struct EditorTag {
    enum : int {
        Background = 14101,
        Editor = 14102,
        Frame = 14103,
        Toggle = 14110,
        ShotsLeft = 14111,
        SlideBlocker = 14112,

        // In the background
        LeftArrow = 1300,
        LeftArrowLit = 1301,
        RightArrow = 1302,
        RightArrowLit = 1303,
        StrengthFrame = 1304,
        StrengthFill = 1305,
        StrengthNumber = 1306,
        CurrentUp = 1307,
        CurrentRight = 1308,
        CurrentDown = 1309,
        CurrentLeft = 1310,
        CurrentNone = 1311,

        // In the toggle
        OpenIcon = 10,
        CollapsedIcon = 11,
        OpenArrow = 12,
        CollapsedArrow = 13,

        // In the shots-left group
        ShotsNumber = 120,
        ShotsIcon = 121,
        ShotsArrow = 122,
        ShotsPlate = 123,
    };
};

struct TorpedoColumnTag {
    enum : int { ListMarker = 540, List = 543, ReloadSparkle = 9225, ReloadButton = 14110 };
};

struct KillSkillTag {
    enum : int {
        Base = 1,
        Backdrop = 2,
        Shimmer = 3,
        Glass = 4,
        Fill = 5,
        Button = 6,
        FullMark = 7,

        // In the glass
        Surface = 1,
    };
};

struct AutoAttackTag {
    enum : int { SwitchOn = 4102, SwitchOff = 4103 };
};

/// The item slots, and the button in each, are tagged 1 to 3. The unit markers follow the minimap's image.
struct PrepareTag {
    enum : int { MinimapImage = 12, MonsterRing = 41, Minimap = 9226 };
};

struct MoveButtonTag {
    enum : int { Move = 80, EndMove = 81, Hint = 82 };
};

struct ChatTag {
    enum : int { Phrases = 100, RightArrow = 101, LeftArrow = 102 };
};

/// The overlays of the guided levels.
struct HintTag {
    enum : int {
        SlidingPointer = 31000,
        Pointer = 31001,
        Arrow = 31002,
        TopPanel = 31003,
        Panel = 31004,
        SecondPanel = 31005,
        GrowingArrow = 31006,
        PulsingMark = 31007,
        TapMark = 31009,

        // In a panel
        Text = 1,
        NextButton = 2,
    };
};

} // namespace hud
