#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <string>
#include <string_view>
#include <vector>

/// The byte index of the first `sub`; -1 when there is none or either text is null or empty.
int strIndexOf(const char* text, const char* sub);
/// The first `count` bytes.
KXString cutDownText(int count, const char* text);
/// Appends the pieces of `text` to `pieces`. One leading separator and an empty last piece are dropped.
void splitString(const char* text, const char* separator, std::vector<KXString>& pieces);

/// Breaks marked-up text into lines of about `units` characters, repeating the colour code on each new line.
/// From the first wide character on, two narrow ones count as one.
std::string wrapMarkup(std::string_view text, int units);
