#pragma once

/// The makers' framework. Game code names its classes without the prefix.
namespace KXEngine {}
using namespace KXEngine;
