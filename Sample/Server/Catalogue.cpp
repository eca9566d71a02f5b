/*
 * Fills the catalogue's maps from the pack's text tables, all during construction. readTable()
 * turns a table into rows by key, and the constructor and readDives() pick their values by column
 * number. A dive is joined from several tables: rewards, maps, monster placements, monster types
 * and floating items. A table that is missing or empty throws, so a catalogue that exists has
 * found rows in every table it reads.
 */
#include "Server/Catalogue.h"

#include "Data/TableParser.h"

#include <stdexcept>

namespace server {
namespace {

using Rows = std::map<int, TableRow>;

constexpr int kArenaId = 201;
constexpr int kToolBag = 1;
constexpr int kFloatingRowsPerDive = 100;
/// Three items and a spare value end a monster's record; the sample's monsters carry nothing.
constexpr std::size_t kMonsterRecordSize = 17;

Rows readTable(const std::string& packFolder, const std::string& name)
{
    const std::string path = packFolder + "/common/table/" + name + ".txt";
    TableParser::Table lines;
    TableParser::parse(path, lines);
    // An empty result is the sign of failure here, so a table without rows counts as missing.
    if (lines.empty())
        throw std::runtime_error("there is no table at " + path);
    Rows rows;
    for (const auto& [key, line] : lines)
        rows.emplace(key, line);
    return rows;
}

std::vector<int> monsterRecord(const TableRow& placement, const TableRow& type)
{
    // The placement gives the first four values and the type adds its columns from 1 on.
    std::vector record{placement.number(0), placement.number(2), placement.number(3), placement.number(4)};
    for (int column = 1; column < type.size(); ++column)
        record.push_back(type.number(column));
    // This pads with zeros or cuts to the fixed length. A type of 10 columns gives 4 + 9 = 13
    // values, so four zeros follow.
    record.resize(kMonsterRecordSize);
    return record;
}

std::map<int, Dive> readDives(const std::string& packFolder, Rows& maps)
{
    std::map<int, Dive> dives;
    // The reward table decides which dives exist. Monsters and floating items of other maps are
    // skipped below.
    for (const auto& [id, row] : readTable(packFolder, "s_dive_reward")) {
        Dive& dive = dives[id];
        row.read(1, dive.coins, dive.experience, dive.prize);
        // An id without a map gets an empty row from the brackets, which is why the maps cannot be
        // const here.
        dive.torpedoes = maps[id].number(10);
    }
    Rows monsterTypes = readTable(packFolder, "s_monstertype");
    for (const auto& [id, row] : readTable(packFolder, "monstergen")) {
        if (const auto dive = dives.find(row.number(1)); dive != dives.end())
            dive->second.monsters.push_back(monsterRecord(row, monsterTypes[row.number(2)]));
    }
    for (const auto& [id, row] : readTable(packFolder, "s_instance_special_objects")) {
        // The dive is part of the row's id: row 10105 belongs to dive 101. The item is still
        // stored under the full id.
        if (const auto dive = dives.find(id / kFloatingRowsPerDive); dive != dives.end())
            dive->second.floatingItems[id] = row.number(10);
    }
    return dives;
}

} // namespace

// Each table's first line names its columns.
Catalogue::Catalogue(const std::string& packFolder)
{
    for (const auto& [id, row] : readTable(packFolder, "s_submarine_type")) {
        Submarine& boat = submarines[id] = {.id = id, .levelNeeded = row.number(2)};
        row.read(9, boat.torpedo, boat.specialAttack);
        row.read(31, boat.defence, boat.hull, boat.range, boat.bend);
    }
    for (const auto& [id, row] : readTable(packFolder, "itemtype"))
        items[id] = {.effect = row.number(1), .strength = row.number(8), .isTool = row.number(14) == kToolBag};
    for (const auto& [id, row] : readTable(packFolder, "sell_items")) {
        Offer& offer = offers[id] = {.item = row.number(3)};
        row.read(7, offer.currency, offer.price, offer.amount);
    }
    for (const auto& [id, row] : readTable(packFolder, "s_level_exp"))
        experienceByLevel[row.number(1)] = row.number(2);

    // Both the dives and the arena below take values from this table.
    Rows maps = readTable(packFolder, "instance_template");
    dives = readDives(packFolder, maps);
    const TableRow& duelMap = maps[kArenaId];
    // The first start is put together from two columns: 5 and 7 give 507. The second is taken from
    // a single column as it stands.
    arena = {kArenaId, duelMap.number(10), {100 * duelMap.number(3) + duelMap.number(4), duelMap.number(8)}};
}

} // namespace server
