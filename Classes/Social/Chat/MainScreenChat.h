#pragma once

#include "Social/Chat/ChatMessage.h"

#include <vector>

// The chat's share of the screens that the scripts build. What the running scene lacks is skipped.

/// Fleet lines go to the room's strip, all others to the main screen's.
void addToMainScreenStrip(ChatType list, const char* line);
/// Marks the main screen's strip as having a private line that was not read.
void addMainScreenBadge();
/// Tells whether there was one.
bool removeMainScreenBadge();

/// A chat line cut at its line breaks.
std::vector<KXString> rowsOfChatLine(const char* line);
