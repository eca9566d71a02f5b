#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

/// Both are safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Lines go to standard error until a sink is set; an empty sink restores that. Calls of the sink never overlap.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

} // namespace engine
