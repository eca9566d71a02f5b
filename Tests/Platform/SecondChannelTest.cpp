/*
 * Runs the data channel against a server socket that the test itself plays, and checks messages,
 * interrupts and connection events. Incoming frames reach the listener through the message center,
 * while a Lua handler appends each event to the global string events, 1 for a connection and 0 for
 * a failed attempt. Network results come late, so tests wait for a state with await() before they
 * check it. The HTTP client is tried against a local web server in the same way.
 */
#include "Engine/IO/Files.h"
#include "KX/KXDataTransThread.h"
#include "KX/KXHttpClient.h"
#include "KX/KXMessageCenter.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackSocket.h"

#include <httplib.h>
#include <lua.hpp>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

constexpr std::uint16_t kEcho = 7;
constexpr std::uint16_t kPort = 9555;

KXDataTransStream echoMessage(const std::string& text)
{
    KXDataTransStream message(kEcho);
    message << text;
    return message;
}

struct Listener : engine::Object {
    void onMessage(KXDataTransStream* message)
    {
        // The text is stored before the hook runs, because the hook may stop the channel.
        texts.push_back(message->readString().str());
        afterMessage();
    }
    void onInterrupt() { ++interrupts; }

    std::vector<std::string> texts;
    std::function<void()> afterMessage = [] {};
    int interrupts = 0;
};

/// The test's own thread plays the server, over a real socket.
class SecondChannelThreaded : public EngineTest {
protected:
    SecondChannelThreaded()
    {
        center.registCommand(kEcho, &listener, &Listener::onMessage);
        channel.setSelectorOnInterrupt(&listener, &Listener::onInterrupt);
        channel.setParams(loopbackAddress(), kPort);

        // onEvent looks up the global afterEvent at each call, so a test can put its own in later.
        runLua("events = '' function afterEvent() end "
               "function onEvent(event) events = events .. event afterEvent() end");
        lua_getglobal(engine::lua::state(), "onEvent");
        channel.luaSetSelectorOnEvent(engine::lua::addHandler(engine::lua::state(), -1));
        lua_pop(engine::lua::state(), 1);
    }

    // This body runs before the listener and the server socket are destroyed, so the shared
    // channel is told to stop before they go.
    ~SecondChannelThreaded() override { channel.stop(); }

    void connect()
    {
        // The port must be open before run() tries to connect. A failed ASSERT leaves connect()
        // only; the calling test goes on.
        server.emplace(kPort);
        channel.run();
        ASSERT_TRUE(await([&] { return server->accept(); }));
    }

    std::string receive(std::size_t size)
    {
        std::string bytes;
        EXPECT_TRUE(await([&] { return (bytes += server->take()).size() >= size; }));
        return bytes;
    }

    KXDataTransThread& channel = *KXDataTransThread::getSingleton();
    KXMessageCenter& center = *KXMessageCenter::getSingleton();
    Listener listener;
    std::optional<LoopbackSocket> server;
};

TEST_F(SecondChannelThreaded, MessagesMakeARoundTripHoweverTheyAreCut)
{
    const std::string longText(60000, 'x');
    const KXDataTransStream early = echoMessage("early"), late = echoMessage(longText);
    // Handed over before there is a connection, this message has to wait and then go out first.
    channel.transData(&early);
    connect();
    channel.transData(&late);

    const std::string sent = early.toFrame() + late.toFrame();
    ASSERT_EQ(receive(sent.size()), sent);
    // The cut leaves the first frame whole plus one byte of the second, so the receiver must keep
    // that byte until the rest comes.
    const std::size_t cut = early.toFrame().size() + 1;
    server->send(sent.substr(0, cut));
    ASSERT_TRUE(await([&] { return listener.texts.size() == 1; }));
    server->send(sent.substr(cut));
    ASSERT_TRUE(await([&] { return listener.texts.size() == 2; }));

    EXPECT_THAT(listener.texts, ElementsAre("early", longText));
    EXPECT_EQ(evalLua("events"), "1");
}

TEST_F(SecondChannelThreaded, ABreakInterruptsOnceAfterTheLastMessage)
{
    connect();
    server->send(echoMessage("bye").toFrame());
    server->hangUp();
    ASSERT_TRUE(await([&] { return listener.interrupts > 0; }));
    step(3);
    EXPECT_THAT(listener.texts, ElementsAre("bye"));
    EXPECT_EQ(listener.interrupts, 1);
    EXPECT_EQ(channel.getTcpClient(), nullptr);
}

TEST_F(SecondChannelThreaded, AnImpossibleLengthBreaksTheConnection)
{
    connect();
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    server->send("\x02\x00\x07\x00"s);
    EXPECT_TRUE(await([&] { return listener.interrupts == 1; }));
    EXPECT_EQ(channel.getTcpClient(), nullptr);
}

TEST_F(SecondChannelThreaded, StoppingInAHandlerSendsWhatIsLeftAndRaisesNoInterrupt)
{
    const KXDataTransStream farewell = echoMessage("farewell");
    // Both messages arrive in one send. The handler stops the channel during the first, so the
    // second must be dropped, while the farewell queued before stop() still goes out.
    listener.afterMessage = [&] {
        channel.transData(&farewell);
        channel.stop();
    };
    connect();
    server->send(echoMessage("first").toFrame() + echoMessage("second").toFrame());
    ASSERT_TRUE(await([&] { return !listener.texts.empty(); }));
    EXPECT_EQ(receive(farewell.toFrame().size()), farewell.toFrame());
    step(3);
    EXPECT_THAT(listener.texts, ElementsAre("first"));
    EXPECT_EQ(listener.interrupts, 0);
}

TEST_F(SecondChannelThreaded, AnAbsentServerIsAFailureThatInterrupts)
{
    channel.run();
    ASSERT_TRUE(await([&] { return evalLua("events") == "0"; }));
    EXPECT_EQ(listener.interrupts, 1);

    connect();
    EXPECT_TRUE(await([&] { return evalLua("events") == "01"; }));
}

TEST_F(SecondChannelThreaded, AHandlerThatTriesAgainAfterAFailureIsNotInterrupted)
{
    lua_State* scripts = engine::lua::state();
    lua_pushcfunction(scripts, [](lua_State*) {
        KXDataTransThread::getSingleton()->run();
        return 0;
    });
    lua_setglobal(scripts, "tryAgain");
    // The event comes before the interrupt. A handler that runs the channel again on the first
    // failure prevents that interrupt; at 00 it stops trying, so the second failure gives the one
    // counted.
    runLua("function afterEvent() if events == '0' then tryAgain() end end");

    channel.run();
    ASSERT_TRUE(await([&] { return evalLua("events") == "00"; }));
    EXPECT_EQ(listener.interrupts, 1);
}

TEST_F(SecondChannelThreaded, EachHandlerReadsFromTheStartUnlessUnregisteredMeanwhile)
{
    Listener second, third;
    center.registCommand(kEcho, &second, &Listener::onMessage);
    center.registCommand(kEcho, &third, &Listener::onMessage);
    // Handlers run in the order they registered: the first removes the second before its turn, and
    // the third still reads the text that the first has already read.
    listener.afterMessage = [&] { center.unregistCommandForTarget(&second); };

    KXDataTransStream message = echoMessage("all");
    center.dispatch(&message);
    EXPECT_THAT(second.texts, ElementsAre());
    EXPECT_THAT(third.texts, ElementsAre("all"));
}

TEST_F(SecondChannelThreaded, TheHttpClientCarriesMessagesAndSavesFilesUnderTheWritableRoot)
{
    httplib::Server web;
    // The body sent back twice holds two whole frames, so one request gives two messages.
    web.Post("/", [](const httplib::Request& in, httplib::Response& out) { out.body = in.body + in.body; });
    web.Get("/chart", [](const httplib::Request&, httplib::Response& out) { out.body = "reef"; });
    const int port = web.bind_to_any_port(loopbackAddress());
    // The thread is joined when the test leaves, and listen_after_bind() returns only after
    // web.stop(). The checks before that are therefore EXPECT, which do not return early.
    std::jthread serving([&] { web.listen_after_bind(); });

    const auto client = engine::makeRef<KXHttpClient>();
    const KXDataTransStream message = echoMessage("probe");
    client->requestWithStream(loopbackAddress().c_str(), port, &message);
    EXPECT_TRUE(await([&] { return listener.texts.size() == 2; }));

    const auto download = [&](const char* resource, const char* name) {
        client->getFile((KXString("http://") + loopbackAddress() + ":" + port + resource).getData(), name);
        // The status must already be Getting when getFile() returns, or the previous result would
        // end this wait.
        EXPECT_TRUE(await([&] { return client->getDetail().status != KXHttpGetResultStatusGetting; }));
        return client->getDetail().status;
    };
    EXPECT_EQ(download("/chart", "charts/1"), KXHttpGetResultStatusComplete);
    // The failed download must leave the earlier charts/1 as it was, and a name that climbs out of
    // the root is refused.
    EXPECT_EQ(download("/absent", "charts/1"), KXHttpGetResultStatusError);
    EXPECT_EQ(download("/chart", "../outside"), KXHttpGetResultStatusError);
    EXPECT_EQ(engine::files::read("charts/1"), "reef");
    web.stop();
}

} // namespace
