// What comes over HTTP: the replies of the services, and update archives.

#include "Engine/IO/Files.h"
#include "Engine/IO/Http.h"
#include "Fuzz/Targets/Targets.h"
#include "KX/KXHttpClient.h"
#include "Net/GameNetReceive.h"
#include "Net/GameNetSend.h"
#include "Support/BattleTest.h"
#include "Support/ChannelPeer.h"
#include "Support/HttpService.h"
#include "Support/ZipArchive.h"
#include "Update/ZipUnpacker.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace fuzz {

namespace {

// The first three seeds are JSON replies. The last is a pair of binary frames, for the client that
// reads the same body as a stream.
Inputs prepareHttp(BattleTest&)
{
    return {
        R"({"1":5004,"2":1,"3":7,"4":"1.7","5":4096,"6":0,"7":0,"8":"News","9":"http://127.0.0.1/a.zip","10":"AB","11":1})",
        R"({"1":1,"2":"Title \u6f5c","3":"*2Text"} // more)",
        R"({"2":"1","3":{"id":[77,1.5,true,null]},"4":"token"})",
        ChannelPeer::frame(1608, std::uint16_t{10}, 7) + ChannelPeer::frame(1008, std::uint8_t{1}, 1, 10001, 2, 3),
    };
}

/// The input is the body of every kind of reply. The address of an update is not followed.
void reply(BattleTest& client, std::string_view input)
{
    // Drops the outer braces, since these two handlers take the members alone: {"2":1} becomes
    // "2":1. The size is checked first, because substr(1) of an empty view throws.
    const std::string members(input.size() < 2 ? "" : input.substr(1, input.size() - 2));
    GameNetReceive::getInstance()->onAnalysis_Version_Info(members);
    GameNetReceive::getInstance()->onAnnouncement_Info(members);

    // Static, so that one service lasts for all inputs; only its answers are replaced.
    static HttpService service;
    for (const char* path : {"/LoginSDK/login", "/"})
        service.answer(path, {std::string(input)});
    GameNetSend::getInstance()->Mirror_Player_Login({});
    makeRef<KXHttpClient>()->requestWithStream(EngineTest::loopbackAddress().c_str(), GameNetSend::kHttpServicePort,
                                               KXDataTransStream::stream());

    // Requests end in order, also one that is refused.
    bool done = false;
    // Serves as an end marker: once this callback has run, the requests above have ended too. The
    // loop must not be left earlier, since the callback writes to a local variable.
    http::send({.url = "none:", .body = {}}, [&](const http::Response&) { done = true; });
    while (!done) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        client.step();
    }
}

Inputs prepareArchive(BattleTest&)
{
    // The second archive has names that lead out of the root, and a name that is both a file and
    // the folder of another entry.
    return {
        zipArchive({{"common/lua/main.lua", "return 1"}, {"common/", ""}, {"common/boom.mp3", "sound"}}),
        zipArchive({{"../outside", "x"}, {"/absolute", "x"}, {"a/./../../b", "x"}, {"a", "file"}, {"a/b", "below"}}),
    };
}

void unpack(BattleTest& client, std::string_view input)
{
    const std::string archive = client.writeFile("update.zip", input);
    const std::string root = client.scratchPath() + "root/";

    ZipUnpacker unpacker;
    unpacker.unzipFilesToPath(archive, root);
    // Unpacking goes on until the end or a failure. In between, the current entry is also read
    // through its path inside the archive, so both ways of reading meet the same damaged data.
    while (!unpacker.isFinished() && unpacker.getCurZipData() != ZipUnpacker::Outcome::Failed)
        files::read(files::archiveEntryPath(archive, unpacker.entryName()));

    std::error_code ignored;
    // With the root gone, whatever else lies in the scratch folder was put beside it. A root that
    // could not be removed is let pass by its name.
    fs::remove_all(root, ignored);
    for (const fs::directory_entry& stray : fs::directory_iterator(client.scratchPath()))
        EXPECT_EQ(stray.path().filename(), "root") << "an entry has left its folder";
}

} // namespace

// The shapes decide the mutations: runs of digits are replaced in the replies, and one, two or
// four bytes are overwritten in the archives, which keeps their size.
const Target kHttp{"http", Shape::Text, prepareHttp, reply};
const Target kArchive{"archive", Shape::Binary, prepareArchive, unpack};

} // namespace fuzz
