#pragma once

#include "UI/Core/KXBaseScene.h"

/// What the buttons of the main screen do. Scripts call these on a token that is never dereferenced.
class MainInterface : public KXNode {
public:
    /// Pushes the chat window.
    static void onClickChat(int unusedChannel, KXBaseScene* scene);
    /// The hero window is the scripts' own, so this does nothing.
    static void onClickHero(int /*channel*/, KXBaseScene* /*scene*/) {}
    /// Asks the scripts to show the player's money anew.
    static void refreshCurrencyInfo();
};
