/*
 * Lists the fuzz targets and readies a chosen one: the player logs in first, then the target's
 * seeds are made and its corpus files added after them.
 */
#include "Fuzz/Targets/Targets.h"

#include "Engine/IO/Files.h"
#include "Support/BattleTest.h"

#include <filesystem>

namespace fuzz {

std::span<const Target* const> allTargets()
{
    static constexpr std::array kTargets{&kProtocol, &kBattle, &kHttp, &kChannel, &kMarkup, &kLayout,
                                         &kSkeleton, &kTables, &kDive, &kTileMap, &kArchive};
    return kTargets;
}

Inputs start(const Target& target, BattleTest& client)
{
    namespace fs = std::filesystem;

    client.logIn({.level = 10});
    client.step();
    Inputs inputs = target.prepare(client);

    std::error_code noFolder;
    // With the error code, a missing folder gives an empty range instead of an exception.
    const fs::directory_iterator folder(fs::path(FUZZ_CORPUS_DIR) / target.name, noFolder);
    for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder)))
        inputs.push_back(engine::files::read(file.string()).value());
    return inputs;
}

} // namespace fuzz
