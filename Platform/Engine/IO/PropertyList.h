#pragma once

#include "Engine/Core/Containers.h"

namespace engine {

/// Reads an XML or binary property list whose root is a dictionary. Strings, numbers and flags ("1", "0") all become
/// Text. Null, with a log line, when it is missing or damaged. Safe from any thread.
Ref<Dictionary> readPropertyList(const std::string& path);
Ref<Dictionary> parsePropertyList(std::string_view bytes);

} // namespace engine
