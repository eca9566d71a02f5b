#pragma once

#include "Battle/BattleTypes.h"
#include "Data/Records.h"

#include <array>
#include <cstdint>
#include <vector>

// What the battle manager knows, by concern. Units are remembered by id, since they can leave the map at any time.

/// Where the step machines stand.
struct BattleProgress {
    /// A BattleState, or a lesson's hint.
    int state = BattleState::Playing;
    /// The BattleStep or GuidedStep that runs when the zoom, pan, tip or turn under way is over.
    int nextStep = BattleStep::SetUp;
    int round = 1;
    /// A scripted battle runs, without a countdown.
    bool guided = false;

    bool isOver() const { return state == BattleState::Lost || state == BattleState::Won; }
};

/// Whose turn it is.
struct BattleTurn {
    /// The side of the monsters, once the player has acted.
    static constexpr int kMonsterSide = 1;

    int playerId = 0;
    int actorId = 0;
    /// The camp that acts. The player's is 0 outside PvP.
    int side = 0;
    /// The monsters that have had their turn in this round.
    std::vector<int> acted;
    /// The last monster has acted, and the player's turn has yet to start.
    bool betweenRounds = false;
    /// An attack is under way, or the battle has not begun: no aim can start.
    bool locked = false;
    /// A touch moves the submarine instead of aiming.
    bool moveMode = false;
    /// An SP item was used in this turn.
    bool skillUsed = false;
    /// The last thing used was a kill skill, not a consumable.
    bool killSkillUsed = false;
};

struct TurnCountdown {
    /// Within the node tagged BattleTag::Countdown.
    static constexpr int kLabelTag = 1;

    int seconds = 50;
    /// Without it the countdown shows but stands still.
    bool enabled = false;
    bool timedOut = false;
};

/// The pull-back gesture. Its points are world points.
struct BattleAim {
    bool pulling = false;
    engine::Point pressPoint;
    engine::Point lastPoint;
    std::int64_t pressMs = 0;
    /// 0..kFullPull.
    float power = 0;
    bool pullSoundPlayed = false;
    /// The player has fired in this turn.
    bool fired = false;
    bool autoAttack = false;
    /// A trajectory editor has been built, and may draw itself.
    bool editorPresent = false;
};

/// The older way to shoot: a button that charges for as long as it is held.
struct FireButton {
    /// In the fire control, in the power gauge, and in the gauge's bar.
    static constexpr int kHighlightTag = 1;
    static constexpr int kBarTag = 1;
    static constexpr int kMarkTag = 1;
    static constexpr float kBarHeight = 21;

    float charge = 0;
    /// 0..1.
    float power = 0;
    unsigned soundId = 0;
    /// The shot leaves once the button was released and the camera is ready.
    bool released = false;
    bool ready = false;
};

/// The burns and anchors that have to play out before a turn can end.
struct PendingEffects {
    /// One for each unit that is still showing one.
    int count = 0;
    /// Whose turn ends with the last of them; 0 for nobody's.
    int unitId = 0;
};

struct BattleZoom {
    float scale = 1;
    bool zoomedOut = false;
};

/// Which hints the player still needs in this battle.
struct BattleHints {
    bool hasAimed = false;
    bool hasEditedPath = false;
    bool moveHintShown = false;
};

/// What the scripted battles animate.
struct GuidedMotion {
    /// Where the monster is heading.
    engine::Point target;
    float moveArrow = 0;
    float editorArrow = 0;
};

/// What the rating and the result messages are made from.
struct BattleResult {
    __battleItemRewardInfo__ reward;
    int pickupsPlaced = 0;
    int pickupsCollected = 0;
    int playerLife = 0;
    KXString playerLook;
};

/// A usable map item that the server has granted for this battle.
struct __Mapuseiteminfo__ {
    /// In the table of usable map items.
    int row = 0;
    int itemTypeId = 0;
};
