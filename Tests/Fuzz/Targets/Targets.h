#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class BattleTest;

/// Everything that reaches the client from outside, as functions over bytes (docs/testing.md).
namespace fuzz {

using Inputs = std::vector<std::string>;

/// How inputs are built, so that a mutation can leave most of one intact.
enum class Shape {
    Text,
    Binary,
    /// Each starts with its 16-bit length, and holds tagged values.
    Packets,
    /// The same, with fields that have no tags.
    Frames,
};

/// The client cannot be reset, so a process serves one target, and some state outlasts an input.
struct Target {
    const char* name;
    Shape shape;
    /// Readies the client, once, and gives well-formed inputs to start from.
    Inputs (*prepare)(BattleTest& client);
    void (*run)(BattleTest& client, std::string_view input);
};

extern const Target kProtocol, kBattle, kHttp, kChannel, kMarkup, kLayout, kSkeleton, kTables, kDive, kTileMap,
    kArchive;

std::span<const Target* const> allTargets();

/// Logs the player in and prepares the target. Gives its seeds, and then what once broke it: the files in
/// corpus/<name>.
Inputs start(const Target& target, BattleTest& client);

} // namespace fuzz
