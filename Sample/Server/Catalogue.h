#pragma once

#include <map>
#include <string>
#include <vector>

namespace server {

enum class Currency { Coins = 1, Diamonds = 2 };

struct Submarine {
    int id = 0;
    int levelNeeded = 0;
    int torpedo = 0;
    int specialAttack = 0;
    int defence = 0;
    int hull = 0;
    int range = 0;
    int bend = 0;
};

struct Item {
    int effect = 0;
    int strength = 0;
    /// Whether it fits one of the three slots that go into battle.
    bool isTool = false;
};

struct Offer {
    int item = 0;
    Currency currency = Currency::Coins;
    int price = 0;
    int amount = 0;
};

struct Dive {
    int torpedoes = 0;
    int coins = 0;
    int experience = 0;
    int prize = 0;
    /// For each monster, its values in the order of the wire.
    std::vector<std::vector<int>> monsters;
    /// The items that float in the water, by their row of the client's table.
    std::map<int, int> floatingItems;
};

struct Arena {
    int id = 0;
    int torpedoes = 0;
    /// Each is 100 x column + row.
    int starts[2] = {};
};

/// What the server knows of the game: the pack's own tables, by id.
struct Catalogue {
    /// Throws when a table is missing.
    explicit Catalogue(const std::string& packFolder);

    std::map<int, Submarine> submarines;
    std::map<int, Item> items;
    std::map<int, Offer> offers;
    std::map<int, Dive> dives;
    /// What it takes to leave each level.
    std::map<int, int> experienceByLevel;
    Arena arena;
};

/// Null when there is none; ids come from clients.
template <class Entry> const Entry* find(const std::map<int, Entry>& table, int id)
{
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace server
