/*
 * Measures what the game costs to start and to keep running. Launch time and the empty window's
 * memory come from child processes started by run(), while the battle's peak is read from this
 * process. The soak benchmarks repeat one deed many times and report how many objects, handlers,
 * textures and KiB remain beyond the count taken after a warm-up.
 */
#include "Measuring.h"

#include "Engine/Graphics/Renderer.h"
#include "Host/Driver.h"
#include "Support/SoakTest.h"

#include <GLES2/gl2.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

/// Runs a program to its end, and gives its peak resident memory in MiB.
double run(std::vector<const char*> command)
{
    // execv() finds the end of the arguments by a null pointer.
    command.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execv(command[0], const_cast<char**>(command.data()));
        // Reached only if execv() fails. _exit() skips the exit handlers and buffers copied from
        // the parent, and the failing status makes the parent throw.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (wait4(child, &status, 0, &usage) < 0 || status != 0)
        throw std::runtime_error(std::string(command[0]) + " failed");
    // Linux gives ru_maxrss in KiB, so 51,200 becomes 50 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Finishes each frame, as a window does.
struct Presenter : Object {
    Presenter() { schedule(&Presenter::present); }
    void present() { glFinish(); }
};

/// Without the freed memory that the allocator happens to be keeping.
long usedKiB()
{
    malloc_trim(0);
    return host::residentKiB();
}

/// From the start of the process to its first frame, after which it exits without closing the sound device.
void LaunchAgainstAnEmptyWindow(benchmark::State& state)
{
    Rig<EngineTest> rig;
    // The script must exit with 0, or run() would take the launch for a failure.
    const std::string script = rig.writeFile("launch.lua", "host.step(1) os.exit(0)"), data = rig.scratchPath();
    compare(
        state,
        [&] {
            run({HOST_PROGRAM, "--headless", "--data", data.c_str(), "--script", script.c_str()});
        },
        [] { run({EMPTY_WINDOW_PROGRAM}); });
}
MEASURE(LaunchAgainstAnEmptyWindow, 11);

/// Three rounds against the sample game's boss, every frame drawn.
void PeakMemoryOfABattleAgainstAnEmptyWindow(benchmark::State& state)
{
    state.counters["empty_window_MiB"] = run({EMPTY_WINDOW_PROGRAM});
    Rig<BattleTest> rig;
    rig.screenshot();
    renderer().setRasterising(true);
    Presenter presenter;
    rig.enter({.monsters = {{.kind = 506, .life = 100000}, {.kind = 501, .cell = {36, 8}}}, .dungeon = 103});
    for (auto _ : state) {
        rig.fireAt(rig.monster(0));
        rig.runUntilPlayerTurn();
    }
    rusage usage{};
    // This is the high-water mark of the whole process, so it includes whatever ran here before
    // the battle.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["battle_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
MEASURE(PeakMemoryOfABattleAgainstAnEmptyWindow, 3);

// The warm-ups run before the first census, so that what is made once and then kept does not count
// as growth.
void soak(benchmark::State& state, void (SoakTest::*deed)(), int warmUps)
{
    Rig<SoakTest> rig;
    for (; warmUps > 0; --warmUps)
        (rig.*deed)();
    const SoakTest::Census before = rig.census();
    const long residentBefore = usedKiB();
    for (auto _ : state)
        (rig.*deed)();

    const SoakTest::Census after = rig.census();
    const auto growth = [&](std::size_t SoakTest::Census::*count) {
        // Converted before subtracting, since unsigned counts would wrap when they shrink: 12
        // before and 10 after must give -2.
        return static_cast<double>(after.*count) - static_cast<double>(before.*count);
    };
    state.counters["more_objects"] = growth(&SoakTest::Census::objects);
    state.counters["more_handlers"] = growth(&SoakTest::Census::handlers);
    state.counters["more_textures"] = growth(&SoakTest::Census::textures);
    state.counters["more_KiB"] = static_cast<double>(usedKiB() - residentBefore);
}

void BattlesInARow(benchmark::State& state)
{
    // One object left behind by each battle would show as 50 in `more_objects`.
    soak(state, &SoakTest::playBattle, 3);
}
MEASURE(BattlesInARow, 50);

void WindowsOpenedAndClosed(benchmark::State& state)
{
    soak(state, &SoakTest::openAndCloseWindow, 20);
}
MEASURE(WindowsOpenedAndClosed, 1000);

void ChatLines(benchmark::State& state)
{
    soak(state, &SoakTest::receiveChatLine, 200);
}
MEASURE(ChatLines, 10000);

} // namespace
