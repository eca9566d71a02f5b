/*
 * Both logging functions pass their arguments to one helper, which formats a line and gives it to
 * the sink or to standard error. One mutex guards the sink and its calls.
 */
#include "Engine/Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink;
};

Output& output()
{
    static auto& instance = *new Output; // other threads may log while the process exits
    return instance;
}

void emit(LogLevel level, const char* format, va_list arguments)
{
    // Longer messages are cut to 4095 characters; vsnprintf terminates the line either way.
    char line[4096];
    std::vsnprintf(line, sizeof line, format, arguments);

    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(level, line);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line);
}

} // namespace

void log(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace engine
