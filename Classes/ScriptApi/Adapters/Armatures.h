#pragma once

#include "Armature/KXArmatureDataLoadManager.h"
#include "Armature/KXArmatureNode.h"

/// Opaque to scripts, which have no way to make one.
using LoadProgressSelector = KXArmatureDataLoadManager::Selector;
