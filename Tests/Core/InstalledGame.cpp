/*
 * Builds an installed game on disk, offers it an update over HTTP, and launches it. install()
 * writes the files and the saved login, offer() prepares the service, launch() starts the game,
 * and hurryUntil() runs frames until a condition holds. A small script, calls.lua, notes which
 * windows the game opens.
 */
#include "Core/InstalledGame.h"

#include "App/Entry.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "KX/KXInputStream.h"
#include "Support/ZipArchive.h"
#include "Update/FileDigest.h"
#include "Update/UpdateScene.h"

#include <filesystem>

using namespace engine;

InstalledGame::InstalledGame()
    : EngineTest(WithoutView()),
      update(zipArchive({{kScript, kNewScript}, {"common/empty", ""}, {"common/new/folder/file", "x"}}))
{
    install();
}

void InstalledGame::install()
{
    // This must come first, since it would also delete what the lines below store.
    std::filesystem::remove_all(files::writablePath());
    writeFile("common/version_lua.ini", "1000|10015");
    // "x" and "absent.lua" have no file behind them, so the start-up also meets entries it cannot
    // load.
    writeFile("common/lua/luacfg_res.ini", "calls.lua\r\nx\r\nabsent.lua\r\nstart.lua");
    writeFile("common/lua/calls.lua", R"(
        calls = ""
        function choose_no() end
        for _, name in ipairs {"login_setautologing", "login_openWnd", "stopGame_openWnd"} do
            _G[name] = function() calls = calls .. name .. " " end
        end)");
    writeFile(kScript, kOldScript);
    TableParser::setCurVersionDetail("5");
    TableParser::setUidAndPassword(42, "secret");
    TableParser::SevecurServerinfo("Reef");
}

// The digest is taken from a file, so the bytes go through a scratch file that each call
// overwrites.
std::string InstalledGame::digestOf(const std::string& bytes)
{
    EXPECT_TRUE(files::write(scratchPath() + "file", bytes));
    return fileDigest(scratchPath() + "file");
}

void InstalledGame::offer(HttpService& http, const std::string& file, const Offer& terms)
{
    const std::string reply = R"({"2":1,"3":6,"4":"1.6","5":)" + std::to_string(terms.size) +
                              R"(,"8":"New dives","9":")" + terms.url + R"(","10":")" +
                              (terms.digest ? *terms.digest : digestOf(file)) + R"(","11":)" +
                              std::to_string(terms.kind) + '}';
    http.answer(kFile, file);
    // A form that starts with "1=6&" comes from a client already at version 6, which gets no
    // offer. The "&" keeps a version such as 60 from matching. `reply` is captured by value
    // because requests come after offer() has returned.
    http.answerEach(kCheck,
                    [reply](const std::string& form) { return form.starts_with("1=6&") ? R"({"2":-1})" : reply; });
}

void InstalledGame::launch()
{
    initRenderer(1280, 720);
}

bool InstalledGame::isInGame()
{
    return !KXEngine::UpdateScene::running();
}

bool InstalledGame::hurryUntil(const std::function<bool()>& test)
{
    return await([&] { return stepUntil(test, 0.15); }, 20);
}

std::string InstalledGame::lastStep()
{
    return KXInputStream(files::writablePath() + "ErrorFile").readString().str();
}
