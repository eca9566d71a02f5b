#pragma once

#include "Game/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

/// Runs the real sample server on a loopback address of its own, and real clients against it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    const std::string& address() const { return m_address; }
    /// Another server on the same address, not waited for.
    Process& launchServer();
    /// Waits until it is up. The constructor does this once.
    void startServer();
    Process& server() { return *m_server; }

    /// Starts a client on scenarios/<scenario>.lua. Runs under the same name share their saved state.
    Process& launch(const std::string& scenario, const std::string& player = "Alpha",
                    const std::string& size = "1280x720");
    /// Leaves a note that a scenario is waiting for.
    void cue(const std::string& name) const;
    /// Waits for a client, which must end with status 0, no error and no missing resource.
    static void expectCleanEnd(Process& client);
    std::filesystem::path dataFolder(const std::string& player = "Alpha") const;

private:
    Process& run(std::vector<std::string> command, const Process::Environment& environment = {});

    std::string m_address;
    std::filesystem::path m_folder;
    std::vector<std::unique_ptr<Process>> m_processes;
    Process* m_server = nullptr;
};
