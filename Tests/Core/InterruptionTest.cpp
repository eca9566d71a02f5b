/*
 * Breaks off updates and saves after a chosen number of file changes, and checks that the files
 * left behind are still usable. Each launch runs in a child process, where arrangeMishap() sets
 * the moment at which the process is killed or the disk is full. The parent then inspects the
 * files, lets another launch finish undisturbed where an update was struck, and moves on to a
 * later moment. A run that ends without being struck shows that the moments are used up.
 */
#include "App/Support/Settings.h"
#include "Core/InstalledGame.h"
#include "Core/Mishaps.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "KX/KXOutputStream.h"
#include "Net/GameNetSend.h"
#include "Support/LoopbackSocket.h"
#include "Support/ZipArchive.h"
#include "Update/UpdateProcessor.h"

#include <filesystem>
#include <random>

using namespace engine;
using testing::AnyOf;
using testing::Pair;
namespace fs = std::filesystem;

namespace {

// Gives (0, "") if nothing can be read, since the pair starts out that way. Reading can also
// write: it seals a login that was stored in the clear.
std::pair<int, std::string> savedLogin()
{
    std::pair<int, std::string> login;
    TableParser::getUidAndPassword(login.first, login.second);
    return login;
}

/// Writing this one file fails while the object lives, since a folder is in the way of its draft.
class Unwritable {
public:
    // Only writing is blocked; a file already at `path` can still be read.
    explicit Unwritable(const std::string& path) : m_obstacle(path + ".draft") { fs::create_directories(m_obstacle); }
    ~Unwritable() { fs::remove(m_obstacle); }

private:
    fs::path m_obstacle;
};

/// How version 6 reaches the installation.
enum class Route {
    Download,
    /// The first download is another archive than the announced one.
    ForgedDownload,
    /// The downloaded resources are too old for this build, so it starts again from its packaged archive.
    Package,
};

/// Each launch is a process of its own, with its own servers. The test's process only looks at the files.
class InterruptedUpdate : public InstalledGame {
protected:
    // Not part of the `update` archive, so its content shows whether the resources of version 5
    // are still there.
    static constexpr const char* kDownloadedMap = "common/map/1.tmx";

    InterruptedUpdate()
    {
        // The test's own common.zip is found first, ahead of the real packaged one, whose folder
        // stays as the second root. That folder is looked up before setRoots() changes the roots.
        const std::string package = scratchPath() + "package/";
        files::write(package + "common.zip", update);
        files::setRoots(files::writablePath(), {package, fs::path(files::packagedPath("common.zip")).parent_path()});
    }

    void installFor(Route route)
    {
        // install() empties the writable root, so the files for the route are written after it.
        install();
        writeFile(kDownloadedMap, "of version 5");
        if (route == Route::Package)
            writeFile("common/version_lua.ini", "1000|10014");
    }

    /// Launches the game, in a child, and runs it until it has started or the updater has given up.
    void play(const std::string& served)
    {
        settings().accountHost = loopbackAddress();
        const LoopbackSocket accounts(GameNetSend::kAccountServerPort);
        HttpService http;
        // The digest is that of `update` even when `served` is the forged archive, so a forged
        // download cannot match it.
        offer(http, served, {.digest = digest});

        launch();
        const auto hasEnded = [&] { return isInGame() || loggedText().find("update failed") != std::string::npos; };
        EXPECT_TRUE(await([&] { return stepUntil(hasEnded, 1); }, 20)) << loggedText();
        // A launch that fails must give up instead of fetching the archive again.
        EXPECT_LE(http.requests(kFile).size(), 1u);
        if (isInGame()) {
            EXPECT_EQ(evalLua("edition .. ' ' .. calls"), "new login_setautologing login_openWnd ");
        }
    }

    /// What must hold at whatever moment a launch has ended.
    void expectSoundFiles()
    {
        // The script is from one edition or the other but never the forged one, and the stored
        // archive is either absent or complete.
        EXPECT_THAT(files::read(kScript), AnyOf(kOldScript, kNewScript));
        EXPECT_THAT(files::read(UpdateProcessor::archivePath()), AnyOf(std::nullopt, update));
        EXPECT_THAT(savedLogin(), Pair(42, "secret"));
        expectTruthfulVersion();
    }

    /// The server sends only what the stored version lacks.
    void expectTruthfulVersion()
    {
        const int version = TableParser::resourceVersion();
        EXPECT_THAT(version, AnyOf(1, 5, 6));
        // Claiming 6 too early would leave files missing for good, and claiming 5 without its map
        // would do the same. Version 1 claims neither, so nothing more is checked.
        if (version == 5) {
            EXPECT_EQ(files::read(kDownloadedMap), "of version 5");
        } else if (version == 6) {
            EXPECT_EQ(files::read(kScript), kNewScript);
            EXPECT_EQ(files::read("common/new/folder/file"), "x");
        }
    }

    void expectNextLaunchToFinish()
    {
        runInChild([&] {
            play(update);
            EXPECT_TRUE(isInGame()) << loggedText();
        });
        EXPECT_EQ(TableParser::resourceVersion(), 6);
        expectSoundFiles();
    }

    const std::string digest = digestOf(update);
    const std::string forged = zipArchive({{kScript, "edition = 'forged'"}});
};

class UpdateMishaps : public InterruptedUpdate, public testing::WithParamInterface<std::tuple<Route, Mishap>> {};

TEST_P(UpdateMishaps, AreMadeGoodByTheNextLaunch)
{
    const Route route = std::get<Route>(GetParam());
    const Mishap mishap = std::get<Mishap>(GetParam());
    const bool isForged = route == Route::ForgedDownload;
    // Each moment costs two launches, so the longer routes are sampled. A stride of 1 tries them all.
    const unsigned longestStride = isForged ? 1 : 7;
    // The seed is fixed for each mishap, so a failing moment comes up again in the next run. The +
    // 1 avoids a seed of 0, which the generator treats like 1.
    std::minstd_rand chance(static_cast<int>(mishap) + 1);

    int strikes = 0;
    // The step is 1 to 7 changes, or exactly 1 for the forged route, as any number modulo 1 is 0.
    // `strikes` counts only struck launches, because the break below skips the increment.
    for (int change = 1; !HasFailure(); change += static_cast<int>(1 + chance() % longestStride), ++strikes) {
        SCOPED_TRACE(testing::Message() << "after change " << change);
        installFor(route);
        const bool struck = runInChild([&] {
            arrangeMishap(mishap, files::writablePath(), change);
            play(isForged ? forged : update);
        });
        expectSoundFiles();
        // The launch made fewer than `change` changes, so later moments would not strike either.
        if (!struck)
            break;
        expectNextLaunchToFinish();
    }
    // Guards against a test that passes because no mishap ever took place.
    EXPECT_GE(strikes, 2);
}

INSTANTIATE_TEST_SUITE_P(Core, UpdateMishaps,
                         testing::Combine(testing::Values(Route::Download, Route::ForgedDownload, Route::Package),
                                          testing::Values(Mishap::Killed, Mishap::DiskFull)));

TEST_F(InterruptedUpdate, AVersionThatCannotBeStoredStopsTheUpdater)
{
    for (const Route route : {Route::Download, Route::Package}) {
        installFor(route);
        runInChild([&] {
            // Lives in the child only until the launch is judged, so the next launch can store its
            // version again.
            const Unwritable version(files::writablePath() + "common/curVersion.ini");
            play(update);
            EXPECT_THAT(lastStep(), testing::StartsWith("7  "));
        });
        expectSoundFiles();
        expectNextLaunchToFinish();
    }
}

TEST_F(InterruptedUpdate, ALeftOverArchiveDoesNotStandInForThePackagedOne)
{
    installFor(Route::Package);
    // The packaged archive cannot be stored in this launch, and the game must not start from the
    // forged one lying in the writable root instead.
    writeFile("common.zip", forged);
    runInChild([&] {
        const Unwritable archive(UpdateProcessor::archivePath());
        play(update);
        EXPECT_FALSE(isInGame());
    });
    expectSoundFiles();
    expectNextLaunchToFinish();
}

class InterruptedSaving : public InstalledGame {
protected:
    /// As a build without a key store has left it.
    void installClearLogin()
    {
        // install() saves a login itself, so the key folder is emptied and the login file
        // overwritten only afterwards.
        install();
        fs::remove_all(settings().keyFolder);
        fs::create_directories(settings().keyFolder);
        KXOutputStream clear;
        clear << 9999 << 42 << KXString("secret");
        writeFile("common/uidandpassword.ini", clear.bytes());
    }
};

TEST_F(InterruptedSaving, LeavesEachFileOldOrNew)
{
    for (const Mishap mishap : {Mishap::Killed, Mishap::DiskFull}) {
        int change = 0;
        for (bool struck = true; struck && !HasFailure();) {
            SCOPED_TRACE(testing::Message() << "after change " << ++change);
            installClearLogin();
            struck = runInChild([&] {
                // The parent of the key folder is watched, so that changes to the key count as
                // well.
                arrangeMishap(mishap, fs::path(settings().keyFolder).parent_path(), change);
                savedLogin(); // draws the key and seals the password
                TableParser::setUidAndPassword(43, "other");
                TableParser::SevecurServerinfo("Trench");
                TableParser::setGameSetting("1|0|0");
            });
            // Each value is judged by itself, since the saves are separate: a new login next to
            // the old server is a valid result.
            EXPECT_THAT(savedLogin(), AnyOf(Pair(42, "secret"), Pair(43, "other")));
            EXPECT_THAT(TableParser::getcurServerinfo().str(), AnyOf("Reef", "Trench"));
            EXPECT_THAT(TableParser::getGameSetting().str(), AnyOf("", "1|0|0"));
        }
        // The last run is not struck, so a count of 6 means that changes 1 to 5 were.
        EXPECT_GT(change, 5) << "each of the five files is struck";
        EXPECT_THAT(savedLogin(), Pair(43, "other"));
    }
}

TEST_F(InterruptedSaving, TheLoginOutlastsAKeyThatIsOutOfReach)
{
    const std::string key = settings().keyFolder + "/login.key";
    installClearLogin();
    {
        // The key cannot be stored, so the password must stay readable as it is rather than be
        // sealed with a key that would be lost.
        const Unwritable noKey(key);
        EXPECT_THAT(savedLogin(), Pair(42, "secret"));
    }
    // With the obstacle gone, this read creates the key file, which the rename below needs.
    EXPECT_THAT(savedLogin(), Pair(42, "secret"));

    fs::rename(key, scratchPath() + "key");
    {
        // The obstacle also keeps a new key from being stored. The login reads as empty for now,
        // but must not be overwritten, as the last check shows once the key is back.
        const Unwritable noKey(key);
        EXPECT_THAT(savedLogin(), Pair(0, ""));
    }
    fs::rename(scratchPath() + "key", key);
    EXPECT_THAT(savedLogin(), Pair(42, "secret"));
}

} // namespace
