/*
 * Formats lines for the detection log and forwards script text to the engine's log.
 */
#include "App/Support/GameLog.h"

#include "Engine/Core/Log.h"
#include "KX/KXDetectLog.h"

#include <cstdarg>
#include <cstdio>

void kxLog(const char* format, ...)
{
    char line[1024] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    KXDetectLog::getSingleton()->pushLog(line);
    KXDetectLog::getSingleton()->popLog();
}

void luaLog(const char* text)
{
    // Passed as an argument, so percent signs in the text are not taken as formatting.
    engine::log("%s", text ? text : "");
}
