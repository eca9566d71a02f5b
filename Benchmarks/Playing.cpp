/*
 * Measures the work of play itself: updating a hundred animated skeletons, stepping a battle while
 * a shot flies, and parsing large tables. The fixtures get their data from text generated here.
 * Besides times, the first two report allocations, taken as the difference between two readings of
 * allocationCount() around a fixed number of frames.
 */
#include "Measuring.h"

#include "Animation/AnimationTest.h"
#include "Armature/KXArmatureNode.h"
#include "Data/TableParser.h"
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Renderer.h"
#include "Support/BattleTest.h"

using namespace engine;

namespace {

void UpdateOfAHundredSkeletons(benchmark::State& state)
{
    Rig<AnimationTest> rig;
    std::vector<std::string> bones, tracks;
    for (int index = 0; index < 20; ++index) {
        const std::string name = std::to_string(index);
        // Halving the index makes a binary tree: bone 5 hangs from bone 2, bone 1 from bone 0, and
        // bone 0 is the root without a parent.
        const std::string parent = index > 0 ? R"(,"parent":")" + std::to_string(index / 2) + '"' : "";
        bones.push_back(spriteBoneJson(name, {"red"}, parent));
        tracks.push_back(trackJson(name, R"({"fi":0},{"fi":15,"x":9,"kX":1,"kY":-1},{"fi":29})"));
    }
    rig.writeSkeleton("crab", bones, {movementJson("walk", 30, true, tracks)});

    KXArmatureNode* node = nullptr;
    for (int count = 0; count < 100; ++count) {
        node = KXArmatureNode::createWithJsonFile("crab");
        node->playWithName("walk");
        rig.scene().addChild(node);
    }
    // `node` is the last skeleton created, and the wait watches that one alone.
    if (!rig.await([&] { return node->getArmature() != nullptr; }))
        state.SkipWithError("the skeleton does not load");
    rig.step(60);

    for (auto _ : state)
        director().scheduler().update(gameClock::kFixedStep);
    const std::size_t before = allocationCount();
    rig.step(60);
    state.counters["allocations_in_60_frames"] = static_cast<double>(allocationCount() - before);
    state.counters["draw_calls"] = renderer().drawCalls();
}
MEASURE(UpdateOfAHundredSkeletons, 2000);

/// Eight units, sixty crates and the HUD. Only frames with the player's shot in flight are timed.
void BattleFrames(benchmark::State& state)
{
    Rig<BattleTest> rig;
    std::string crates = "900|60";
    // Lays the crates out in three rows of 20, three cells apart. Crate 25 stands at column 4 + 5
    // * 3 = 19 and row 22 + 1 * 3 = 25. The 60 in the opening text must match the number of crates
    // appended.
    for (int index = 0; index < 60; ++index)
        crates += "|2001|" + std::to_string(4 + index % 20 * 3) + "|" + std::to_string(22 + index / 20 * 3) + "|0|1";
    rig.addRows("MapAllobjinfo", crates);
    BattleTest::Setup setup{.monsters = {}};
    for (int index = 0; index < 7; ++index)
        setup.monsters.push_back({.kind = BattleTest::Dummy, .cell = {24 + index * 4, 13}, .life = 1000000});
    rig.enter(setup);

    // Lets the battle settle, so that the work of entering it stays out of the idle count.
    rig.stepSeconds(5);
    const std::size_t before = allocationCount();
    rig.step(600);
    state.counters["allocations_in_600_idle_frames"] = static_cast<double>(allocationCount() - before);

    const auto isFlying = [] { return !unitsOnMap(UnitType::Shot).empty(); };
    double total = 0, worst = 0, frames = 0;
    for (auto _ : state) {
        rig.fire(200);
        rig.runUntil(isFlying);
        for (; isFlying(); ++frames) {
            // Just the step is timed here. The benchmark's own time also includes the waits for
            // the shot and for the next turn, so `mean_ms` and `worst_ms` are the figures for a
            // frame.
            const double time = millisecondsOf([&] { rig.step(); });
            total += time;
            worst = std::max(worst, time);
        }
        // The next round's shot needs the player's turn back.
        rig.runUntilPlayerTurn();
    }
    state.counters["mean_ms"] = total / frames;
    state.counters["worst_ms"] = worst;
    state.counters["elements"] = static_cast<double>(unitsOnMap().size());
}
MEASURE(BattleFrames, 10);

void FortyTablesOfTenThousandRows(benchmark::State& state)
{
    Rig<EngineTest> rig;
    std::string rows;
    for (int key = 1; key <= 10000; ++key)
        rows +=
            std::to_string(key) + "|Steam torpedo|torpedo_001|100|250|0|0|35|1200|boom01|1|boom01_01|0|0|7|3|0|0|1|9\n";
    // The file is written below "common/", which the name given to load() leaves out.
    rig.writeFile("common/table/large.txt", rows);

    for (auto _ : state) {
        // Declared inside the loop, so that freeing the 40 tables is timed along with loading
        // them.
        std::vector<TableParser::Table> tables;
        for (int count = 0; count < 40; ++count)
            tables.push_back(TableParser::load("table/large.txt"));
        state.counters["rows"] = static_cast<double>(tables.size() * tables.back().size());
    }
}
MEASURE(FortyTablesOfTenThousandRows, 5);

} // namespace
