#include "UI/Windows/WindowStack.h"

#include "World/CMapMgr.h"
#include "World/GameScene.h"

KXNode* gameSceneUIRoot()
{
    const GameScene* scene = CMapMgr::getSingleton()->getGameScene();
    return scene ? scene->getUINode() : nullptr;
}
