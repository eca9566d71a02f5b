#pragma once

#include "Support/EngineTest.h"
#include "Support/HttpService.h"

#include <optional>

/// An installation at resource version 5 whose player has logged in before, and that has not been launched yet.
class InstalledGame : public EngineTest {
protected:
    static constexpr const char* kCheck = "/UpdateServer/update";
    static constexpr const char* kFile = "/update.zip";
    static constexpr const char* kScript = "common/lua/start.lua";
    static constexpr const char* kOldScript = "edition = 'old'";
    static constexpr const char* kNewScript = "edition = 'new'";

    struct Offer {
        int size = 10239;
        int kind = 0;
        /// That of the file, unless given.
        std::optional<std::string> digest = {};
        std::string url = HttpService::url(kFile);
    };

    InstalledGame();

    /// Replaces all that the writable root holds.
    void install();
    std::string digestOf(const std::string& bytes);
    /// The service offers `file` as version 6 to each client that reports another version.
    void offer(HttpService& http, const std::string& file, const Offer& terms);

    static void launch();
    static bool isInGame();
    /// Ten frames to each real one, since most of the start-up only passes time.
    [[nodiscard]] bool hurryUntil(const std::function<bool()>& test);
    [[nodiscard]] bool reachesGame() { return hurryUntil(isInGame); }
    /// What the file "ErrorFile" says.
    static std::string lastStep();

    /// An archive that replaces the start script, and adds "common/new/folder/file".
    const std::string update;
};
