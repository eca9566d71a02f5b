/*
 * Starts a program with fork and execv, sends its output to a log file, and follows it through
 * waitpid. The exit status is stored once in m_status, and isRunning, signal, wait and awaitOutput
 * all rely on it.
 */
#include "Game/Process.h"

#include "Engine/IO/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

[[noreturn]] void become(std::vector<std::string>& command, int log, const Process::Environment& environment)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL); // also when the test is killed for taking too long
    // The copies made by dup2 stay open across execv, while the log's own descriptor closes there.
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), true);

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // Reached only if execv fails. _exit skips the exit handlers and buffers copied from the test.
    _exit(127);
}

} // namespace

Process::Process(std::vector<std::string> command, std::filesystem::path logFile, const Environment& environment)
    : m_logFile(std::move(logFile))
{
    const int log = open(m_logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    m_id = fork();
    if (m_id == 0)
        become(command, log, environment);
    close(log);
    if (m_id < 0)
        throw std::runtime_error("cannot start " + command.front());
}

Process::~Process()
{
    signal(SIGKILL);
    wait();
}

void Process::reap(int options)
{
    // Once the status is known, waitpid is not called again. A program ended by SIGKILL, signal 9,
    // gives 137.
    if (int status = 0; !m_status && waitpid(m_id, &status, options) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::isRunning()
{
    reap(WNOHANG);
    return !m_status;
}

void Process::signal(int number)
{
    if (isRunning())
        kill(m_id, number);
}

int Process::wait()
{
    while (!m_status)
        reap(0);
    return *m_status;
}

std::string Process::output() const
{
    return engine::files::read(m_logFile.native()).value_or("");
}

bool Process::awaitOutput(const std::string& text)
{
    const auto isWritten = [&] { return output().find(text) != std::string::npos; };
    while (isRunning() && !isWritten())
        std::this_thread::sleep_for(10ms);
    // Looks once more, since the text may have been written just before the program ended.
    return isWritten();
}
