#pragma once

#include <functional>
#include <string>

/// What befalls a process while it writes files.
enum class Mishap {
    Killed,
    /// From then on no byte can be written to any file.
    DiskFull,
};

/// Runs `work` in a copy of this process, which must not have started a thread, and passes its test failures on.
/// False when the mishap that `work` arranged never came.
bool runInChild(const std::function<void()>& work);

/// For such a child: the mishap strikes right after the `change`th time, counted from 1, that a file in a folder now
/// present below `root` is created, written to, renamed or deleted.
void arrangeMishap(Mishap mishap, const std::string& root, int change);
