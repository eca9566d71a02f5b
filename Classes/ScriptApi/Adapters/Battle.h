#pragma once

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "UI/Windows/MainInterface.h"
#include "World/CMapMgr.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

/// The main interface has only static operations, so scripts get a token; like the scene, it exists once the map
/// manager is initialised.
inline MainInterface* CMapMgr__getMainInterface(CMapMgr* self)
{
    static MainInterface* const token = new MainInterface;
    return self->getGameScene() ? token : nullptr;
}
