#pragma once

/// Writes at most 1,023 characters to the detection log.
void kxLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void luaLog(const char* text);
