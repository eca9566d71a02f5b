#pragma once

#include <string>

namespace host {

class Window;

/// Runs a Lua file in the game's own state, with a table `host` through which it plays (docs/testing.md).
/// False after a Lua error in the file.
bool runScript(const std::string& path, Window& window);

} // namespace host
