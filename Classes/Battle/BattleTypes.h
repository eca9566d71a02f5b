#pragma once

#include "Engine/Core/Geometry.h"

/// What a unit on the map layer is.
enum class UnitType : int {
    None = 0,
    Player = 1,
    /// Also the opponent of a duel against the computer.
    Monster = 2,
    Pickup = 3,
    MapObject = 4,
    Shot = 5,
    Effect = 6,
    OtherPlayer = 7,
    MapItem = 8,
    ProfitBox = 9,
};

/// One of eight directions, of which battles use two. Bodies are drawn facing right and mirrored for the left.
enum class Facing : int { None = 0, Left = 2, Right = 3 };

/// -1 for left, otherwise 1: turns a distance ahead into an x offset.
constexpr float facingSign(Facing facing)
{
    return facing == Facing::Left ? -1.0f : 1.0f;
}

constexpr Facing facingTowards(engine::Point from, engine::Point to)
{
    return to.x > from.x ? Facing::Right : Facing::Left;
}

/// The class of a battle item, which is also the id of the state or shot effect that it brings about.
enum class ItemEffect : int {
    None = 0,
    DoubleBlast = 10100002,
    TripleBlast = 10100003,
    Heal = 10200000,
    GainSp = 10300000,
    DamageBoost = 10400000,
    Sheep = 10500000,
    Shield = 10600000,
    Freeze = 10700000,
    BlackHole = 10800000,
    Magnet = 11100000,
    SpTorpedo = 11200000,
    Transfer = 11400000,
    /// Sets how much of the flow zones' resistance a shot withstands.
    CurrentBudget = 11500000,
    Burn = 11600000,
    Pierce = 11700000,
    Mine = 11800000,
    Ghost = 11900000,
    Anchor = 12000000,
    Ink = 12100000,
    // The kill skills: an effect from above together with a torpedo of their own.
    KillAimLine = 30100001,
    KillDamageBoost = 30100002,
    KillGhost = 30100003,
    KillPierce = 30100004,
    KillMine = 30100005,
    AimLine = 50100001,
};

/// Whether a unit hands this state to its next shot.
constexpr bool isCarriedByShot(ItemEffect effect)
{
    using enum ItemEffect;
    return effect == Burn || effect == Pierce || effect == Mine || effect == Ghost || effect == Anchor ||
           effect == Ink || effect == KillGhost || effect == KillPierce || effect == KillMine;
}

constexpr bool passesThroughObjects(ItemEffect effect)
{
    return effect == ItemEffect::Ghost || effect == ItemEffect::KillGhost;
}

constexpr bool pierces(ItemEffect effect)
{
    return effect == ItemEffect::Pierce || effect == ItemEffect::KillPierce;
}

constexpr bool laysMine(ItemEffect effect)
{
    return effect == ItemEffect::Mine || effect == ItemEffect::KillMine;
}

/// Whether a shot hands this state on to its blasts.
constexpr bool actsThroughBlast(ItemEffect effect)
{
    return laysMine(effect) || effect == ItemEffect::Burn || effect == ItemEffect::Anchor || effect == ItemEffect::Ink;
}

/// The `nsort` of a skill. Any other value is an ordinary shot.
struct SkillKind {
    enum : int { Ordinary = 0, Special = 1000, DoubleShot = 2002, TripleShot = 2003 };
};

/// The `FighterType` of a unit record. Anything below Boss is an ordinary unit.
struct FighterRank {
    enum : int { Boss = 2 };
};

/// The steps of BattleMge::BattlestepManagement().
struct BattleStep {
    enum : int {
        None = -1,
        SetUp = 0,
        Opening = 1,
        CameraToPlayer = 2,
        ZoomOutToPlayer = 3,
        ReadyToFire = 4,
        RoundBanner = 5,
        RoundBannerAgain = 6,
        StartTurn = 7,
        NewRound = 8,
        Defeat = 9,
        Victory = 10,
        MonsterAttack = 11,
        ZoomInToTurn = 12,
        Expression = 14,
        Reenter = 15,
        StartPanel = 18,
        Lesson1 = 19,
        Lesson2 = 20,
        Lesson3 = 21,
    };
};

/// The steps of BattleMge::BattlelevelManagement(). They share the next-step word with BattleStep.
struct GuidedStep {
    enum : int {
        BeginFirstLevel = 22,
        BeginSecondLevel = 23,
        SetUpA = 24,
        SetUpB = 25,
        SetUpC = 26,
        PanToFireGuide = 27,
        CenterAndFireGuide = 28,
        FireGuide = 29,
        FireGuideDone = 30,
        PowerGuide = 31,
        AwaitFirstShot = 32,
        MonsterTaunts = 33,
        PanToTaunt = 34,
        BeginMoveLesson = 35,
        MoveGuide = 36,
        PanToSinking = 37,
        MonsterSinks = 38,
        AwaitLastShot = 39,
        Finish = 40,
        PanToEditorGuide = 41,
        EditorGuide = 42,
        EditorFireGuide = 43,
        EditorShot = 44,
    };
};

/// How a battle stands. A lesson counts its hints up from its hundred.
struct BattleState {
    enum : int { Playing = 0, Lost = 9, Won = 10, Lesson1 = 100, Lesson2 = 200, Lesson3 = 300 };
};

/// The maps on which the three lessons are played.
struct LessonMap {
    enum : int { First = 1010101, Second = 1010102, Third = 1010103 };
};

/// Where the water flows during a turn.
struct CurrentKind {
    enum : int { None = 0, Rightward = 1, Leftward = 2, Upward = 3, Downward = 4 };
};

/// The armature actions of an ordinary unit that the code asks for by name.
struct Pose {
    enum : int {
        None = -1,
        Stand = 1,
        Move = 5,
        Launch = 7,
        Hit = 12,
        Win = 13,
        Dead = 19,
        ChargeLow = 25,
        ChargeMedium = 26,
        ChargeHigh = 27,
    };
};

/// The armature actions of a boss. Those from SkillStand to Hit are of its last phase; see bossPose().
struct BossPose {
    enum : int { First = 0, SkillStand = 18, Stand = 19, SkillLaunch = 23, Launch = 24, Hit = 25, Dead = 27 };
};

/// The last argument of CFighter::doDamage() for the scripted hits of the first-run battle.
struct ScriptedHit {
    enum : int { Kill = 98, Wound = 99 };
};

/// Children of a unit's front node, unless said otherwise.
struct FighterTag {
    enum : int {
        NearBubbles = 101,
        FarBubbles = 102,
        LifeBar = 103,
        LifeBarFrame = 104,
        Charge = 105,
        EnergyBar = 106,
        EnergyBarFrame = 107,
        MoveTip = 108,
        /// On the back node.
        SpAura = 109,
        /// On the back node.
        Rod = 110,
        KillSkillFlash = 123,
        Ice = 130,
        Disguise = 131,
        Shield = 132,
        TurnMarker = 1200,
        ItemFlash = 1201,
        AimHint = 2100,
        ShotPreview = 9009,
        DamageNumber = 61005,
        ChatBubble = 152210,
        /// Plus the index of the burn.
        FirstBurn = 152211,
        Anchor = 152212,
        PreviewGlow = 666666,
        Name = 965110,
        HitFlash = 965111,
        KillSkillCharge = 972200,
    };
};

/// Children of the game scene's UI root that more than one class looks for.
struct BattleTag {
    enum : int {
        LoadingCover = -1285418553,
        OldCountdown = 133,
        PathEditor = 720,
        PathEditorBackground = 721,
        FireControl = 722,
        PowerGauge = 733,
        HintPanel = 744,
        MoveControl = 774,
        NextControl = 776,
        MoveHintPanel = 1200,
        Countdown = 1501,
        SpPanel = 1600,
        EditorArrow = 1722,
        PowerPanel = 1773,
        ExitButton = 1774,
        ExitDialog = 1775,
        ResultCover = 7300,
        SkillBanner = 9227,
        SkillBannerIntro = 9229,
    };
};

constexpr int kFullEnergy = 100;
constexpr int kFullSp = 100;
/// The longest pull of the aiming gesture, which is full power.
constexpr float kFullPull = 200;
/// The target id of a shot that the player aims freely.
constexpr int kFreeShotTarget = 100000001;
/// The action tag of a shot's flight.
constexpr int kFlightActionTag = 120;
/// The sort key of effects that cover the units.
constexpr int kEffectSortKey = 1600;
