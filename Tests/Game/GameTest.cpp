/*
 * Gives each test a server, a scratch folder and the means to start clients. Every program goes
 * through run, which keeps it in m_processes with a log of its own in the folder, and the
 * destructor checks how the server ended before it clears both away.
 */
#include "Game/GameTest.h"

#include "Support/EngineTest.h"

#include <csignal>
#include <fstream>

namespace fs = std::filesystem;

GameTest::GameTest()
    : m_address(EngineTest::loopbackAddress()), m_folder(fs::temp_directory_path() / ("submarine-game-" + m_address))
{
    // The folder is named after the address, so an earlier run may have left one with the same
    // name.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    startServer();
}

GameTest::~GameTest()
{
    // Whatever a test has put it through, the server is still there, and ends in good order.
    m_server->signal(SIGTERM);
    // A server that has crashed fails here too: wait gives 128 plus the signal, not 0.
    EXPECT_EQ(m_server->wait(), 0);
    if (HasFailure()) {
        for (const auto& process : m_processes)
            std::cerr << "-------- A program's output:\n" << process->output();
    }
    // Ends the programs that still run before their logs are deleted. m_server points into this
    // list and is not used afterwards.
    m_processes.clear();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

Process& GameTest::run(std::vector<std::string> command, const Process::Environment& environment)
{
    const fs::path log = m_folder / (std::to_string(m_processes.size()) + ".log");
    // The list holds pointers, so references given out earlier stay valid as it grows.
    return *m_processes.emplace_back(std::make_unique<Process>(std::move(command), log, environment));
}

Process& GameTest::launchServer()
{
    return run({BUILD_DIR "/bin/sample-server", "--listen", m_address});
}

void GameTest::startServer()
{
    m_server = &launchServer();
    EXPECT_TRUE(m_server->awaitOutput("listening on"));
}

fs::path GameTest::dataFolder(const std::string& player) const
{
    return m_folder / player / "data";
}

Process& GameTest::launch(const std::string& scenario, const std::string& player, const std::string& size)
{
    return run({BUILD_DIR "/bin/submarine", "--headless", "--size", size, "--server", m_address, "--data",
                dataFolder(player), "--script", SCENARIO_DIR "/" + scenario + ".lua"},
               {{"XDG_CONFIG_HOME", m_folder / player / "config"},
                {"LUA_PATH", SCENARIO_DIR "/?.lua"},
                {"SCENARIO", scenario},
                {"PLAYER", player},
                {"CUE_DIR", m_folder},
                {"SCREENSHOT_DIR", BUILD_DIR "/screenshots/game"}});
}

void GameTest::cue(const std::string& name) const
{
    // An empty file is enough: its name is the note.
    std::ofstream(m_folder / name).flush();
}

void GameTest::expectCleanEnd(Process& client)
{
    EXPECT_EQ(client.wait(), 0);
    const std::string output = client.output();
    for (const char* complaint : {"error: ", "resource not found"})
        EXPECT_EQ(output.find(complaint), std::string::npos) << complaint;
}
