#pragma once

#include "Support/BattleTest.h"

/// Things that a player does over and over. Each leaves the game as it found it, once its caches are warm.
class SoakTest : public BattleTest {
public:
    struct Census {
        std::size_t objects;
        std::size_t handlers;
        std::size_t textures;

        bool operator==(const Census&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Census& census);
    };

    /// Of what is left when everything has settled.
    Census census();

    /// An exchange of shots, and out by the exit.
    void playBattle();
    /// A script's window with a label, a text box and a button, whose click closes it.
    void openAndCloseWindow();
    /// Into the open chat window.
    void receiveChatLine();

private:
    int m_chatLines = 0;
};
