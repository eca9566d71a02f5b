#pragma once

/// The game's framework. Game code names its classes without the prefix.
namespace KXEngine {
}
using namespace KXEngine;
