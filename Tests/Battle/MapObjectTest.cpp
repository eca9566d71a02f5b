/*
 * Checks what things laid on a battle map do: which get placed, how they stop, pass, carry or
 * damage a shot, and what they leave behind. A test adds table rows through the fixture's helpers,
 * enters the battle, fires along one row of cells, and then looks at the impact point and at what
 * is still on the map. The rows have to be added before the battle is entered, because the map is
 * filled from them. A cell is 32 pixels wide and y grows downwards, so column 18 lies at x 576.
 */
#include "Battle/Objects/BattleOccludedOBJMge.h"
#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/ItemProcessor.h"
#include "Data/TableParser.h"
#include "Support/BattleTest.h"
#include "World/ZRMainScene.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Of the sample pack.
enum Model : int {
    Crate = 2001,
    SeaMine = 2002,
    Chest = 2003,
    Boulder = 2004,
    Upwelling = 2005,
    Wheel = 2006,
    Tower = 2007
};
// Ids handed to use() ahead of a shot, or paired with a table row to float on the map as an item.
enum SampleItem : int {
    RepairKit = 10001,
    TripleShot = 10003,
    Whirlpool = 10009,
    MagnetShot = 10010,
    Incendiary = 150001,
    MineTorpedo = 150003,
    GhostTorpedo = 150004,
    InkTorpedo = 150006,
};
constexpr int kCoin = 3101;
constexpr int kMineSkill = 7030;

/// A straight shot flies along this row of cells, from column 12 to column 40.
constexpr int kShotRow = 13;
// lay() numbers its type ids from here, and object() counts from the same base, so both must use
// this constant.
constexpr int kFirstType = 100;

// One object for lay(). Model and cell go into the map's layout row, while kind and params become
// a type row of their own, so two objects of one model can behave differently.
struct Placed {
    int model;
    Point cell;
    int kind;
    std::array<int, 4> params = {};
};

// Puts the separator before each number, so the text can be appended directly to a key, and an
// empty list adds nothing: 5 and 7 give "|5|7".
std::string columns(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int number : numbers)
        text += "|" + std::to_string(number);
    return text;
}

class MapObjects : public BattleTest {
protected:
    /// The object at index i gets the type id kFirstType + i.
    void lay(const std::vector<Placed>& objects)
    {
        // The row holds the map, the number of objects and then five columns for each object, the
        // type id last.
        std::string layout = std::to_string(kArena) + columns({static_cast<int>(objects.size())});
        for (int type = kFirstType; const auto& [model, cell, kind, p] : objects) {
            layout += columns({model, static_cast<int>(cell.x), static_cast<int>(cell.y), 0, type});
            // The type id is raised only here, after the layout line has used it, so that both
            // rows of an object carry the same number.
            addRows("s_obj_type", std::to_string(type++) + columns({kind, p[0], p[1], p[2], p[3]}));
        }
        addRows("MapAllobjinfo", layout);
    }

    // Three columns a coin follow the map and the count. Cells off the map are written and counted
    // too.
    void scatterCoins(const std::vector<Point>& cells)
    {
        std::string layout = std::to_string(kArena) + columns({static_cast<int>(cells.size())});
        for (const Point cell : cells)
            layout += columns({kCoin, static_cast<int>(cell.x), static_cast<int>(cell.y)});
        addRows("Mapgoldeninfo", layout);
    }

    /// With one harmless monster, out of every shot's way.
    void start(std::vector<__Mapuseiteminfo__> items = {})
    {
        enter({.monsters = {{.kind = Dummy, .cell = {60, 3}}}, .mapItems = std::move(items)});
    }

    // Searches by type id and not by position in the list of units, so an index stays valid when
    // other objects break. Null means that the object is gone or was never placed.
    static MapobjFighter* object(int index)
    {
        for (MapobjFighter* candidate : MapobjFighter::allOnMap(UnitType::MapObject)) {
            if (candidate->objectInfo().typeId == kFirstType + index)
                return candidate;
        }
        return nullptr;
    }

    static void use(int item) { battle().useItemSkill(ItemProcessor::getSkillItem(item), &player()); }

    /// Plays a round with a straight shot, and gives where that ended.
    Point shoot(float pull = 200)
    {
        fire(pull);
        runUntilPlayerTurn();
        return battle().impactPoint();
    }

    // With nothing in its way a shot at full pull lands at x 1284, just past column 40, which
    // begins at 1280.
    static bool fliesToTheEnd(Point impact) { return impact.x > 1280; }
    static int collected() { return battle().result().pickupsCollected; }
};

TEST_F(MapObjects, TheLayoutPlacesWhatIsKnownAndOnTheMap)
{
    // The arena's last column is 63 and its last row 31.
    lay({{Crate, {20, 4}, 0},
         {9999, {21, 4}, 0},
         {Crate, {70, 4}, 0},
         {SeaMine, {22, 5}, 5},
         {Boulder, {23, 6}, 1},
         {Crate, {63, 31}, 0},
         {Crate, {64, 8}, 0},
         {Crate, {40, 32}, 0}});
    scatterCoins({{3, 2}, {99, 2}, {5, 2}, {64, 2}, {6, 32}});
    start();

    // Of the eight entries, the unknown model 9999 and the three beyond column 63 or row 31 are
    // dropped. Indexes 0, 3, 4 and 5 remain.
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(4));
    // An object stands at the corner of its cell, 22 * 32 and 5 * 32. Finding it under index 3
    // also shows that dropped entries do not shift the type ids after them.
    EXPECT_EQ(object(3)->getPosition(), Point(704, 160));
    std::vector<int> occluders;
    for (const auto& entry : BattleOccludedOBJMge::getSingleton()->entries())
        occluders.push_back(entry.id);
    // Entries are known by their index in the layout, dropped ones included. The sea mine at index
    // 3 is on the map but is no occluder.
    EXPECT_EQ(occluders, (std::vector{0, 4, 5}));

    // The number placed counts all five coins of the row, although three of them lie off the map.
    EXPECT_EQ(battle().result().pickupsPlaced, 5);
    EXPECT_THAT(unitsOnMap(UnitType::Pickup), SizeIs(2));
    // The id ends in the coin's index in the row, here 2. Unlike objects, coins stand in the
    // middle of their cell: 5 * 32 + 16 is 176 and 2 * 32 + 16 is 80.
    EXPECT_EQ(battle().getcurBattlePlay(60000002)->getPosition(), Point(176, 80));
}

TEST_F(MapObjects, ALayoutRowIsReadOnlyAsFarAsItGoes)
{
    // The count promises two billion objects, but only one full record of five columns follows,
    // and the second stops after its x. Reading has to end with the columns, not with the count.
    addRows("MapAllobjinfo", "7|2000000000|2001|3|4|9|2|2001|30");
    TableParser::getSingleton()->initData();
    __MapItemObjInfo__ layout;
    BattleMge::getAllMapObjInfo(7, layout);
    ASSERT_THAT(layout.objects, SizeIs(1));
    const __MapObjInfo__& record = layout.objects[0];
    // Kind and param2 are not in the layout row; they come from the type row that its last column,
    // 2, refers to.
    EXPECT_EQ(std::tuple(record.id, record.cellX, record.cellY, record.sortKey, record.kind, record.param2),
              std::tuple(Crate, 3, 4, 9, MapObjectKind::Bomb, 220));
}

TEST_F(MapObjects, OccludersInFrontGiveHalfTheWidestGapBetweenNeighbours)
{
    start();
    auto* occluders = BattleOccludedOBJMge::getSingleton();
    const Point origin = player().getPosition();
    for (int id = 0; const Point offset : {Point(50, 50), {50, 0}, {-50, 50}, {90, 90}, {0, 50}})
        occluders->addOccludedOBJInfo({id++, origin + offset});
    // The point (90, 90) is about 127 pixels away, out of the reach of 100. The 45 is half the
    // right angle between (50, 0) and (0, 50), although (50, 50) lies between those two, so
    // neighbours are not meant by angle.
    EXPECT_NEAR(occluders->getOccludedOBJAngle(&player(), 100), 45, 0.01);
    // Adding id 1 again replaces its entry. At 500 pixels it is out of reach, which leaves 45
    // degrees between (50, 50) and (0, 50), and half of that is 22.5.
    occluders->addOccludedOBJInfo({1, origin + Point(500, 0)});
    EXPECT_NEAR(occluders->getOccludedOBJAngle(&player(), 100), 22.5, 0.01);
}

TEST_F(MapObjects, EachObstacleStopsShotsInItsOwnWay)
{
    lay({{Crate, {18, kShotRow}, MapObjectKind::Breakable},
         {Tower, {24, kShotRow}, MapObjectKind::MultiPart},
         {Boulder, {28, kShotRow}, 1},
         {Boulder, {34, kShotRow}, MapObjectKind::Breakable}});
    start();

    // A shot stops short of the object's own x: 18 * 32 is 576, and 70 less gives 506. The
    // tolerance of 40 leaves room for the spacing of the shot's positions.
    EXPECT_NEAR(shoot().x, 18 * 32 - 70, 40);
    EXPECT_EQ(object(0), nullptr);
    EXPECT_THAT(BattleOccludedOBJMge::getSingleton()->entries(), SizeIs(3));

    int hits = 0;
    // Each shot that ends before the tower's column counts as a hit, and the first to get past
    // ends the loop. The limit of 5 keeps a tower that never gives way from hanging the test.
    while (shoot().x < 24 * 32 && hits < 5)
        ++hits;
    EXPECT_THAT(hits, testing::AllOf(testing::Ge(1), testing::Le(3))) << "the tower loses a part a hit";
    EXPECT_NE(object(1), nullptr);

    // This is still the impact of the loop's last shot, which passed both the worn-down tower and
    // the boulder in column 28.
    EXPECT_NEAR(battle().impactPoint().x, 34 * 32 - 70, 40) << "an inert object is no obstacle";
    EXPECT_NE(object(3), nullptr) << "it lacks the bone of breakable things";
}

TEST_F(MapObjects, AGhostPassesAndADrillBreaksAsManyAsItsCount)
{
    lay({{Crate, {18, kShotRow}, 0},
         {Crate, {24, kShotRow}, 0},
         {Crate, {30, kShotRow}, 0},
         {Crate, {36, kShotRow}, 0}});
    start();
    use(GhostTorpedo);
    EXPECT_TRUE(fliesToTheEnd(shoot()));
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(4));
    shoot(20);

    player().setSkillInfo_action(ItemEffect::Pierce, 2, 0, 0, 0);
    // With a count of 2 the shot breaks the crates in columns 18 and 24 and flies on. The third
    // stops it and breaks as well, so one of four is left.
    EXPECT_NEAR(shoot().x, 30 * 32 - 70, 40);
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(1));
}

TEST_F(MapObjects, AShotWithoutItsSkeletonStillHitsWhereItIs)
{
    // The map has 32 rows, so the first crate's row, 19, mirrors the shot's row, 13. It would be
    // hit if the shot's height were measured from the wrong edge.
    lay({{Crate, {18, 32 - kShotRow}, 0}, {Crate, {24, kShotRow}, 0}});
    start();
    player().info().bomblook = "never_loaded";
    shoot();
    EXPECT_NE(object(0), nullptr);
    EXPECT_EQ(object(1), nullptr);
}

TEST_F(MapObjects, AChestGivesItsItemOnceAndThenBreaks)
{
    lay({{Chest, {24, kShotRow}, MapObjectKind::Chest, {1, RepairKit}}});
    start();
    player().info().nCurrLife = 100;

    EXPECT_FALSE(fliesToTheEnd(shoot()));
    const UnitList items = unitsOnMap(UnitType::MapItem);
    ASSERT_THAT(items, SizeIs(1));
    // The item appears 100 pixels above the chest, which itself is still standing.
    EXPECT_EQ(items[0]->getPosition(), object(0)->getPosition() - Point(0, 100));

    const Point home = player().getPosition();
    // Raised by 110, the shot clears the chest but goes through the item. Taking it adds 300 life
    // and does not stop the shot.
    player().setPosition(home - Point(0, 110));
    EXPECT_TRUE(fliesToTheEnd(shoot()));
    EXPECT_EQ(player().info().nCurrLife, 400);
    EXPECT_THAT(unitsOnMap(UnitType::MapItem), IsEmpty());

    player().setPosition(home);
    EXPECT_FALSE(fliesToTheEnd(shoot()));
    EXPECT_EQ(object(0), nullptr);
}

TEST_F(MapObjects, ABombHurtsEachUnitOnceHoweverMuchItClearsAway)
{
    lay({{SeaMine, {24, kShotRow}, MapObjectKind::Bomb, {kMineSkill, 220}},
         {Boulder, {27, 16}, 0},
         {Crate, {25, 17}, 0},
         {Crate, {40, 20}, 0}});
    // The monster is about 187 pixels from the mine, and the boulder and the nearer crate are
    // about 135. The crate in column 40 is some 560 away and is the one object left.
    enter({.monsters = {{.kind = Dummy, .cell = {29, 10}}}});
    shoot();
    // A single hit of 220. Counting the blast again for an object it clears away would leave less
    // than 780.
    EXPECT_EQ(monster(0).info().nCurrLife, 780);
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(1));
    EXPECT_THAT(unitsOnMap(UnitType::Effect), IsEmpty());
}

TEST_F(MapObjects, AFlowZoneCarriesAShotAwayUnlessABoxBlocksIt)
{
    // The box names the zone by type id in its third parameter, so the zone has to be first in the
    // list to get kFirstType.
    lay({{Upwelling, {26, 11}, MapObjectKind::FlowZone, {0, 60}},
         {Crate, {18, 8}, MapObjectKind::PushBox, {0, 0, kFirstType, 60}}});
    start();

    fire(200);
    runUntil([] { return !unitsOnMap(UnitType::Shot).empty(); });
    const Ref<CFighter> shot = unitsOnMap(UnitType::Shot)[0];
    // The flight action ends when the zone takes the shot over, so the position read next is where
    // it was caught. The reference keeps the shot readable after it has left the map.
    runUntil([&] { return !shot->getActionByTag(kFlightActionTag); });
    const Point caught = shot->getPosition();
    stepSeconds(1);
    EXPECT_NEAR(shot->getPosition().y - caught.y, 200, 5);
    runUntilPlayerTurn();
    // From there the shot is carried 200 pixels to the right and 400 down before it ends.
    EXPECT_NEAR((battle().impactPoint() - caught - Point(200, 400)).length(), 0, 0.1);

    const Point home = player().getPosition();
    player().setPosition(Point(home.x, 8 * 32));
    shoot();
    // A full push is 260 pixels, which takes the box from 576 to 836, next to the zone's x of 832.
    // From then on it shields the shot's row.
    EXPECT_NEAR(object(1)->getPosition().x, 18 * 32 + 260, 0.1);
    player().setPosition(home);
    EXPECT_TRUE(fliesToTheEnd(shoot()));

    // The zone must still find its resistance when the box linked to it has no bone.
    object(1)->RemoveBone();
    EXPECT_EQ(object(0)->getFlowResistance(home), 60);
}

TEST_F(MapObjects, AFlowZoneRestsOnWhatIsInItsColumn)
{
    lay({{Upwelling, {24, 25}, MapObjectKind::FlowZone, {0, 0}}, {Crate, {24, kShotRow}, MapObjectKind::FloatingBox}});
    start();
    // The zone is laid in row 25, at y 800, but starts at the box above it in the same column, in
    // row 13 at y 416. Once the box is pushed aside it returns to its own row.
    EXPECT_EQ(object(0)->getPosition(), Point(768, 416));
    object(1)->movebox_action(0.2f, Facing::Right, ArcSense::Flat);
    stepSeconds(0.3);
    EXPECT_EQ(object(0)->getPosition(), Point(768, 800));
}

TEST_F(MapObjects, SwitchesValvesAndControllersWorkAsAShotPasses)
{
    lay({{Boulder, {50, 25}, 0},
         {Upwelling, {56, 25}, MapObjectKind::FlowZone},
         {Wheel, {18, kShotRow}, MapObjectKind::FlowSwitch, {kFirstType}},
         {Wheel, {26, kShotRow}, MapObjectKind::Valve, {kFirstType + 1}},
         {Wheel, {34, kShotRow}, MapObjectKind::FlowController, {1}}});
    start();
    // Gives the controller a current to change; without one the wait below would prove nothing.
    battle().setPvP_folwData(CurrentKind::Rightward, 1);
    fire(200);
    runUntil([] { return battle().current().kind == CurrentKind::None; });
    // Still round 1, so the current changed while the shot was flying and not at the end of the
    // turn.
    EXPECT_EQ(battle().progress().round, 1);
    runUntilPlayerTurn();

    EXPECT_TRUE(fliesToTheEnd(battle().impactPoint()));
    // The boulder, the switch that names it and the controller are gone. The zone and its valve
    // remain, so the next shot can turn the valve back.
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(2));
    EXPECT_EQ(object(1)->requestedMovement(), "object_2005_02");
    shoot();
    EXPECT_EQ(object(1)->requestedMovement(), "object_2005_01");
}

TEST_F(MapObjects, ShuttlesGoToAndFroAndBlocksRiseOffTheMap)
{
    lay({{Boulder, {40, 20}, MapObjectKind::HorizontalShuttle, {3, 500, 500, 0}},
         {Boulder, {50, 20}, MapObjectKind::VerticalShuttle, {2, 500, 500, 200}},
         {Boulder, {45, 7}, MapObjectKind::RisingBlock, {4, 100}}});
    start();
    Rect sideways(object(0)->getPosition(), {}), upright(object(1)->getPosition(), {});
    // The position is taken before each step, so the start counts too, and the rectangles grow to
    // cover all the ground each shuttle reaches.
    for (int frame = 0; frame < 150; ++frame, step()) {
        sideways = sideways.united({object(0)->getPosition(), {}});
        upright = upright.united({object(1)->getPosition(), {}});
    }
    EXPECT_NEAR((sideways.origin - Point(1280, 640)).length() + sideways.size.height, 0, 0.1);
    // The first parameter is the way in cells: 3 * 32 is 96 sideways and 2 * 32 is 64 upright.
    EXPECT_NEAR(sideways.size.width, 96, 0.1);
    EXPECT_NEAR(upright.size.height + upright.size.width, 64, 0.1);

    // Four cells up from row 7: 224 - 128 is 96. The next rise would end at -32, above the map, so
    // the block is removed.
    EXPECT_NEAR(object(2)->getPosition().y, 96, 0.1);
    shoot(60);
    EXPECT_EQ(object(2), nullptr);
}

TEST_F(MapObjects, CoinsCountOnceWhetherPassedBlastedOrAttracted)
{
    scatterCoins({{20, kShotRow}, {39, kShotRow}, {41, 16}, {25, 19}, {25, 28}});
    start();
    shoot();
    // Two coins lie on the shot's path and the one at column 41 within its blast. The coin at
    // column 39 is both passed and close to the blast, yet counts once.
    EXPECT_EQ(collected(), 3);
    EXPECT_EQ(std::ranges::count(playedSounds(), "stella_star_2.mp3"), 3);
    use(MagnetShot);
    shoot();
    // The magnet brings in the coin in row 19, while the one in row 28 is too far below the path.
    EXPECT_EQ(collected(), 4);
}

TEST_F(MapObjects, WhatABlackHoleSwallowsIsNoObstacleAnyMore)
{
    lay({{Crate, {30, kShotRow}, 0}, {Boulder, {26, 18}, 0}});
    scatterCoins({{24, 9}});
    start();
    use(Whirlpool);
    shoot(90);
    EXPECT_EQ(collected(), 2);
    EXPECT_NE(object(1), nullptr);
    EXPECT_TRUE(fliesToTheEnd(shoot()));
    // The swallowed crate has to leave the occluders as well as the map; the entry left is the
    // boulder's.
    EXPECT_THAT(BattleOccludedOBJMge::getSingleton()->entries(), SizeIs(1));
}

TEST_F(MapObjects, ALaidMineGoesOffAtTheNextShotAndInkFades)
{
    enter({.monsters = {{.kind = Dummy, .cell = {31, 10}}}});
    use(MineTorpedo);
    const Point laidAt = shoot(110);
    ASSERT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(1));
    EXPECT_EQ(unitsOnMap(UnitType::MapObject)[0]->getPosition(), laidAt);
    player().state() = {};
    shoot();
    // The mine was laid by the earlier shot and takes 220 from the monster in the round of this
    // one.
    EXPECT_EQ(monster(0).info().nCurrLife, 780);

    use(InkTorpedo);
    shoot(60);
    stepSeconds(2);
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), SizeIs(1));
    player().state() = {};
    shoot(60);
    stepSeconds(2);
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), IsEmpty());
}

TEST_F(MapObjects, OnlyABlastWithItsSkeletonLaysAMine)
{
    enter({.monsters = {{.kind = Dummy}}});
    player().info().bombSkill.hurtEffect = "never_loaded";
    use(MineTorpedo);
    fireAt(monster(0));
    runUntilPlayerTurn();
    // The mine comes from the blast's skeleton, so without one nothing is laid, but the round
    // still has to end.
    EXPECT_THAT(unitsOnMap(UnitType::MapObject), IsEmpty());
    EXPECT_EQ(battle().progress().round, 2);
}

TEST_F(MapObjects, AFloatingBurnWithNothingToBurnStillEndsTheTurn)
{
    // The item floats in column 20 of row 13, in the path of the shot, and is picked up on the
    // way.
    addRows("s_instance_special_objects", "90001|0|20|13|1|0|0|0|0|0|0|object_3001|object_3001_07");
    enter({.monsters = {{.kind = Dummy}}, .mapItems = {{90001, Incendiary}}});
    fireAt(monster(0));
    runUntilPlayerTurn();
    EXPECT_THAT(unitsOnMap(UnitType::MapItem), IsEmpty());
    // A direct hit of 80 and a blast of 200, with nothing added for burning.
    EXPECT_EQ(monster(0).info().nCurrLife, 720);
    EXPECT_EQ(battle().progress().round, 2);
}

TEST_F(MapObjects, AFloatingTripleShotMakesThreeBlastsAndOneTurn)
{
    addRows("s_instance_special_objects", "90001|0|20|13|1|0|0|0|0|0|0|object_3001|object_3001_02");
    enter({.mapItems = {{90001, TripleShot}}});
    fireAt(monster(0));
    runUntilPlayerTurn();
    EXPECT_EQ(monster(0).info().nCurrLife, 1000 - 80 - 3 * 200);
    // The player is listed once, so the three blasts belong to one shot and pass the turn on once.
    EXPECT_EQ(shooters(), (std::vector{kPlayerId, kFirstMonsterId}));
}

TEST_F(MapObjects, ARisingItemGoesAfterItsLastRise)
{
    addRows("s_instance_special_objects", "90001|1|50|20|1|0|40|1|100|0|0|object_3001|object_3001_01");
    start({{90001, RepairKit}});
    ASSERT_THAT(unitsOnMap(UnitType::MapItem), SizeIs(1));
    // Row 20 lies at y 640, and the rise of 40 from the table brings the item to 600.
    EXPECT_NEAR(unitsOnMap(UnitType::MapItem)[0]->getPosition().y, 600, 0.1);
    shoot(60);
    EXPECT_THAT(unitsOnMap(UnitType::MapItem), IsEmpty());
}

TEST_F(MapObjects, AnItemOfARowTheTableLacksIsNotMade)
{
    start();
    EXPECT_EQ(MapobjFighter::createUseMapItem(90009, RepairKit), nullptr);
}

TEST_F(MapObjects, AProfitBoxStandsAtZeroAndBreaksBelow)
{
    start();
    __MapGoldObjInfo__ record;
    BattleMge::getMapItemInfo(kCoin, record);
    MapobjFighter* box = MapobjFighter::createItemobj(record);
    box->setBoxHp(10);
    // Ten points of damage bring the box to exactly zero, which it survives. The next point breaks
    // it, and a box already broken does not report it a second time.
    EXPECT_FALSE(box->CollisionBox(10));
    EXPECT_THAT(playedSounds(), Contains("boxdown.mp3"));
    EXPECT_TRUE(box->CollisionBox(1));
    EXPECT_FALSE(box->CollisionBox(1));
}

} // namespace
