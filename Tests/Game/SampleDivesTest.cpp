#include "Data/TableParser.h"
#include "Support/BattleTest.h"

namespace {

/// Plays a dive of the sample pack with the captain for whom it is balanced, and never bends a shot.
class SampleDive : public BattleTest {
protected:
    /// What the server would send.
    static Setup setupOf(int dive)
    {
        Setup setup{.monsters = {},
                    .numbers = {.atk = 130, .def = 60, .life = 1000, .power = 100, .xDist = 1100, .yDist = 170},
                    .shotLimit = TableRow(TableParser::load("table/instance_template.txt").at(dive)).number(10),
                    .dungeon = dive};
        const auto types = TableParser::load("table/s_monstertype.txt");
        for (const auto& [id, line] : TableParser::load("table/monstergen.txt")) {
            const TableRow place(line);
            if (place.number(1) != dive)
                continue;
            Monster monster;
            place.read(2, monster.kind, monster.cell.x, monster.cell.y);
            const TableRow type(types.at(monster.kind));
            type.read(1, monster.attack, monster.defence);
            type.read(4, monster.life);
            type.read(6, monster.range, monster.weight);
            setup.monsters.push_back(monster);
        }
        for (const auto& [id, line] : TableParser::load("table/s_instance_special_objects.txt")) {
            if (id / 100 == dive)
                setup.mapItems.push_back({id, TableRow(line).number(10)});
        }
        return setup;
    }

    static bool isOver()
    {
        const int state = battle().progress().state;
        return state == BattleState::Won || state == BattleState::Lost;
    }

    void playOn(const std::function<void()>& shoot)
    {
        while (!isOver() && !HasFailure()) {
            shoot();
            runUntil([] { return isOver() || isPlayersTurn(); });
        }
    }
};

class EverySampleDive : public SampleDive, public testing::WithParamInterface<int> {};

TEST_P(EverySampleDive, IsWonWithStraightShots)
{
    enter(setupOf(GetParam()));
    playOn([&] { fireAt(*battle().getByattackobj(-1)); });
    EXPECT_EQ(battle().progress().state, BattleState::Won);
    EXPECT_THAT(loggedText(), testing::Not(testing::HasSubstr("resource not found")));
}

INSTANTIATE_TEST_SUITE_P(Pack, EverySampleDive, testing::Values(101, 102, 103));

TEST_F(SampleDive, TheFirstIsWonEvenByOneWhoAlwaysOvershoots)
{
    enter(setupOf(101));
    playOn([&] { fire(200); });
    EXPECT_EQ(battle().progress().state, BattleState::Won);
}

} // namespace
