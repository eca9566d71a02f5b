#pragma once

#include "UI/Core/KXBaseScene.h"

/// The one scene that lasts the whole game: login, hall and battles all live on its UI root.
class GameScene : public KXBaseScene {
public:
    static constexpr int kTag = 2;

    static GameScene* create();

    bool init() override;
};
