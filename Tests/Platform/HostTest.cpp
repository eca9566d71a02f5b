/*
 * Starts the host program as a child process and judges it by its exit status, its printed output
 * and the files it leaves. run() adds the fixed arguments, waits for the child and stores what it
 * printed; play() first writes a Lua script for it to execute. Checks inside the program are Lua
 * asserts, so a failed one arrives here as a non-zero status.
 */
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

using namespace engine;
using testing::HasSubstr;

namespace {

/// Runs the real program, without a display, on folders of the test's own.
class HostProgram : public EngineTest {
protected:
    using Arguments = std::vector<std::string>;

    HostProgram()
    {
        // The child inherits these through environ, so they must be set before run() spawns it.
        setenv("XDG_CONFIG_HOME", path("config").c_str(), true);
        setenv("XDG_DATA_HOME", path("data").c_str(), true);
    }

    std::string path(const std::string& name) const { return scratchPath() + "/" + name; }

    /// The exit status, or -1 after a crash. What it printed is left in `output`.
    int run(Arguments arguments)
    {
        arguments.insert(arguments.begin(), {HOST_PROGRAM, "--headless", "--server", loopbackAddress()});
        // argv points into the strings of arguments, so that vector may not change until the child
        // has been spawned. posix_spawn needs the closing null pointer.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, path("output").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // The actions run in order: stdout is already the file when stderr is made a copy of it.
        posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        int status = 0;
        const bool ran = posix_spawn(&child, argv[0], &streams, nullptr, argv.data(), environ) == 0 &&
                         waitpid(child, &status, 0) > 0;
        posix_spawn_file_actions_destroy(&streams);

        output = files::read(path("output")).value_or("");
        // A child that could not start or was ended by a signal has no exit status, hence -1.
        return ran && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int play(const std::string& script, Arguments arguments = {})
    {
        files::write(path("script.lua"), script);
        arguments.insert(arguments.end(), {"--script", path("script.lua")});
        return run(std::move(arguments));
    }

    std::string output;
};

TEST_F(HostProgram, AScriptsEndAndItsErrorsBecomeTheExitStatus)
{
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(output, HasSubstr("--pack"));

    // await gives true once its function does, and false when its limit, here 0.05, runs out.
    EXPECT_EQ(play("host.step(2) "
                   "assert(host.stats().drawCalls > 0) "
                   "assert(host.await(function() return true end, 1)) "
                   "assert(not host.await(function() return false end, 0.05))"),
              0)
        << output;

    EXPECT_EQ(play("host.await(function() error('aground') end, 1)"), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("script.lua:1: aground"), HasSubstr("stack traceback")));
    EXPECT_EQ(run({"--script", path("absent.lua")}), 1);
}

TEST_F(HostProgram, AWrongSetUpGivesOneLineAndFails)
{
    // One write sets up several cases: pack now exists as a folder, and pack/file, being a plain
    // file, cannot hold a data folder.
    files::write(path("pack/file"), "");
    const std::pair<Arguments, const char*> cases[] = {
        {{"--pack", path("absent")}, "there is no pack at"},
        {{"--pack", path("pack"), "--data", path("pack/saves")}, "may not lie inside"},
        {{"--pack", path("pack"), "--data", path("other/../pack")}, "may not lie inside"},
        {{"--data", path("pack/file/saves")}, "cannot write to the data folder"},
        {{"--size", "0x0"}, "--size"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_EQ(play("", arguments), 1) << complaint;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(HostProgram, TouchesAndTypedTextReachWidgetsThatMayRemoveThemselves)
{
    // In a picture 640 points high the button at y 100 would be hit at 540 if y pointed down,
    // hence the first tap. The handler removes the button, so of the two taps at y 100 the second
    // finds nothing and clicks stays 1. Each touch phase gets a frame of its own. The raw string
    // leaves \b to Lua, which makes it a backspace that deletes the x.
    const char* script = R"lua(
        local screen = KXBaseScene:getRunningScene():getUINode()
        local function add(widget, x, y)
            widget:setContentSize(Size(200, 60))
            widget:setAnchorPoint(Point(0.5, 0.5))
            widget:setPosition(x, y)
            screen:addChild(widget, 1000)
            return widget
        end
        local function tap(x, y)
            host.step(1)
            host.touch("down", x, y)
            host.step(1)
            host.touch("up", x, y)
            host.step(1)
        end

        local clicks = 0
        local button = add(KXButton:button(), 200, 100)
        button:luaSetSelectorOnClicked(function()
            clicks = clicks + 1
            button:removeFromParentAndCleanup(true)
        end)
        tap(200, 540)
        assert(clicks == 0, "y points up")
        tap(200, 100)
        tap(200, 100)
        assert(clicks == 1, clicks)

        local field = add(KXEdit:edit(), 600, 500)
        tap(600, 500)
        host.type("潜艇x\b7")
        assert(field:getContentText() == "潜艇7", field:getContentText())
    )lua";
    EXPECT_EQ(play(script), 0) << output;
}

TEST_F(HostProgram, ThePictureComesBackWithANewContext)
{
    const std::string script = "local folder = '" + path("") + R"lua('
        local label = KXLabel:labelWithStringFont("Dive 下潜", "", 60)
        label:setColor(ColorRGBA(255, 0, 0, 255))
        label:setPosition(200, 100)
        KXBaseScene:getRunningScene():getUINode():addChild(label, 1000)
        host.step(2)
        host.screenshot(folder .. "before.png")
        host.recreateContext()
        host.screenshot(folder .. "after.png")
    )lua";
    ASSERT_EQ(play(script, {"--size", "960x640"}), 0) << output;

    const Image before = Image::load(path("before.png")).value();
    EXPECT_EQ(Size(before.width, before.height), Size(960, 640));
    // Two empty pictures would also be equal, so the red label must be seen first.
    EXPECT_GT(std::ranges::count(before.pixels, Color(255, 0, 0)), 500);
    EXPECT_TRUE(Image::load(path("after.png")).value().pixels == before.pixels);
}

} // namespace
