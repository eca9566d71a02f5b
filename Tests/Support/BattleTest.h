#pragma once

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "Support/EngineTest.h"
#include "Support/GamePeer.h"
#include "UI/Core/KXNode.h"

/// A logged-in player in the game scene, who enters battles as the server and the scripts would have it, and plays
/// them by real touches. Frames wait for the skeleton loader, so a battle runs the same every time.
///
///     enter({.monsters = {{.life = 250}, {.cell = {30, 6}}}});
///     fireAt(monster(0));
///     runUntilPlayerTurn();
///
/// The arena is open water of 64 x 32 cells of 32 points. The player starts at (384, 416).
class BattleTest : public EngineTest {
public:
    static constexpr int kPlayerId = 77;
    static constexpr int kFirstMonsterId = 9001;
    /// The arena's key in every table, and the id of its tile map.
    static constexpr int kArena = 900;

    /// Monster templates. Those of the sample pack may be used as well.
    enum Template : int {
        /// Stays put and fires one straight shot.
        Gunner = 900,
        /// The same as a boss, in three waves a second apart.
        Boss = 901,
        /// Has no AI, and so passes its turns.
        Dummy = 902,
    };

    struct Monster {
        int kind = Gunner;
        engine::Point cell = {30, 13};
        int life = 1000;
        int attack = 0;
        int defence = 0;
        /// With attack 0 and no defence, this is what its blast takes.
        int weight = 10;
        int range = 1200;
    };

    struct Setup {
        std::vector<Monster> monsters = {Monster()};
        /// The countdown runs from level 2.
        int level = 1;
        /// A direct hit of 80 and a blast of 200 on a monster without defence.
        __battleSubData__ numbers = {.atk = 650, .life = 1000, .power = 100, .xDist = 900, .yDist = 170};
        int shotLimit = 0;
        std::vector<__Mapuseiteminfo__> mapItems = {};
        /// The items in the three slots. The player owns them.
        std::array<int, 3> tools = {};
        int killSkill = 0;
        int dungeon = kArena;
    };

    BattleTest();
    ~BattleTest() override;

    /// Adds rows to a table of the sample pack, such as "MapAllobjinfo", for the battles entered from now on.
    void addRows(const std::string& table, const std::string& rows);
    /// Gives the player its submarine, torpedo and numbers. launch() does that too.
    void logIn(const Setup& setup);
    /// Puts three of an item into the bag.
    static void own(int typeId);
    /// Up to the frame in which the map is ready and the scripts' handler has run.
    void launch(const Setup& setup);
    /// Up to the player's first turn.
    void enter(const Setup& setup);
    void enter() { enter(Setup()); }

    static BattleMge& battle() { return *BattleMge::getSingleton(); }
    static KXNode& ui();
    /// These throw when the unit is not on the map.
    static CFighter& player();
    static CFighter& monster(int index);
    /// Where a map point is in the window.
    static engine::Point onScreen(engine::Point mapPoint);

    /// Touches the player's unit and pulls back by `pull` (0..200), away from `facing`, without letting go.
    void pullBack(float pull, Facing facing = Facing::Right);
    void release();
    /// Pulls back and lets go.
    void fire(float pull, Facing facing = Facing::Right);
    /// With the pull that ends a straight shot at the target.
    void fireAt(const CFighter& target);
    /// A short shot that hits nobody.
    void miss() { fire(60, Facing::Left); }

    static bool isPlayersTurn();
    /// These fail the test when it does not come to that within a minute.
    void runUntilPlayerTurn();
    void runUntilScriptCall(const std::string& name);
    void runUntil(const std::function<bool()>& test);

    /// The id of the unit behind each shot fired so far.
    const std::vector<int>& shooters() const;
    /// How often the client has called a Lua global.
    int scriptCalls(const std::string& name);

    /// Connected on first use.
    GamePeer& server();

private:
    class Watcher;

    engine::Ref<Watcher> m_watcher;
    std::unique_ptr<GamePeer> m_server;
    engine::Point m_finger;
};
