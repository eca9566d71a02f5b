/*
 * Follows a login from the account server or the platform's mirror service, through the server
 * list, to the game server. `accounts`, `game` and `http` play the three remote sides; on() gives
 * a peer its automatic answers, while deliver() hands the client a message directly. The tests
 * check what each side was sent, which windows the scripts were told to open, and that passwords
 * and tokens show up neither in the log nor readable on disk.
 */
#include "App/Support/Settings.h"
#include "Core/CoreTest.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Java.h"
#include "Net/GameNetReceive.h"
#include "Net/GameNetSend.h"
#include "Net/WSDataTransThread.h"
#include "Support/HttpService.h"

#include <filesystem>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kAnnouncement = "/Announcement/announcement";
constexpr const char* kMirror = "/LoginSDK/login";

class LoginThreaded : public CoreTest {
protected:
    LoginThreaded()
    {
        // Watching loginInterfaceStartCloud replaces the empty function that CoreTest defines.
        watch({"EnterGameNode_openWnd", "Announcement_AnnouncementWindow", "loginInterfaceStartCloud",
               "stopGame_openWnd"});
        receiver.initNetReceive();
    }

    // One server with id 31, which points at `game`. Its port travels as text.
    WSTransData serverList() const
    {
        return WSTransData(MessageId::ServerList, 1, 31, "Reef", loopbackAddress(), std::to_string(game.port()), 1);
    }
    /// Runs the game until the client has sent that message.
    SentMessage awaitRequest(GamePeer& server, MessageId id)
    {
        // Received messages are kept, so this returns at once if the message came earlier.
        EXPECT_TRUE(await([&] { return !server.received(id).empty(); }));
        return server.last(id);
    }
    static void answerPlatform(const char* method, engine::java::Value value)
    {
        engine::java::setAnswer("cn/platform/PlatformSDKUtils", method, [value](auto&) { return value; });
    }

    /// The files below the writable root that hold the text.
    static std::vector<std::string> filesHolding(const std::string& text)
    {
        // Compares raw bytes, so a password is found only where it is stored in the clear. A file
        // that cannot be read counts as empty.
        std::vector<std::string> holders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::files::writablePath())) {
            if (entry.is_regular_file() &&
                engine::files::read(entry.path().string()).value_or("").find(text) != std::string::npos)
                holders.push_back(entry.path().string());
        }
        return holders;
    }

    HttpService http;
    // Optional, so that a test can close the account server and open it again on the same port.
    std::optional<GamePeer> accounts{GameNetSend::kAccountServerPort};
    GamePeer game;
    GameNetSend& sender = *GameNetSend::getInstance();
    GameNetReceive& receiver = *GameNetReceive::getInstance();
};

TEST_F(LoginThreaded, ANewAccountIsSavedAndLeftForTheScriptsToLogIn)
{
    sender.send_isexist_account(0, "0");
    EXPECT_EQ(awaitRequest(*accounts, MessageId::CreateAccount).bytes,
              "\x13\x00\x02\x8a\x13\x03\x01\x00\x00\x00\x04\x06\x00morvel"s);
    accounts->send(MessageId::CreateAccount, 42, 987654);
    // Once the reply has been handled, the new password must already be saved, but not in readable
    // form.
    ASSERT_TRUE(await([&] { return receiver.getAccountID() == 42; }));
    EXPECT_THAT(filesHolding("987654"), testing::IsEmpty());

    // A new instance has nothing in memory, so the login it returns must come from storage.
    // `sender` still refers to the instance before the purge, which is why the rest of the test
    // calls getInstance() again.
    GameNetSend::purgeInstance();
    EXPECT_EQ(evalLua("table.concat({GameNetSend:getInstance():getLocalUidAndPassword(0, '')}, ' ')"), "42 987654");
    EXPECT_THAT(loggedText(), Not(HasSubstr("987654")));

    // The new account's connection reports its loss, but not when the next login step ends it.
    GameNetSend::getInstance()->send_isexist_account(42, "987654");
    awaitRequest(*accounts, MessageId::AccountLogin);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(LoginThreaded, LeadsFromTheAccountServerToTheGame)
{
    // The answers form a chain: the account login brings the client to ask for the list, and the
    // game login is answered with the player.
    accounts->on(MessageId::AccountLogin, [&](auto&) { accounts->send(MessageId::AccountLogin, 500, "token"); });
    accounts->on(MessageId::ServerList, [&](auto&) { accounts->send(serverList()); });
    game.on(MessageId::GameLogin, [&](auto&) { game.send(MessageId::PlayerInfo, kPlayerId, "Nemo", 1); });
    http.answer(kAnnouncement, "{\"1\": 1, \"2\": \"公告\", \"3\": \"news\"}\n");
    // This is the 5 that the account login must carry after the account id.
    TableParser::setCurVersionDetail("5");

    sender.send_isexist_account(42, "secret");
    ASSERT_TRUE(await([&] { return !receiver.getAnnouncementStr().isEmpty(); }));
    EXPECT_THAT(accounts->last(MessageId::AccountLogin).ints, ElementsAre(42, 5));
    EXPECT_THAT(accounts->last(MessageId::AccountLogin).texts, ElementsAre("secret", "morvel"));
    // The title arrives as UTF-8 and is kept in GBK, with two bytes for each of its two
    // characters.
    EXPECT_EQ(receiver.getAnnouncementTitle().str(), "\xb9\xab\xb8\xe6");
    EXPECT_EQ(takeCalls(), "EnterGameNode_openWnd() Announcement_AnnouncementWindow()");
    // takeCalls() has just emptied the record, so this second list accounts for the
    // EnterGameNode_openWnd() expected at the end.
    deliver(serverList());

    sender.sendGameServe(0);
    // Turns true only once the player's data has been handled, so the checks below see a finished
    // login, and the loss later on is one that gets reported.
    ASSERT_TRUE(await([] { return WSDataTransThread::DefaultThread()->reportsDisconnect(); }));
    // The id and token are those the account server gave out, not the 42 and the password that the
    // player logged in with.
    EXPECT_THAT(game.last(MessageId::GameLogin).ints, ElementsAre(500));
    EXPECT_THAT(game.last(MessageId::GameLogin).texts, ElementsAre("token", "morvel"));
    EXPECT_EQ(TableParser::getcurServerinfo().str(), "Reef");
    EXPECT_EQ(sender.getGameServerId(), 31);
    EXPECT_THAT(http.requests(kAnnouncement), ElementsAre("1=morvel"));

    game.closeConnection();
    ASSERT_TRUE(await([] { return !WSDataTransThread::DefaultThread()->isConnected(); }));
    step(5);
    EXPECT_EQ(takeCalls(), "EnterGameNode_openWnd() loginInterfaceStartCloud() stopGame_openWnd()");
}

TEST_F(LoginThreaded, ARefusedConnectionCanBeRetriedAndAnUnknownAccountIsCreated)
{
    // Nobody listens on the port now, so the attempt must end by itself, close the indicator and
    // show a message. The text appears as its key because the test's language file is empty.
    accounts.reset();
    sender.send_isexist_account(42, "secret");
    EXPECT_TRUE(isBusy());
    stepSeconds(1.2);
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(shownText(), HasSubstr("str6103"));

    accounts.emplace(GameNetSend::kAccountServerPort);
    // An id of -1 tells the client that the account is unknown, and it goes on to create one.
    accounts->on(MessageId::AccountLogin, [&](auto&) { accounts->send(MessageId::AccountLogin, -1, ""); });
    sender.send_isexist_account(42, "secret");
    awaitRequest(*accounts, MessageId::CreateAccount);
}

TEST_F(LoginThreaded, OnlyPublicServersAreListed)
{
    // The count claims far more entries than the 27 that follow, so the reader has to stop at the
    // end of the data. The first two entries end in 0 and are left out; the other 25 are listed.
    WSTransData list(MessageId::ServerList, INT_MAX);
    list.write(1, "office", "192.168.0.2", "1", 0).write(2, "name", "localhost", "1", 0);
    for (int id = 100; id < 125; ++id)
        list.write(id, "public", "10.0.1", "9000", 1);
    deliver(list);

    runLua("receiver = GameNetReceive:getInstance()");
    // Scripts get a page of 20 entries, indexed from 0: entry 19 is the last on it and has id 100
    // + 19.
    EXPECT_EQ(evalLua("receiver:getserverlistSize() .. ' ' .. receiver:getserverList().num .. ' ' .. "
                      "receiver:getserverList().servl[19].ID"),
              "25 20 119");
    EXPECT_EQ(receiver.getServerlistIndexData(24).port, 9000);
    // Index 25 is one past the end and gives an empty entry. Choosing it shows a message and must
    // not leave the indicator open.
    EXPECT_EQ(receiver.getServerlistIndexData(25).ID, 0);
    sender.sendGameServe(25);
    EXPECT_THAT(shownText(), HasSubstr("str6157"));
    EXPECT_FALSE(isBusy());
    // No reply is prepared in `http` here, so a request gets an error page, and the failure must
    // reach the log.
    ASSERT_TRUE(await([&] { return loggedText().find("response failed") != std::string::npos; }));
}

TEST_F(LoginThreaded, APlatformLoginIsMirroredWithoutLoggingItsToken)
{
    answerPlatform("getSDKLoginType", 2);
    std::string paymentCheck;
    engine::java::setAnswer("com/morvel/zq/xw/vlom", "sdkPaySuccessCheck",
                            [&](const engine::java::Arguments& arguments) {
                                paymentCheck = std::get<std::string>(arguments.at(0));
                                return engine::java::Value();
                            });
    http.answer(kMirror, R"({"2":"1","3":55,"4":"T9x"})");
    // The mirror takes the place of the account login, so the connection is opened beforehand and
    // the client goes straight on to ask for the server list.
    accounts->connectClient();

    sender.Mirror_Player_Login({"a", "t&k+", "u", "d", "e"});
    awaitRequest(*accounts, MessageId::ServerList);
    // "&" and "+" must be escaped, as %26 and %2B: in a form the first would start a new field,
    // and the second would be read as a space.
    EXPECT_THAT(http.requests(kMirror), ElementsAre("0=e&1=u&2=t%26k%2B"));

    deliver(serverList());
    sender.sendGameServe(0);
    const SentMessage login = awaitRequest(game, MessageId::GameLogin);
    EXPECT_THAT(login.ints, ElementsAre(55));
    EXPECT_THAT(login.texts, ElementsAre("T9x", "morvel"));
    logIn();
    // Made up of the server's id 31, the player's id 77 and the mirror's account id 55, so it can
    // be sent only after the game login has brought the player.
    EXPECT_EQ(paymentCheck, "31|77|55");
    EXPECT_THAT(loggedText(), Not(HasSubstr("T9x")));
}

TEST_F(LoginThreaded, ARefusedMirrorFallsBackToTheAccountServer)
{
    // Here the client is not connected beforehand: after the refusal it has to reach the account
    // server by itself.
    http.answer(kMirror, R"({"2":0})");
    sender.Mirror_Player_Login({"", "t", "u", "d", "e"});
    EXPECT_THAT(awaitRequest(*accounts, MessageId::AccountLogin).texts, ElementsAre("", "morvel"));
}

} // namespace
