/*
 * Builds the battle setup of one sample dive straight from the pack's tables: the row keyed by the
 * dive gives the shot limit, each placement of that dive becomes a monster completed from its type
 * row, and the map items are picked by their ids. The captain's numbers are fixed here, so a
 * change to them shifts the balance that the dives are tested for.
 */
#pragma once

#include "Data/TableParser.h"
#include "Support/BattleTest.h"

/// A battle on a map of the sample pack, with the captain for whom it is balanced.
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
            // An item's dive is its id without the last two digits: 10203 / 100 is 102.
            if (id / 100 == dive)
                setup.mapItems.push_back({id, TableRow(line).number(10)});
        }
        return setup;
    }

    static bool isOver() { return battle().progress().isOver(); }
};
