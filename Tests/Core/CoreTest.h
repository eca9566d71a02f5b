#pragma once

#include "Support/GamePeer.h"
#include "Support/UiTest.h"

/// The game scene running, with the script API and none of the game's scripts.
class CoreTest : public UiTest {
public:
    static constexpr int kPlayerId = 77;

    CoreTest();

    /// Defines script functions that note their calls for takeCalls().
    void watch(std::initializer_list<const char*> functions);
    /// Replaces "common/table/<name>.txt" and loads the tables again.
    void writeTable(const std::string& name, const std::string& rows);
    /// As the server's login reply does, at level 9.
    void logIn();
    static bool isBusy();
    /// The texts of all labels and text boxes of the running scene.
    static std::string shownText();
};

/// "key|1|2|...": a row whose other columns hold their own numbers.
std::string numberedRow(int key, int columns);
