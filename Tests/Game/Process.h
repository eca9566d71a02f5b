#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A program that a test runs, with all its output in a file. It never outlives the test.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    /// `environment` adds to the test's own.
    Process(std::vector<std::string> command, std::filesystem::path logFile, const Environment& environment = {});
    Process(const Process&) = delete;
    ~Process();

    void signal(int number);
    bool isRunning();
    /// Waits for its end. Gives the exit status, or 128 plus the signal that ended it, as a shell does.
    int wait();

    std::string output() const;
    /// False if the program ends without having written `text`.
    [[nodiscard]] bool awaitOutput(const std::string& text);

private:
    void reap(int options);

    std::filesystem::path m_logFile;
    pid_t m_id;
    std::optional<int> m_status;
};
