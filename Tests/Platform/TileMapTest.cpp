/*
 * Checks tile maps from file to screen, and the path search over cells. The TileMap fixture runs a
 * scene holding a map and writes a tileset with coloured quarters, so that flips show in a few
 * pixels. Tests that need map data write it with writeMap and load it directly or through
 * launchMap, which works over the following steps; hence the step calls before results are read.
 * The path search uses mazes drawn as text.
 */
#include "Engine/Graphics/Renderer.h"
#include "KX/KXAStart.h"
#include "KX/KXMainScene.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite = Color::white(), kGrey(99, 99, 99);

/// One tile plain, flipped each of three ways and turned; then a second tile.
constexpr const char* kCsv = R"(<data encoding="csv">1,2147483649,1073741825,
    536870913,2684354561,2</data>)";

struct Map : KXMainScene {
    void didFinishLaunching() override { ++launches; }
    int launches = 0;
};

struct Unit : KXSceneElement {
    void draw() override { onDraw(); }
    std::function<void()> onDraw = [] {};
};

class TileMap : public EngineTest {
protected:
    TileMap()
    {
        auto* scene = makeAutoreleased<Scene>();
        scene->addChild(map);
        director().runScene(scene);

        // Two tiles of 32 with a margin of 1 and a spacing of 2: four coloured quarters, and grey.
        Image tiles(68, 34, kGrey);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                tiles.at(x + 1, y + 1) = y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite);
        }
        writeImage("maps/sets/tiles.pn", tiles);
        writeFile(
            "maps/sets/tiles.tsx",
            R"(<tileset tilewidth="32" tileheight="32" margin="1" spacing="2"><image source="tiles.png"/></tileset>)");
    }

    // Replaces the map of the call before. The width is text so that a damaged number fits in.
    std::string writeMap(const std::string& data, const std::string& more = "", const std::string& width = "3")
    {
        return writeFile("maps/1.tmx",
                         R"(<map orientation="orthogonal" tilewidth="32" tileheight="32" height="2" width=")" + width +
                             R"("><tileset firstgid="1" source="sets/tiles.tsx"/><layer>)" + data + "</layer>" + more +
                             "</map>");
    }

    Ref<Map> map = makeRef<Map>();
};

TEST_F(TileMap, EveryEncodingGivesTheSameCells)
{
    const char* encodings[] = {
        kCsv,
        R"(<data encoding="base64">
            AQAAAAEAAIABAABAAQAAIAEAAKACAAAA </data>)",
        R"(<data encoding="base64" compression="zlib">eJxjZGBgYGRgaABiByBWAOIFTEAxABBwAYg=</data>)",
        R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkYGBgZGBoAGIHIFYA4gVMQDEA3MY64RgAAAA=</data>)",
    };
    for (const char* data : encodings) {
        const auto loaded = KXTileMapData::load(writeMap(data));
        ASSERT_TRUE(loaded) << data;
        // The top three bits are flags: 0x8 flips left to right, 0x4 top to bottom, 0x2 swaps the
        // axes. 2684354561 is 0xa0000001, tile 1 with the axes swapped and then flipped left to
        // right.
        EXPECT_THAT(loaded->layers.at(0).cells, ElementsAre(1, 0x80000001, 0x40000001, 0x20000001, 0xa0000001, 2));
    }
}

TEST_F(TileMap, ADamagedMapIsLoggedAndLeavesNoMap)
{
    // Two rows of three need six cells. Two rows of 2000000000 would need 4000000000, beyond a
    // signed 32-bit int.
    const std::pair<const char*, const char*> damaged[] = {
        {R"(<data encoding="csv">1,2,3</data>)", "3"},
        {R"(<data encoding="csv">1,2,x,4,5,6</data>)", "3"},
        {R"(<data encoding="base64">?</data>)", "3"},
        {R"(<data encoding="base64" compression="zlib">eJxjZGBg</data>)", "3"},
        {"<data", "3"},
        {kCsv, "2000000000"},
        {kCsv, "-3"},
    };
    for (const auto& [data, width] : damaged) {
        const std::size_t errors = loggedErrors().size();
        map->launchMap(writeMap(data, "", width));
        step(2);
        EXPECT_EQ(map->getMap(), nullptr) << data;
        EXPECT_GT(loggedErrors().size(), errors) << data;
    }
    EXPECT_EQ(map->launches, 0);
}

TEST_F(TileMap, TilesAreFlippedAndTurnedAndTheMaskIsNotDrawn)
{
    // The mask is filled with the grey tile, which would cover the colours if it were drawn.
    map->launchMap(writeMap(kCsv, R"(<layer name="mask"><data encoding="csv">2,2,2,2,2,2</data></layer>)"));
    step(2);
    const Image shot = screenshot();

    const std::pair<Color, Color> topHalves[] = {{kRed, kGreen}, {kGreen, kRed}, {kBlue, kWhite},
                                                 {kRed, kBlue},  {kBlue, kRed},  {kGrey, kGrey}};
    for (int cell = 0; cell < 6; ++cell) {
        // Samples the middle of the two upper quarters, with y counted upwards. The map is 64
        // high, so the top row is sampled at 56 and the next at 24; cell 4 gives (40, 24) and (56,
        // 24).
        const Point left(cell % 3 * 32 + 8, 56 - cell / 3 * 32);
        EXPECT_EQ(std::pair(pixelAt(shot, left), pixelAt(shot, left + Point(16, 0))), topHalves[cell]) << cell;
    }
}

TEST_F(TileMap, TilesOutOfSightAreNotDrawn)
{
    map->launchMap(writeMap(kCsv));
    step(2);
    EXPECT_EQ(renderer().drawCalls(), 1u);
    // The map is 96 wide, so at -97 its right edge lies one pixel left of the view.
    map->setPosition(-97, 0);
    step();
    EXPECT_EQ(renderer().drawCalls(), 0u);
}

TEST_F(TileMap, TheMaskCountsFromTheTopAndBlocksTheOutside)
{
    map->launchMap(writeMap(kCsv, R"(<layer name="mask"><data encoding="csv">0,1,0,0,0,0</data></layer>)"));
    EXPECT_EQ(map->launches, 0);
    step(3);
    EXPECT_EQ(map->launches, 1);

    // The blocked cell spans x 32 to 64 and y 0 to 32. A plain cast to int would turn -0.5 into 0,
    // a free cell, though the point lies outside.
    const std::pair<Point, bool> places[] = {{{40, 10}, true}, {{40, 40}, false}, {{0, 0}, false},    {{-0.5, 0}, true},
                                             {{96, 0}, true},  {{0, 64}, true},   {{1e30, NAN}, true}};
    for (const auto& [place, blocked] : places)
        EXPECT_EQ(map->isPassMaskPos(place), blocked) << place.x << ", " << place.y;

    map->setAnchorPoint({0, 0});
    map->setScale(2);
    // The scaled map is 128 high, so 108 from the bottom is 20 from the top; halving 80 and 20
    // gives (40, 10).
    EXPECT_EQ(map->screenPointToMapPoint(director().flipY({80, 108})), Point(40, 10));
}

TEST_F(TileMap, ElementsAreDrawnByDepthAndMayLeaveAndReturn)
{
    std::string drawn;
    const auto add = [&](char name, int y) {
        auto* unit = makeAutoreleased<Unit>();
        unit->onDraw = [&drawn, name] { drawn += name; };
        unit->setPosition(0, y);
        map->addElement(unit);
        return unit;
    };
    Unit* a = add('a', 30);
    add('b', 10);
    Unit* c = add('c', 30);
    step();
    // Lower y comes first, and a and c, equal at 30, keep the order they were added in.
    EXPECT_EQ(std::exchange(drawn, ""), "bac");

    map->removeElement(a);
    EXPECT_FALSE(a->isStarted());
    // The 5 counts as depth instead of the y of 30, so a now comes before b at 10.
    map->addElement(a, 5);
    EXPECT_TRUE(a->isStarted());
    c->setVisibled(false);
    step();
    EXPECT_EQ(drawn, "ab");
}

TEST_F(TileMap, AnElementThatHasLeftDoesNotPointToADeadScene)
{
    const auto unit = makeRef<Unit>();
    auto other = makeRef<KXMainScene>();
    other->addElement(unit);
    other->removeElement(unit);
    EXPECT_EQ(unit->getMainScene(), other.get());
    // The unit outlives its scene, so its way back must turn to null rather than dangle.
    other.reset();
    EXPECT_EQ(unit->getMainScene(), nullptr);
}

struct Maze : KXAStartDelegate {
    bool isValidOfCell(KXAStart*, int x, int y) override
    {
        return x >= 0 && y >= 0 && y < std::ssize(rows) && x < std::ssize(rows[y]) && rows[y][x] != '#';
    }

    /// From the top left to the top right, as the cells' digits.
    std::string solve()
    {
        KXAStart finder;
        finder.setDelegate(this);
        std::string cells;
        // findPath takes the goal first and the start second, and next leads from start to goal.
        for (const auto* node = finder.findPath(rows[0].size() - 1, 0, 0, 0); node; node = node->next)
            cells += std::to_string(node->x) + std::to_string(node->y) + " ";
        return cells;
    }

    std::vector<std::string> rows;
};

TEST(PathFinding, GivesAShortestWayFromTheWalkerWithoutCuttingCorners)
{
    // With a wall at 10, the step from 00 to 11 would cut its corner, so the way goes through 01.
    // With the wall at 20 that same step is free. A start equal to the goal gives one cell.
    const std::pair<std::vector<std::string>, const char*> mazes[] = {
        {{"..."}, "00 10 20 "},
        {{"."}, "00 "},
        {{".#.", "..."}, "00 01 11 21 20 "},
        {{"..#..", "....."}, "00 11 21 31 40 "},
        {{".#.", "#.."}, ""},
        {{"..#"}, ""},
    };
    for (const auto& [rows, path] : mazes) {
        Maze maze;
        maze.rows = rows;
        EXPECT_EQ(maze.solve(), path);
    }
}

} // namespace
