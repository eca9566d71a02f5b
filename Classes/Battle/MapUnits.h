#pragma once

#include "Battle/BattleTypes.h"
#include "Engine/Core/Ref.h"

#include <vector>

class CFighter;

using UnitList = std::vector<engine::Ref<CFighter>>;

/// The units on the running map layer, in drawing order. Being a snapshot, it may be walked while units come and go.
UnitList unitsOnMap();
UnitList unitsOnMap(UnitType type);

/// The distance cut to a whole number, as every range test of the battle takes it.
int wholeDistance(engine::Point a, engine::Point b);
