#pragma once

#include "Engine/Shell/Application.h"

/// What the game does at launch and when the app leaves or regains the screen.
class GameApplication : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};
