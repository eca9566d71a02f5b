/*
 * Lets a test kill a process, or take away its disk space, at an exact file change. runInChild
 * forks, and the work in the child calls arrangeMishap, which has inotify raise SIGIO for changes
 * below a folder. The handler counts them down and strikes at zero; the parent learns the outcome
 * from the exit code or the signal.
 */
#include "Core/Mishaps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum ExitCode { Spared = 0, Failed = 1, Struck = 2 };

std::atomic<int> changeQueue = -1;
std::atomic<int> changesLeft = 1;
std::atomic<Mishap> comingMishap;

void strike()
{
    if (comingMishap == Mishap::Killed)
        kill(getpid(), SIGKILL);
    // With a file size limit of 0, writes fail instead of ending the process, because
    // arrangeMishap ignores SIGXFSZ.
    constexpr rlimit kNoRoom{0, 0};
    setrlimit(RLIMIT_FSIZE, &kNoRoom);
}

/// The main thread gets this signal as its own change returns; changes by other threads may pile up before that.
void onFileChanges(int /*signal*/)
{
    const int savedErrno = errno;
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(changeQueue, events, sizeof events)) > 0;) {
        for (const char* event = events; event < events + size;) {
            // Events vary in size: a file name of len bytes follows each header.
            event += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(event)->len;
            if (--changesLeft == 0)
                strike();
        }
    }
    errno = savedErrno;
}

} // namespace

bool runInChild(const std::function<void()>& work)
{
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent, hence
        // the flush by hand.
        _exit(testing::Test::HasFailure() ? Failed : changesLeft > 0 ? Spared : Struck);
    }

    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGKILL) << "the child has crashed";
        return true;
    }
    EXPECT_TRUE(WEXITSTATUS(status) == Spared || WEXITSTATUS(status) == Struck) << "the child has failed";
    return WEXITSTATUS(status) == Struck;
}

void arrangeMishap(Mishap mishap, const std::string& root, int change)
{
    comingMishap = mishap;
    changesLeft = change;
    changeQueue = inotify_init();
    ASSERT_GE(changeQueue, 0);

    constexpr auto kChanges = IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE;
    inotify_add_watch(changeQueue, root.c_str(), kChanges);
    // An inotify watch covers one folder, not those below it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory())
            inotify_add_watch(changeQueue, entry.path().c_str(), kChanges);
    }

    std::signal(SIGXFSZ, SIG_IGN);
    // The handler must be in place before O_ASYNC, since an unhandled SIGIO ends the process.
    // O_NONBLOCK lets its read loop stop once the queue is empty.
    std::signal(SIGIO, onFileChanges);
    fcntl(changeQueue, F_SETOWN, getpid());
    fcntl(changeQueue, F_SETFL, O_ASYNC | O_NONBLOCK);
}
