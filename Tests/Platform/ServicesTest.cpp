/*
 * Checks the services below the game code: file lookup, archives, loaders, host calls, HTTP and
 * the Lua state. The tests share the EngineTest fixture and its helpers. The file tests write
 * bytes to disk, load them through the public functions and compare the result or the error log.
 * Two tests make a good call after refused ones, as a failure must not spoil the service for later
 * callers.
 */
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Http.h"
#include "Engine/IO/PropertyList.h"
#include "Engine/IO/ZipReader.h"
#include "Engine/Script/LuaHandler.h"
#include "Engine/Shell/Java.h"
#include "Support/EngineTest.h"
#include "Support/ZipArchive.h"

#include <httplib.h>
#include <lua.hpp>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Files = EngineTest;
using HttpThreaded = EngineTest;
using LuaState = EngineTest;

TEST_F(Files, TheWritableRootWinsOverPacksAndAnEarlierPackOverALaterOne)
{
    const std::string first = scratchPath() + "first/", second = scratchPath() + "second/";
    files::setRoots(files::writablePath(), {first, second});
    EXPECT_EQ(files::read("a/b"), std::nullopt);
    // Fills the roots from lowest to highest rank, so each write must change what read returns at
    // once; a remembered hit or miss would fail here.
    for (const std::string& root : {second, first, files::writablePath()}) {
        ASSERT_TRUE(files::write(root + "a/b", root));
        EXPECT_EQ(files::read("/a//b"), root);
    }
    // The writable root holds a/b too by now, but the packaged path leaves it out.
    EXPECT_EQ(files::packagedPath("a/b"), first + "a/b");
    EXPECT_FALSE(files::write(first + "a/b/c", "below a file"));
}

TEST_F(Files, ArchiveEntriesReadLikeFilesUnlessTheirChecksumFails)
{
    std::string bytes = zipArchive({{"1.ui", "layout"}});
    const std::string archive = writeFile("ui/7.zip", bytes);
    EXPECT_EQ(files::read(files::archiveEntryPath(archive, "1.ui")), "layout");
    EXPECT_FALSE(files::exists(files::archiveEntryPath(archive, "2.ui")));

    // Changes one letter and leaves the checksum as it was. The search relies on the archive
    // holding the text uncompressed.
    bytes[bytes.find("layout")] = 'L';
    EXPECT_EQ(ZipReader::open(writeFile("ui/7.zip", bytes))->read(0), std::nullopt);
}

TEST_F(Files, DamagedFilesGiveALoggedErrorAndNothing)
{
    const std::string png = *files::read(writeImage("whole.pn", Image(64, 64, Color::white())));
    const auto image = [](const std::string& path) { return textureCache().addImage(path) != nullptr; };
    const auto list = [](const std::string& path) { return readPropertyList(path) != nullptr; };
    const auto archive = [](const std::string& path) { return ZipReader::open(path) != nullptr; };
    const std::pair<std::function<bool(const std::string&)>, std::string> cases[] = {
        {image, png.substr(0, png.size() / 2)},
        {image, "\xFF\xD8\xFF\xE0 and no more"},
        {image, ""},
        {font::load, png},
        {archive, zipArchive({{"a", "b"}}).substr(0, 40)},
        {list, "<plist><dict><key>a</key>"},
        {list, "<plist><array/></plist>"},
        {list, "bplist00"},
    };
    for (const auto& [load, bytes] : cases) {
        const std::size_t errors = loggedErrors().size();
        EXPECT_FALSE(load(writeFile("damaged", bytes))) << bytes;
        // Exactly one more entry: a silent failure and one reported twice both fail.
        EXPECT_EQ(loggedErrors().size(), errors + 1) << bytes;
    }
    EXPECT_NE(font::renderText("still works", 12), nullptr);
}

TEST_F(Files, TheHostDeletesOnlyBelowTheWritableRootAndFollowsNoLink)
{
    const auto remove = [](const std::string& path) {
        return java::call({"com/morvel/zq/FileManage", "delAllFile", "(Ljava/lang/String;)I"}, {path}, -1);
    };
    const std::string root = files::writablePath(), outside = scratchPath() + "kept/file";
    files::write(outside, "x");
    writeFile("common/map/1.tmx", "x");
    fs::create_directory_symlink(scratchPath(), root + "common/link");

    // Four refusals: a folder outside, the root itself, a path that climbs out with "..", and one
    // that leaves through the link.
    for (const std::string& path : {scratchPath(), root, root + "../scratch", root + "common/link/kept"})
        EXPECT_EQ(remove(path), 0) << path;
    EXPECT_EQ(remove(root + "common/"), 1);
    EXPECT_FALSE(fs::exists(root + "common"));
    // Deleting common/ removed the link in it, yet the file behind the link must remain.
    EXPECT_TRUE(files::exists(outside));
}

TEST_F(HttpThreaded, RepliesAndFailuresArriveOnTheMainThread)
{
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    const int port = server.bind_to_any_port(loopbackAddress());
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string site = "http://" + loopbackAddress() + ":" + std::to_string(port);

    std::vector<http::Response> responses;
    // The length keeps the zero byte, where a plain literal would end the string.
    const std::string body("a=\0b", 4);
    for (const std::string& url : {site + "/echo", site + "/missing", "file://" + writeFile("secret", "x")}) {
        // The callbacks fill the vector without a lock, which needs them on the main thread, the
        // one that waits below.
        http::send({.url = url, .body = body}, [&, main = std::this_thread::get_id()](const http::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            responses.push_back(response);
        });
    }
    // EXPECT rather than ASSERT: returning here would destroy a thread that is still joinable,
    // which ends the program.
    EXPECT_TRUE(await([&] { return responses.size() == 3; }));
    server.stop();
    serving.join();

    EXPECT_EQ(responses.at(0).body, body);
    EXPECT_EQ(responses.at(1).status, 404);
    EXPECT_FALSE(responses.at(2).succeeded());
    EXPECT_EQ(responses.at(2).body, "");
}

TEST_F(LuaState, ErrorsAreLoggedWithATracebackAndTheCallerGoesOn)
{
    runLua("function failing() error('boom') end function fine() return 7 end");
    EXPECT_EQ(lua::callGlobal("failing"), 0);
    EXPECT_EQ(lua::callGlobal("missing"), 0);
    // string.dump gives a precompiled chunk, which runString must refuse.
    EXPECT_FALSE(lua::runString(evalLua("string.dump(fine)")));
    EXPECT_EQ(lua::callGlobal("fine"), 7);
    EXPECT_THAT(loggedErrors(),
                ElementsAre(HasSubstr("stack traceback"), HasSubstr("missing"), HasSubstr("byte code")));
    EXPECT_EQ(lua_gettop(lua::state()), 0);
}

TEST_F(LuaState, AHandlerGetsItsArgumentsAndIsCollectedWhenReleased)
{
    // The weak table shows whether the function still exists without keeping it alive.
    runLua("weak = setmetatable({}, {__mode = 'v'}) function sum(tag, text) return tag + #text end weak[1] = sum");
    lua_getglobal(lua::state(), "sum");
    LuaHandler handler(lua::addHandler(lua::state(), -1));
    // With the stack cleared here and the global set to nil below, the handler is what keeps the
    // function alive.
    lua_settop(lua::state(), 0);
    runLua("sum = nil collectgarbage()");
    EXPECT_EQ(handler.call(40, "ab"), 42);

    const int id = handler.id();
    handler.reset();
    lua::releaseHandler(id);
    runLua("collectgarbage()");
    EXPECT_EQ(evalLua("weak[1]"), "nil");
    EXPECT_EQ(lua::callHandler(id, {}), 0);
    EXPECT_EQ(lua::handlerCount(), 0u);
}

} // namespace
