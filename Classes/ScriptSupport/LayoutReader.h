#pragma once

#include "KX/KXInputStream.h"
#include "ScriptSupport/LayoutElement.h"

#include <vector>

/// The elements of a layout file in file order. A file cut short gives the elements that it holds whole, so a wrong
/// count or a lost tail costs only what is missing.
std::vector<LayoutElement> readLayout(KXInputStream& stream);
