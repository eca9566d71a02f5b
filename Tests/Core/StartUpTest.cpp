/*
 * Drives the start-up from launch through the version check, download and unpacking of an update
 * to the running game, with HttpService answering the requests. A test stages its offer and any
 * files on disk, calls launch(), then waits on a condition instead of a fixed delay, because the
 * work spans many frames. Results are judged from outside: the requests received, the files and
 * version left behind, the log, and Lua globals such as edition and calls. BadDownloadThreaded
 * runs a single scenario once per kind of broken download.
 */
#include "App/Lifecycle.h"
#include "App/Support/Audio.h"
#include "Core/InstalledGame.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Data/Records/ReplyRecords.h"
#include "Data/TableParser.h"
#include "Engine/Core/Notifications.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Shell.h"
#include "KX/KXMainScene.h"
#include "Net/GameNetSend.h"
#include "Net/WSDataTransThread.h"
#include "Support/GamePeer.h"
#include "Support/HttpService.h"
#include "Support/ZipArchive.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Widgets/KXButton.h"
#include "Update/UpdateProcessor.h"
#include "Update/UpdateScene.h"
#include "Update/UpdateWindowControllor.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Searches depth first and tests a child before its descendants, so the outermost match on a
// branch wins. The node passed in is not tested itself, and nullptr comes back when no button
// carries the tag.
KXButton* findButton(Node& node, int tag)
{
    for (Node* child : node.children()) {
        auto* button = dynamic_cast<KXButton*>(child);
        // The cast gives null for children that are no buttons; those, and buttons with another
        // tag, are searched in turn.
        if (KXButton* found = button && button->getTag() == tag ? button : findButton(*child, tag))
            return found;
    }
    return nullptr;
}

class StartUpThreaded : public InstalledGame {
protected:
    // The check has a reply before any test body runs, so tests without an offer still get an
    // answer. SilenceFromTheServerIsShown replaces it with an empty object.
    StartUpThreaded() { http.answer(kCheck, R"({"1":0,"2":-1})"); }

    // These two overloads hide the three-argument offer of the base class, which is why the call
    // inside the second one is qualified.
    void offer(const std::string& file) { offer(file, {}); }
    void offer(const std::string& file, const Offer& terms) { InstalledGame::offer(http, file, terms); }
    // Returns false if the text has not turned up by the time hurryUntil gives up, so callers wrap
    // it in ASSERT_TRUE.
    bool logs(const char* text)
    {
        return hurryUntil([&] { return loggedText().find(text) != std::string::npos; });
    }
    static UpdateWindowControllor* window() { return UpdateScene::running()->getUpdateWnd(); }

    // An ASSERT leaves only this function, not the test, so callers must wrap the call in
    // ASSERT_NO_FATAL_FAILURE. After the prompt appears, time runs on for the length of the
    // activity indicator's timeout before the caller goes on.
    void awaitPrompt()
    {
        ASSERT_TRUE(hurryUntil([] { return window() && window()->getChildByTag(UpdateWindowControllor::kPromptTag); }));
        stepSeconds(KXActivityIndicator::kTimeout);
    }

    // The five seconds come first so that a late installation would still be caught. The update
    // scene must still run, the version must still be 5 and the script must be unchanged.
    void expectNothingInstalled()
    {
        stepSeconds(5);
        EXPECT_NE(UpdateScene::running(), nullptr);
        EXPECT_EQ(TableParser::resourceVersion(), 5);
        EXPECT_EQ(files::read(kScript), kOldScript);
    }

    HttpService http;
    GamePeer accounts{GameNetSend::kAccountServerPort};
};

TEST_F(StartUpThreaded, ASmallUpdateIsInstalledWithoutAskingAndItsScriptsRun)
{
    offer(update);
    launch();
    EXPECT_EQ(director().winSize(), Size(1138, 640));
    ASSERT_TRUE(reachesGame());

    // The check is made twice: once with the installed version 5, and again with 6 after the
    // update, which shows that the new version is reported back before the game starts.
    EXPECT_THAT(http.requests(kCheck), ElementsAre("1=5&2=2&3=morvel", "1=6&2=2&3=morvel"));
    EXPECT_EQ(evalLua("edition .. ' ' .. calls"), "new login_setautologing login_openWnd ");
    EXPECT_EQ(files::read("common/new/folder/file"), "x");
    EXPECT_FALSE(files::read("common/empty"));
    EXPECT_FALSE(files::exists(UpdateProcessor::archivePath()));
    EXPECT_THAT(lastStep(), StartsWith("0  "));
    EXPECT_THAT(playedSounds(), Contains("logo.mp3"));
    EXPECT_THAT(loggedErrors(), IsEmpty());
}

TEST_F(StartUpThreaded, ALargeUpdateWaitsForThePlayer)
{
    // Only the size differs from the small update, and that alone brings up the prompt. No file
    // request may arrive until the update button has been tapped.
    offer(update, {.size = 10240});
    launch();
    ASSERT_TRUE(hurryUntil([] { return director().frameCount() > 40; }));
    saveScreenshot("start-up-logo");
    ASSERT_NO_FATAL_FAILURE(awaitPrompt());
    saveScreenshot("start-up-prompt");
    EXPECT_THAT(http.requests(kFile), IsEmpty());

    tap(findButton(*window(), UpdateWindowControllor::kUpdateButtonTag));
    ASSERT_TRUE(hurryUntil([] { return TableParser::resourceVersion() == 6; }));
    stepSeconds(1);
    saveScreenshot("start-up-checking");
    ASSERT_TRUE(reachesGame());
    EXPECT_EQ(evalLua("edition"), "new");
}

TEST_F(StartUpThreaded, ThePromptsOtherButtonQuits)
{
    offer(update, {.size = 10240});
    launch();
    ASSERT_NO_FATAL_FAILURE(awaitPrompt());
    tap(findButton(*window(), UpdateWindowControllor::kExitButtonTag));
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(StartUpThreaded, AnArchiveThatIsThereAlreadyIsNotFetchedAgain)
{
    offer(update);
    // The same bytes as the offered update already lie where the download would go. The new
    // edition must appear without a single file request, so the archive is unpacked from disk.
    writeFile("common.zip", update);
    launch();
    ASSERT_TRUE(reachesGame());
    EXPECT_THAT(http.requests(kFile), IsEmpty());
    EXPECT_EQ(evalLua("edition"), "new");
}

TEST_F(StartUpThreaded, AnUpdateWithNothingToFetchStartsTheGameAsItIs)
{
    offer(update, {.kind = _UPDATE_INFO_::NoDownload});
    launch();
    ASSERT_TRUE(reachesGame());
    EXPECT_THAT(http.requests(kFile), IsEmpty());
    EXPECT_EQ(evalLua("edition"), "old");
}

enum class Flaw { WrongDigest, NoDigest, ErrorPage, LocalFile };

class BadDownloadThreaded : public StartUpThreaded, public testing::WithParamInterface<Flaw> {};

TEST_P(BadDownloadThreaded, LeavesNothingBehind)
{
    const std::map<Flaw, Offer> offers = {
        {Flaw::WrongDigest, {.digest = digestOf("other")}},
        {Flaw::NoDigest, {.digest = ""}},
        {Flaw::ErrorPage, {.digest = digestOf("not found"), .url = HttpService::url("/absent")}},
        {Flaw::LocalFile, {.url = "file://" + writeFile("local.zip", update)}},
    };
    offer(update, offers.at(GetParam()));
    launch();
    ASSERT_TRUE(logs("the download of the update failed"));
    step(2);
    // The script call comes after the failure has been logged. The checks below still demand
    // version 5 and the old script, so it must not complete an update that failed.
    runLua("setUpversion(true)");

    expectNothingInstalled();
    EXPECT_STRNE(window()->statusText(), languageText("str6233"));
    EXPECT_FALSE(files::exists(UpdateProcessor::archivePath()));
    EXPECT_FALSE(files::exists(UpdateProcessor::archivePath() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(Core, BadDownloadThreaded,
                         testing::Values(Flaw::WrongDigest, Flaw::NoDigest, Flaw::ErrorPage, Flaw::LocalFile));

TEST_F(StartUpThreaded, EntriesCannotLeaveTheWritableRoot)
{
    // Three ways out of the root: a leading parent step, an absolute path, and parent steps hidden
    // behind a valid folder. The fourth entry is ordinary and must still be installed, so a bad
    // name costs only its own entry.
    offer(zipArchive(
        {{"../scratch/x", "x"}, {scratchPath() + "y", "y"}, {"common/../../scratch/z", "z"}, {kScript, kNewScript}}));
    launch();
    ASSERT_TRUE(reachesGame());
    for (const char* name : {"x", "y", "z"})
        EXPECT_FALSE(files::exists(scratchPath() + name));
    EXPECT_EQ(evalLua("edition"), "new");
}

TEST_F(StartUpThreaded, ADamagedEntryIsSkippedAndTheOthersAreInstalled)
{
    std::string damaged = update;
    // Overwrites the opening quote in the raw archive bytes. This works only while the script is
    // stored uncompressed, since find() must meet the text 'new' as it stands.
    damaged[damaged.find("'new'")] = '?';
    offer(damaged);
    launch();
    ASSERT_TRUE(hurryUntil([] { return lastStep().starts_with("5  "); }));
    EXPECT_EQ(lastStep(), "5  skipped the unreadable entry common/lua/start.lua");
    ASSERT_TRUE(reachesGame());

    EXPECT_THAT(http.requests(kCheck), ElementsAre("1=5&2=2&3=morvel", "1=6&2=2&3=morvel"));
    // The version moves on to 6 although the script was skipped, so the game runs the old edition
    // beside the new files.
    EXPECT_EQ(TableParser::resourceVersion(), 6);
    EXPECT_EQ(files::read("common/new/folder/file"), "x");
    EXPECT_EQ(evalLua("edition .. ' ' .. calls"), "old login_setautologing login_openWnd ");
    EXPECT_FALSE(files::exists(UpdateProcessor::archivePath()));
    EXPECT_THAT(loggedText(), HasSubstr("skipped the unreadable entry common/lua/start.lua"));
}

TEST_F(StartUpThreaded, AnEntryThatCannotBeWrittenKeepsTheOldVersion)
{
    // A plain file occupies the name that has to become a folder, so common/new/folder/file cannot
    // be created. Unlike a damaged entry, a failed write stops the update: the version stays 5 and
    // the game does not start.
    writeFile("common/new", "in the way of a folder");
    offer(update);
    launch();
    ASSERT_TRUE(logs("cannot unpack common/new/folder/file"));
    stepSeconds(5);
    EXPECT_NE(UpdateScene::running(), nullptr);
    EXPECT_EQ(TableParser::resourceVersion(), 5);
    EXPECT_THAT(lastStep(), StartsWith("6  "));
}

TEST_F(StartUpThreaded, OutdatedDownloadsGiveWayToThePackagedArchive)
{
    writeFile("common/version_lua.ini", "1000|10014");
    const std::string stale = writeFile("common/map/1.tmx", "stale");
    offer(update);
    launch();
    ASSERT_TRUE(reachesGame());

    // The first check reports 1 instead of 5, because the outdated downloads no longer count. The
    // second reports 6 although no file was requested, so that content came from the package.
    EXPECT_THAT(http.requests(kCheck), ElementsAre("1=1&2=2&3=morvel", "1=6&2=2&3=morvel"));
    EXPECT_THAT(http.requests(kFile), IsEmpty());
    EXPECT_FALSE(files::exists(stale));
    EXPECT_EQ(files::read("common/version_lua.ini"), files::read("common/version_lua.data"));
}

TEST_F(StartUpThreaded, AnInstallerIsDownloadedAndCheckedEvenOnAFirstInstall)
{
    std::optional<std::string> handedOver;
    java::setAnswer("com/morvel/zq/kxUpdateApk", "upDateApk", [&](auto&) {
        // The file is read at the moment of the hand-over. The fallback "nothing" tells a call
        // without a file apart from no call at all, which leaves handedOver empty.
        handedOver = files::read(UpdateProcessor::installerPath()).value_or("nothing");
        return java::Value();
    });
    TableParser::setCurVersionDetail("1");
    // The digest is the MD5 of "abc" in capital hex digits, so the comparison has to accept that
    // spelling.
    offer("abc", {.kind = 1, .digest = "900150983CD24FB0D6963F7D28E17F72"});
    launch();
    ASSERT_TRUE(hurryUntil([&] { return handedOver.has_value(); }));
    EXPECT_EQ(handedOver, "abc");
}

TEST_F(StartUpThreaded, SilenceFromTheServerIsShown)
{
    http.answer(kCheck, "{}");
    launch();
    // Converting to std::string makes this compare the characters and not two pointers.
    EXPECT_TRUE(hurryUntil([] { return window() && window()->statusText() == std::string(languageText("str6103")); }));
}

TEST_F(StartUpThreaded, AFirstRunOpensTheStoryInPlaceOfTheLogin)
{
    int videos = 0;
    java::setAnswer("com/morvel/zq/kxpay", "KxPlayVideo", [&](auto&) { return ++videos; });
    std::remove((files::writablePath() + "common/curServer.ini").c_str());
    TableParser::setGameSetting("1|0|1");
    launch();
    ASSERT_TRUE(reachesGame());
    EXPECT_EQ(videos, 1);
    // No login call was recorded and, below, no logo sound was played: the video takes the place
    // of both.
    EXPECT_EQ(evalLua("calls"), "");
    EXPECT_THAT(playedSounds(), IsEmpty());
}

TEST_F(StartUpThreaded, TheGameSurvivesTheBackgroundALostContextAndItsOwnEnd)
{
    launch();
    ASSERT_TRUE(reachesGame());
    const Scene* game = director().runningScene();
    writeFile("common/Audio/tune.mp3", "-");
    playBackgroundMusic("tune.mp3");
    WSDataTransThread::DefaultThread()->setReportsDisconnect(true);
    director().scheduler().setTimeScale(0.5f);
    java::setAnswer("com/morvel/zq/kxWebwiew", "isNetworkConnect", [](auto&) { return 0; });
    int returns = 0;
    notifications::observe("event_come_to_foreground", [&] { ++returns; });

    // The order matters: launch() between pause and resume plays the part of a new graphics
    // context. It must mark the map texture for renewal and leave the running scene alone, which
    // the comparison with game confirms.
    shell::pause();
    EXPECT_FALSE(director().isAnimating());
    launch();
    EXPECT_TRUE(s_need_to_reflash_map_texture);
    shell::resume();
    ASSERT_TRUE(await([] { return !WSDataTransThread::DefaultThread()->isConnected(); }));
    step(2);

    EXPECT_EQ(returns, 1);
    EXPECT_EQ(director().runningScene(), game);
    EXPECT_EQ(director().scheduler().timeScale(), 1);
    // One start comes from the call above and the second from the return to the foreground, which
    // has to begin the music again.
    EXPECT_EQ(std::ranges::count(playedSounds(), "tune.mp3"), 2);
    EXPECT_THAT(evalLua("calls"), testing::Not(HasSubstr("stopGame")));

    // Creates the singleton on purpose, so that finalization() has something to destroy.
    Hero::getSingleton();
    runLua("finalization() exitGame()");
    step();
    EXPECT_EQ(Hero::existingSingleton(), nullptr);
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
