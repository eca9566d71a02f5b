#pragma once

#include "KX/KXInputStream.h"
#include "ScriptSupport/LayoutElement.h"

#include <optional>

/// The elements of a layout file in file order; nothing when the file is cut short.
std::optional<std::vector<LayoutElement>> readLayout(KXInputStream& stream);
