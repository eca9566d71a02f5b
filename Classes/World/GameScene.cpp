/*
 * Builds the scene, tags it and yields null when initialisation fails.
 */
#include "World/GameScene.h"

GameScene* GameScene::create()
{
    auto* scene = engine::makeAutoreleased<GameScene>();
    return scene->init() ? scene : nullptr;
}

bool GameScene::init()
{
    setTag(kTag);
    return KXBaseScene::init();
}
