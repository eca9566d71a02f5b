/*
 * Drives the payment, platform, shop and voice bridges and checks what reaches the game server,
 * the Java side and the scripts. Java methods get prepared answers, a ChannelPeer receives the
 * frames, and a local HTTP server takes the platform login. Platform and voice events are raised
 * on a second thread that is joined before the test goes on, and scripts hear of them only in
 * later frames.
 */
#include "App/Support/Settings.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "Engine/Script/Lua.h"
#include "Engine/Shell/Java.h"
#include "Engine/Shell/Jni.h"
#include "Engine/Shell/Sound.h"
#include "Net/CommandId.h"
#include "Net/GameNetSend.h"
#include "ScriptApi/ScriptExport.h"
#include "Social/Pay/KXPay.h"
#include "Social/Pay/KXPayWindow.h"
#include "Social/Platform/PlatformSDK.h"
#include "Social/Shop/shopProcessor.h"
#include "Social/Voice/VoiceBridge.h"
#include "Support/BattleTest.h"
#include "Support/ChannelPeer.h"
#include "Support/SceneSearch.h"
#include "Support/UiTest.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/menuList.h"

#include "World/CMapMgr.h"

#include <dlfcn.h>
#include <httplib.h>

using namespace engine;
using Platform::PlatformSDK;
using Voice = gotye::GotyeVoiceBridge;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A mute device that tells when the music is stopped.
class MusicWatch : public SoundDevice {
public:
    explicit MusicWatch(std::function<void()> onStop) : m_onStop(std::move(onStop)) {}

    void stopMusic(bool) override { m_onStop(); }
    void playMusic(const std::string&, bool) override {}
    void setMusicVolume(float) override {}
    // Every effect gets the same handle, 1.
    unsigned playEffect(const std::string&, bool) override { return 1; }
    void stopEffect(unsigned) override {}
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}

private:
    std::function<void()> m_onStop;
};

/// What the app's Java classes declare as native, by class.
const std::pair<const char*, std::vector<const char*>> kNatives[] = {
    {"Java_com_morvel_zq_kxpay_",
     {"RequestPayment",
      "RequestDownjoyPayment",
      "OnPayFinish",
      "sendPayLogToGameServer",
      "sendWoPayResultToGameServer",
      "createChargeWnd",
      "OpenPlatformPayWindow",
      "OpenXiaoMiPayWindow",
      "OpenItunesPayWindow",
      "KxOpenEgamePayMenu",
      "StartGame",
      "processPlayVideoFinish",
      "kxGetResourcesPath",
      "CheckZULoginGame",
      "LogoutPlatform",
      "kxOfflinePrompt",
      "EnterGame",
      "RequestSwitchServerList",
      "kxDownloderFile",
      "kxProcessZipFile",
      "kxReturnMain",
      "Open91PayWnd",
      "OpenKxPayListWnd"}},
    {"Java_cn_platform_PlatformSDKUtils_",
     {"OnLoginSuccess", "OnLogoutSuccess", "OnPaySuccess", "OnGetServerIPaddr", "OnGetPrivateKey", "InitSuccess",
      "OnRepaySuccess", "OnQuerySuccess", "OnUnsubSuccess", "OnCleanSuccess"}},
    {"Java_cn_gotye_GotyeSDKUtils_",
     {"insertMsg", "refreshMsgList", "loginSuccess", "loginFailed", "enterRoomSuccess", "enterRoomFailed",
      "onStartTalkTo", "onStopTalkTo", "leaveRoomSuccess", "SendMessageFailed", "refreshUserList", "onStartPlay",
      "onPlaying", "onStopPlay"}},
};

/// Just enough of the JNI to read the strings that a test hands over, which are UTF-16 texts.
class StringReader {
public:
    StringReader()
    {
        // The table takes plain function pointers, so these lambdas cannot capture anything. The
        // text travels in the jstring itself, which is really a pointer to a std::u16string.
        m_table.GetStringLength = [](JNIEnv*, jstring text) { return static_cast<jsize>(textOf(text).size()); };
        m_table.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* units) {
            std::ranges::copy(textOf(text).substr(start, length), units);
        };
    }

    JNIEnv* env() { return &m_env; }
    // The result points at the caller's string, which must outlive every use of it.
    static jstring string(std::u16string& text) { return reinterpret_cast<jstring>(&text); }

private:
    static const std::u16string& textOf(jstring text) { return *reinterpret_cast<const std::u16string*>(text); }

    // Only two entries are filled in and the rest stay null, so native code that calls any other
    // JNI function through this table would crash.
    JNINativeInterface_ m_table{};
    // Points at the table above, so a copied reader would still use the first one's table.
    JNIEnv m_env{&m_table};
};

class Payment : public UiTest {
protected:
    /// Notes the arguments of each call, and gives `result`.
    void answer(const char* method, java::Value result = {}, const char* owner = "com/morvel/zq/kxpay")
    {
        // The stored answer refers to this fixture and appends to `calls`, so it must not be
        // called once the test is over.
        java::setAnswer(owner, method, [this, result](const java::Arguments& arguments) {
            calls.push_back(arguments);
            return result;
        });
    }

    KXPay& pay = *KXPay::getSingleton();
    std::vector<java::Arguments> calls;
};
using PaymentThreaded = Payment;
using Shop = EngineTest;
using BattleLogoutThreaded = BattleTest;

class BridgesThreaded : public UiTest {
protected:
    // Adds the exported classes to the Lua state before the test's scripts name PlatformSDK or
    // GotyeVoiceBridge.
    BridgesThreaded() { tolua_scriptexport_open(lua::state()); }
};

TEST_F(PaymentThreaded, RequestsWaitBehindTheBusyIndicatorAndReportsDoNot)
{
    using Byte = std::uint8_t;
    // The operation is a std::uint8_t because fields go in with their own C++ type, and a bare 44
    // would be an int.
    const auto payment = [](Byte operation, auto... fields) {
        return ChannelPeer::frame(CommandId::Payment, operation, fields...);
    };
    // Each case holds a call, the exact frame it must send and whether the busy indicator shows
    // afterwards. BankCharge(70000) uses an amount that would not fit 16 bits.
    const struct {
        std::function<void()> act;
        std::string frame;
        bool busy;
    } cases[] = {
        {[&] { pay.requestPayment(300); }, payment(44), true},
        {[&] { pay.RequestDownjoyPayment(); }, payment(31), true},
        {[&] { pay.BankCharge(70000); }, payment(32, 70000), true},
        {[&] { pay.reportFinishedPayment(1, "a", "b"); }, ChannelPeer::frame(1511, Byte{21}, 1, "a", "b"), true},
        {[&] { pay.sendPayLogToGameServer("a", -2, "b"); }, payment(25, "a", -2, "b"), false},
        {[&] { pay.sendWoPayResultToGameServer("a", "b"); }, payment(38, "a", "b"), false},
    };

    ChannelPeer server(*this);
    for (const auto& [act, frame, busy] : cases) {
        act();
        EXPECT_EQ(KXActivityIndicator::getSingleton()->isShowing(), busy);
        EXPECT_EQ(server.next(), frame);
        // Without closing it, the indicator left by one case would still show in the next, and the
        // two reports that expect none would fail.
        KXActivityIndicator::getSingleton()->close();
    }
}

TEST_F(PaymentThreaded, EveryNativeIsExportedAndAFinishedPaymentGoesToTheServer)
{
    std::size_t count = 0;
    for (const auto& [prefix, names] : kNatives) {
        for (const char* name : names) {
            // The lookup is by name among the exported symbols, so a native that was renamed or
            // not exported gives null.
            EXPECT_TRUE(dlsym(RTLD_DEFAULT, (std::string(prefix) + name).c_str())) << prefix << name;
            ++count;
        }
    }
    // 23, 10 and 14 names make 47; a name dropped from the list is noticed here.
    EXPECT_EQ(count, 47u);

    using Finished = void (*)(JNIEnv*, jclass, jint, jint, jstring, jstring);
    // The cast is unchecked, so `Finished` has to match the native's parameters exactly.
    const auto onPayFinish = reinterpret_cast<Finished>(dlsym(RTLD_DEFAULT, "Java_com_morvel_zq_kxpay_OnPayFinish"));
    ASSERT_TRUE(onPayFinish);
    ChannelPeer server(*this);
    StringReader java;
    std::u16string first = u"a", second = u"b";
    onPayFinish(java.env(), nullptr, 7, 1, StringReader::string(first), StringReader::string(second));
    EXPECT_TRUE(KXActivityIndicator::getSingleton()->isShowing());
    // Of the two numbers only the second is sent: the frame carries 1, "a" and "b", but not the 7.
    EXPECT_EQ(server.next(), ChannelPeer::frame(1511, std::uint8_t{21}, 1, "a", "b"));
}

TEST_F(Payment, TheMenuHandsThePickedTypeToTheApp)
{
    // The answer is set before the menu opens, so the tap on the button with tag 1 is recorded as
    // a call with the argument 1.
    answer("SetEgamePayByType");
    pay.OpenEgamePayMenu();
    stepSeconds(0.5);
    tap(withTag<KXButton>(*ui().getChildByTag(menuList::kTag), 1));
    EXPECT_THAT(calls, ElementsAre(java::Arguments{1}));
}

TEST_F(Payment, TextsFromTheAppAreInterpreted)
{
    // Black is the result while the app has given no answer.
    EXPECT_EQ(pay.getLogBackColor(), Color::black());
    // Each number is reduced to a byte, so 300 becomes 300 - 256 = 44. The blue that was not given
    // is 0 and alpha is 255.
    answer("kxLogBackColor", "300 20");
    EXPECT_EQ(pay.getLogBackColor(), Color(44, 20, 0, 255));

    answer("getUserCenterMenuMSG", " ");
    EXPECT_EQ(pay.getUserCenterMenuMSG(1), "");

    // "null" and the empty text are not accepted as ids. The first real one is kept, so "device-2"
    // no longer changes the result.
    for (const char* id : {"null", "", "device-1", "device-2"}) {
        answer("getOpenUDID", id, "com/morvel/zq/kxCmwap");
        pay.getOpenUDID();
    }
    EXPECT_EQ(pay.getOpenUDID(), "device-1");
}

TEST_F(Payment, ADownloadedTextIsNeverRunAsAFormat)
{
    // Only the first number conversion is filled in: in "%s%n%d%d%" the second %d and the other
    // signs stay as they are. "%05u" pads 200 to "00200", and "%%" becomes one sign. A width of
    // 99999 leaves the text untouched, while 999 would put 996 spaces before the number and the
    // result is cut to 127 characters, all of them spaces.
    const std::pair<std::string, std::string> cases[] = {
        {"%d pearls", "200 pearls"}, {"%05u, 10%% off", "00200, 10% off"}, {"%s%n%d%d%", "%s%n200%d%"},
        {"%99999d", "%99999d"},      {"%999d", std::string(127, ' ')},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(formatAmount(format, 200), text);
}

TEST_F(Payment, TheRechargeWindowReportsTheRowThatWasBought)
{
    writeFile("common/zh-cn.ini", R"("91 shop list 1" = "%d")");
    answer("kxClickKxPayListButton");
    auto* window = makeAutoreleased<KXPayWindow>();
    ASSERT_TRUE(window->init(0, " coins"));
    window->addToCurScene();
    step(3);

    std::vector<std::string> texts;
    for (KXLabel* label : allOf<KXLabel>(*window))
        texts.emplace_back(label->getText());
    // Other labels may be present too; only these three texts are required.
    EXPECT_THAT(texts, testing::IsSupersetOf({"200", "20000", "str000801000 coins"}));

    tap(withTag<KXButton>(*window, 1));
    // Tapping the button with tag 1 must reach the app exactly once, with 1 and 12.
    EXPECT_THAT(calls, ElementsAre(java::Arguments{1, 12}));

    saveScreenshot("recharge");
    tap(withTag<KXButton>(*window, KXWindow::kCloseButtonTag));
    // The window does not have to vanish at once; after half a second it must be gone from the UI.
    stepSeconds(0.5);
    EXPECT_THAT(allOf<KXPayWindow>(ui()), IsEmpty());
}

TEST_F(Shop, OffersComeInTheOrderOfTheirIdsWithTheirItems)
{
    // The rows are out of order and two are incomplete, yet all three count as offers. By id they
    // come as 3, 11 and 20, so index 0 has the cost of 300 and index 2 has id 20.
    writeFile("common/table/sell_items.txt", "20|1\n3|1|0|10001|2|0|0|1|300|0\n11|x\n");
    TableParser::getSingleton()->initData();
    shopProcessor& shop = *shopProcessor::getSingleton();
    shop.getShopItem();
    // The second call must not add the offers again, so the length stays 3.
    shop.getShopItem();

    ASSERT_EQ(shop.getSellItmeLen(), 3);
    EXPECT_EQ(shop.getSellItem(0).cost_num, 300);
    EXPECT_FALSE(shop.getSellItem(0).iteminfo.strName.isEmpty());
    EXPECT_EQ(shop.getSellItem(2).id, 20);
    // An index past the end gives an empty offer with id 0.
    EXPECT_EQ(shop.getSellItem(3).id, 0);
}

TEST_F(BridgesThreaded, TheNewestPlatformLoginIsPostedAndNoSecretIsLogged)
{
    settings().signingKeyFile = scratchPath() + "signing.key";
    // The file ends with a line break, which must not be part of the key returned below.
    files::write(settings().signingKeyFile, "dummy-key\n", files::Access::OwnerOnly);

    // The requests are handled on the HTTP server's threads, so the list is shared with the test.
    std::mutex mutex;
    std::vector<std::string> bodies;
    httplib::Server service;
    service.Post("/LoginSDK/login", [&](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(mutex);
        bodies.push_back(request.body);
    });
    // The port is bound before the thread starts, so it is already taken when the first login is
    // posted.
    ASSERT_TRUE(service.bind_to_port(loopbackAddress(), GameNetSend::kHttpServicePort));
    std::thread serving([&] { service.listen_after_bind(); });

    // The second login follows at once and replaces the first, so only one request is expected. It
    // carries the fifth, third and second texts.
    std::thread([] {
        PlatformSDK::getSingleton()->OnLoginSuccess({"old", "old", "old", "old", "old"});
        PlatformSDK::getSingleton()->OnLoginSuccess({"a", "dummy-token", "c", "d", "e"});
        EXPECT_EQ(PlatformSDK::OnGetPrivateKey(), "dummy-key");
        EXPECT_EQ(PlatformSDK::OnGetServerIPaddr(), loopbackAddress());
    }).join();
    // The temporary lock lasts until the whole expression has been evaluated, so `bodies` is read
    // under it. This is no ASSERT, because returning early would destroy a running std::thread and
    // end the program.
    EXPECT_TRUE(await([&] { return (std::lock_guard(mutex), !bodies.empty()); }));
    java::setAnswer("cn/platform/PlatformSDKUtils", "OnLogin", [](const java::Arguments&) { return java::Value(); });
    PlatformSDK::OnLogin("dummy-password");
    Voice::login("Alpha", "dummy-password");
    // stop() lets listen_after_bind return, so the join can finish. After that no other thread
    // touches `bodies`, and it is read without the lock.
    service.stop();
    serving.join();

    EXPECT_THAT(bodies, ElementsAre("0=e&1=c&2=dummy-token"));
    // The token, the key and both passwords contain "dummy", so one search covers them all.
    EXPECT_THAT(loggedText(), Not(HasSubstr("dummy")));
}

TEST_F(BridgesThreaded, ASigningKeyThatOthersCanReadIsRefused)
{
    settings().signingKeyFile = scratchPath() + "signing.key";
    files::write(settings().signingKeyFile, "dummy-key");
    // 0644 lets the group and others read the file, and the key then comes back empty.
    chmod(settings().signingKeyFile.c_str(), 0644);
    EXPECT_EQ(PlatformSDK::OnGetPrivateKey(), "");
}

TEST_F(BridgesThreaded, EveryPaymentReachesTheScriptsInOrder)
{
    // The script reads the order from the current message cell, so each payment must be in that
    // cell when its call is made. Otherwise "second" would appear twice.
    runLua("function Recharge_sendRechargeResult() recorder('paid')(PlatformSDK:getMsgCellInfo().orderId) end");
    std::thread([] {
        PlatformSDK::getSingleton()->OnPaySuccess("first", "1");
        PlatformSDK::getSingleton()->OnPaySuccess("second", "2");
    }).join();
    // Nothing may run on the reporting thread; both calls come with the next frame.
    EXPECT_EQ(takeCalls(), "");
    step();
    EXPECT_EQ(takeCalls(), "paid(first) paid(second)");
    EXPECT_EQ(PlatformSDK::getMsgCellInfo().tradeId, "2");
}

TEST_F(BridgesThreaded, ALogoutBeforeThereIsAGameSceneStillOpensTheLogin)
{
    runLua("loginInterface_setnotAutologin = recorder('manual') login_openWnd = recorder('login')");
    std::thread([] { PlatformSDK::getSingleton()->OnLogoutSuccess(); }).join();
    step(5);
    // Automatic login has to be switched off before the login window opens.
    EXPECT_EQ(takeCalls(), "manual() login()");
}

TEST_F(BattleLogoutThreaded, TheBattleEndsAndTheScreenIsClearedBeforeTheLoginOpens)
{
    // The number of widgets and the current unit are noted at the moment of the call, which shows
    // that the battle was already gone by then.
    runLua(R"(steps = ""
        function loginInterface_setnotAutologin()
            local widgets = getRunningScene():getUINode():getChildren():count()
            steps = steps .. widgets .. " widgets, unit " .. tostring(BattleMge:getSingleton():getcurPlay())
        end
        function login_openWnd() steps = steps .. ", login" end)");
    // Set before the battle starts, so that stopping the music adds ", silence" to `steps` at the
    // moment it happens.
    sound().setDeviceFactory(
        [this] { return std::make_unique<MusicWatch>([this] { runLua("steps = steps .. ', silence'"); }); });
    enter();
    fireAt(monster(0));
    // Without a battle under way, the later check that the flag is cleared would prove nothing.
    ASSERT_TRUE(CMapMgr::getSingleton()->flags().battle);

    std::thread([] { PlatformSDK::getSingleton()->OnLogoutSuccess(); }).join();
    stepSeconds(5);
    // Only the end is compared, because the music may also have been stopped earlier.
    EXPECT_THAT(evalLua("steps"), EndsWith("0 widgets, unit nil, login, silence"));
    EXPECT_FALSE(CMapMgr::getSingleton()->flags().battle);
    EXPECT_THAT(ui().children(), IsEmpty());
}

TEST_F(BridgesThreaded, VoiceMessagesAreSortedByDateAndAnnouncedOnce)
{
    runLua(R"(function GotyeTalk_refreshMsgList()
        for i = 0, GotyeVoiceBridge:getMsgCount() - 1 do recorder('cell')(GotyeVoiceBridge:getMsgCellByIndex(i).index) end
    end)");
    // The messages get the indices 0, 1 and 2 in the order they are inserted. Sorted by their
    // dates 10, 20 and 30, they are listed as 1, 2, 0.
    std::thread([voice = Voice::getSingleton()] {
        for (const int date : {30, 10, 20})
            voice->insertMsg(0, 1, date, 0, "hello", "", "Bravo");
        voice->refreshMsgList(0);
        voice->refreshMsgList(0);
    }).join();
    step(2);
    // Two refreshes before the next frame lead to one announcement; two would have recorded six
    // cells.
    EXPECT_EQ(takeCalls(), "cell(1) cell(2) cell(0)");
    EXPECT_EQ(Voice::getSrollToEndValue(), 0);

    Voice::enterRoom(1);
    // Entering a room empties the list, and an index without a message gives an empty sender.
    EXPECT_EQ(Voice::getMsgCellByIndex(0).sender, "");
}

} // namespace
