#pragma once

#include "Data/Records.h"

// The names under which scripts know the records.

using AchievemenType = __achievemenType__;
using battleFighterInfo = __battleFighterInfo__;
using battleItemRewardInfo = __battleItemRewardInfo__;
using BombinfoModeData = __BombinfoModeData__;
using ItemInfo = __item_info;
using ItemMove = Item_Move;
using ItemScriptData = Item_Script_Data;
using levelType = __levelType__;
using RoomPlayInfo = __RoomPlayInfo__;
using RoomPvpPlayInfo = __RoomPvpPlayInfo__;
using SERVE_LIST_INFO = _SERVE_LIST_INFO_;
using SERVE_LISTDATA = _SERVE_LISTDATA_;
using SRV_USER_INFO = __SRV_USER_INFO__;
using SsubmarineData = __SsubmarineData__;
using stGemInfo = __stGemInfo__;
using SubModeData = __SubModeData__;
using TorpedoInfo = __TorpedoInfo__;
using UPDATE_INFO = _UPDATE_INFO_;
using VIPShow = __VIPShow__;

// These are opaque to scripts.

using std::vector;
using battleSubData = __battleSubData__;
using BombSkillInfo = __BombSkillInfo__;
using itemGroupPropertyInfo = std::vector<__itemPropertyInfo__>;
