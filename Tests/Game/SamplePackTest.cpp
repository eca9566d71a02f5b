/*
 * Loads the skeletons, frame animations, tables and maps of the sample pack and checks that they
 * fit together. The tests walk folders or table rows and look up whatever a row refers to. Some
 * lookups are checked on the spot, while others only leave an error in the log, which the fixture
 * inspects when a test ends.
 */
#include "App/Support/Resources.h"
#include "Armature/KXArmatureNode.h"
#include "Armature/Skeleton/Armature.h"
#include "Data/TableParser.h"
#include "KX/KXAnimationFactory.h"
#include "KX/KXTileMap.h"
#include "Support/UiTest.h"

#include <filesystem>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

/// Reads the sample pack with the client's own readers, so that a slip in a table or a drawing shows here and not in
/// the middle of a battle.
class SamplePack : public UiTest {
protected:
    // Runs after the body of each test, so a lookup whose result is dropped can still fail the
    // test through the log.
    ~SamplePack() override
    {
        EXPECT_THAT(loggedErrors(), IsEmpty());
        EXPECT_THAT(loggedText(), Not(HasSubstr("resource not found")));
    }

    static std::vector<std::string> namesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        // The pack's folder is found through a file known to lie at its root. The names lose their
        // extension, so "1000.plist" would give "1000".
        for (const auto& entry : fs::directory_iterator(fs::path(resourcePath("zh-cn.ini")).parent_path() / folder))
            names.push_back(entry.path().stem());
        // An empty folder has to fail here, because the loops over these names would otherwise
        // pass without checking anything.
        EXPECT_THAT(names, Not(IsEmpty())) << folder;
        return names;
    }

    static std::vector<TableRow> rowsOf(const std::string& table)
    {
        TableParser::Table lines;
        TableParser::parse(resourcePath("table/" + table + ".txt"), lines);
        std::vector<TableRow> rows;
        for (const auto& [key, line] : lines)
            rows.emplace_back(line);
        EXPECT_FALSE(rows.empty()) << table;
        return rows;
    }

    /// Null when it does not load.
    Armature* skeleton(const std::string& name)
    {
        // Nodes are kept by name for the length of a test, since many rows share a skeleton. The
        // first request leaves an empty entry, which is then filled; a failed creation stays null
        // and is tried again at the next request.
        Ref<KXArmatureNode>& node = m_skeletons[name];
        if (!node)
            node = KXArmatureNode::createWithJsonFile(name.c_str());
        // The armature may come later than its node, hence the wait. The pointer belongs to the
        // node in m_skeletons and lives no longer than the fixture.
        return node && await([&] { return node->getArmature() != nullptr; }) ? node->getArmature() : nullptr;
    }

private:
    std::map<std::string, Ref<KXArmatureNode>> m_skeletons;
};

TEST_F(SamplePack, EverySkeletonAndFrameAnimationLoads)
{
    for (const std::string& name : namesIn("ani/armature")) {
        Armature* armature = skeleton(name);
        ASSERT_TRUE(armature) << name;
        EXPECT_GT(armature->boundingBox().size.width, 0) << name;
    }
    for (const std::string& name : namesIn("ani/img")) {
        const bool belongsToParticles = name == "1000" || name == "5006";
        // Each file in this folder must have a name that starts with a number, since stoi throws
        // on anything else, even for the two names exempted above.
        const int group = std::stoi(name);
        EXPECT_TRUE(belongsToParticles || KXAnimationFactory::getSingleton()->generateAnimationFormPlist(group, group))
            << name;
    }
}

TEST_F(SamplePack, TablesNameOnlyMovementsThatExist)
{
    // One kind of reference: the column that names the skeleton, and how to derive from the same
    // row the movement it has to contain.
    struct Reference {
        const char* table;
        int skeletonColumn;
        std::function<std::string(const TableRow&)> movement;
    };
    const auto column = [](int index) { return [=](const TableRow& row) { return row.text(index); }; };
    // A flight movement is named after its skeleton: a row with "shell" in that column must have
    // the movement "shell_01".
    const auto flightOf = [](int index) { return [=](const TableRow& row) { return row.text(index) + "_01"; }; };
    const auto death = [](const TableRow&) { return "dead01"; };
    const Reference references[] = {
        {"magictype", 1, flightOf(1)},
        {"magictype", 9, column(11)},
        {"s_bomb_type", 3, flightOf(3)},
        {"s_submarine_type", 3, death},
        {"s_monster_lookface", 4, death},
        {"s_monster_lookface", 7, flightOf(7)},
        {"MapobjData", 1, column(2)},
        {"gold_item", 5, column(6)},
        {"s_instance_special_objects", 11, column(12)},
    };
    for (const Reference& reference : references) {
        for (const TableRow& row : rowsOf(reference.table)) {
            // Adds the table and the row's first column to a failure, which would not otherwise
            // tell which row is at fault.
            SCOPED_TRACE(reference.table + (" " + row.text(0)));
            Armature* armature = skeleton(row.text(reference.skeletonColumn));
            ASSERT_TRUE(armature);
            armature->getAnimation()->play(reference.movement(row));
            EXPECT_EQ(armature->getAnimation()->currentMovementName(), reference.movement(row));
        }
    }
}

TEST_F(SamplePack, HasEveryTableIconBackdropAndTune)
{
    // A lookup that fails is logged, and that fails the test.
    TableParser::getSingleton()->initData();
    for (const TableRow& item : rowsOf("itemtype"))
        resourcePath("item/" + item.text(3) + ".png");
    for (const TableRow& map : rowsOf("s_map")) {
        resourcePath("Audio/" + map.text(5) + ".mp3");
        resourcePath("map/" + map.text(6) + ".jpg");
    }
}

TEST_F(SamplePack, UnitsStartInOpenWaterAboveASolidFloor)
{
    std::map<int, Ref<KXTileMap>> maps;
    for (const TableRow& row : rowsOf("s_map")) {
        const Ref<KXTileMap> map = KXTileMap::load(resourcePath("map/" + row.text(3) + ".tmx"));
        ASSERT_TRUE(map) << row.text(0);
        // The lowest row is the map's height in tiles less one: a height of 640 with tiles of 32
        // makes 20 rows, so row 19 is tested, in column 0.
        EXPECT_TRUE(map->isBlocked(0, map->getSize().height / map->getTileSize().height - 1)) << row.text(0);
        maps[row.number(0)] = map;
    }
    // The maps must all be loaded by now. A row that names an unknown map makes at() throw, which
    // fails the test as well.
    for (const TableRow& dive : rowsOf("instance_template"))
        EXPECT_FALSE(maps.at(dive.number(2))->isBlocked(dive.number(3), dive.number(4))) << dive.text(0);
    // Column 1 is the map's key here and the dive's number in SampleDive::setupOf, so this relies
    // on a dive sharing its number with its map.
    for (const TableRow& monster : rowsOf("monstergen"))
        EXPECT_FALSE(maps.at(monster.number(1))->isBlocked(monster.number(3), monster.number(4))) << monster.text(0);
}

} // namespace
