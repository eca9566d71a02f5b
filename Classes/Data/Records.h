#pragma once

// The plain records in which game data is passed around. Scripts see most of them under the same field names.

#include "Data/Records/BattleRecords.h"
#include "Data/Records/CatalogueRecords.h"
#include "Data/Records/ItemRecords.h"
#include "Data/Records/MapRecords.h"
#include "Data/Records/ModelRecords.h"
#include "Data/Records/PlayerRecords.h"
#include "Data/Records/ReplyRecords.h"
