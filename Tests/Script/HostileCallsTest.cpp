/*
 * Calls what the binding packages declare with nil and extreme numbers, before login, in the hall
 * and in battle, and checks the Lua state against the same declarations. The Lua side in
 * HostileCalls.lua reads the package files and plans the calls, while the C++ side brings the game
 * into the wanted situation and runs the plan step by step. The declarations must be read before a
 * plan or a comparison is requested.
 */
#include "App/Entry.h"
#include "App/Support/Settings.h"
#include "Support/BattleTest.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kSources = SOURCE_DIR;

// A directory is listed in no particular order, so the sort keeps the order of tests and reads
// stable. Engine.pkg lies in another folder and is added separately.
std::vector<fs::path> packageFiles()
{
    std::vector<fs::path> files{fs::directory_iterator(kSources / "Classes/ScriptApi/pkg"), fs::directory_iterator()};
    files.push_back(kSources / "Platform/Engine/Script/Engine.pkg");
    std::ranges::sort(files);
    return files;
}

void readDeclarations(EngineTest& test)
{
    // This script defines `hostile`, so it must run before the packages are read. The [[ ]] quotes
    // keep backslashes in a path from being taken as escapes.
    test.runLua("dofile [[" + (kSources / "Tests/Script/HostileCalls.lua").string() + "]]");
    for (const fs::path& file : packageFiles())
        test.runLua("hostile.readPackage [[" + file.string() + "]]");
}

enum class Situation { BeforeLogin, InTheHall, InABattle };

struct Sweep {
    std::string package;
    Situation situation;
};

// The test's name is built from this output, for example "HeroInABattle", so it may hold only
// characters allowed there. The names must keep the order of the enum, whose value is the index.
void PrintTo(const Sweep& sweep, std::ostream* out)
{
    constexpr const char* kNames[] = {"BeforeLogin", "InTheHall", "InABattle"};
    *out << sweep.package << kNames[static_cast<int>(sweep.situation)];
}

/// Every package that has functions in the hall, and those that depend on the game's state also elsewhere.
std::vector<Sweep> sweeps()
{
    std::vector<Sweep> sweeps;
    for (const fs::path& file : packageFiles()) {
        if (!file.stem().string().ends_with("Records"))
            sweeps.push_back({file.stem(), Situation::InTheHall});
    }
    for (const char* package : {"App", "Battle", "BattleModes", "GameNet", "Hero", "Items"}) {
        sweeps.push_back({package, Situation::BeforeLogin});
        sweeps.push_back({package, Situation::InABattle});
    }
    return sweeps;
}

class HostileCalls : public BattleTest, public testing::WithParamInterface<Sweep> {
protected:
    void SetUp() override
    {
        // Set before any call is made, so that connections to an alternative address stay on this
        // machine.
        std::ranges::fill(settings().alternativeAddresses, loopbackAddress());
        readDeclarations(*this);
        runLua("hostile.useTexts([[" + writeImage("plain.png", Image(8, 8)) + "]], '" + loopbackAddress() + "')");

        if (GetParam().situation == Situation::BeforeLogin)
            return;
        if (GetParam().situation == Situation::InABattle)
            enter();
        else
            logIn({});
        // Reached only after a login, so the calls in the hall and in battle find items in the
        // bag.
        deliver(MessageId::BagItems, 2, 1, 30001, 5, 0, 2, 150001, 1, 0);
    }
};

TEST_P(HostileCalls, NilAndExtremeNumbersAreBorne)
{
    runLua("steps = hostile.plan '" + GetParam().package + "'");
    const int count = std::stoi(evalLua("#steps"));
    // Lua counts from 1. The loop ends at the first failure, so the last label printed belongs to
    // the step that failed; std::endl flushes it before the call can crash.
    for (int index = 1; index <= count && !HasFailure(); ++index) {
        const std::string name = "steps[" + std::to_string(index) + "]";
        // After a crash, the last of these lines names the call.
        std::cout << evalLua(name + ".label") << std::endl;
        if (evalLua(name + ".touchFirst") == "true")
            drag({3, 3}, director().winSize().center(), 20);
        runLua(name + ".run()");
        step();
    }
    // Gives delayed effects of the last calls time to happen within the test.
    stepSeconds(1);
}

INSTANTIATE_TEST_SUITE_P(, HostileCalls, testing::ValuesIn(sweeps()), testing::PrintToStringParamName());

class Launch : public EngineTest {
protected:
    Launch() : EngineTest(WithoutView()) {}
};

TEST_F(Launch, TheStateHoldsWhatIsDeclaredAndNothingElse)
{
    // Taken before the renderer starts, so names already present need no declaration. `standard`
    // exists before the loop and thus lists itself.
    runLua("standard = {} for name in pairs(_G) do standard[name] = true end");
    initRenderer(1280, 720);
    readDeclarations(*this);
    EXPECT_EQ(evalLua("hostile.mismatches(standard)"), "");
    EXPECT_EQ(evalLua("hostile.undeclared [[" + (kSources / "Tests/Script/RequiredNames.txt").string() + "]]"), "");
    // For a view 640 high, 1280 by 720 gives a width of 640 * 1280 / 720 = 1137.8, and half of
    // that comes out as 569.
    EXPECT_EQ(evalLua("HALF_WIN_WIDTH .. 'x' .. HALF_WIN_HEIGHT"), "569x320");
}

} // namespace
