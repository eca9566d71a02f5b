/*
 * Relays payment traffic between the game server, the Lua scripts and the app's Java classes. A
 * message to the server is a command, an operation byte and its fields; several of them raise the
 * busy indicator first. Calls to Java go by method name through shared class handles, with a
 * fallback value wherever an answer is wanted. A choice made in the payment menu comes back
 * through the delegate method and goes on to Java. The one value kept between calls is the device
 * id.
 */
#include "Social/Pay/KXPay.h"

#include "App/Support/GameLog.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "KX/KXMessageCenter.h"
#include "Net/SendCommand.h"
#include "Social/JavaClass.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Windows/menuList.h"

#include <cstdio>

namespace KXEngine {
namespace {

// The byte that follows the command id. kFinished goes out under PaymentResult; the others share
// Payment, where this byte alone tells them apart, so their values must stay distinct.
enum PayOperation : std::uint8_t {
    kFinished = 21,
    kLog = 25,
    kBaoruanRequest = 30,
    kDownjoyRequest = 31,
    kBankCharge = 32,
    kWoResult = 38,
    kAlipayByAmount = 39,
};

constexpr float kExpectedWaitSeconds = 30;

// The Java side expects these with every order; what they mean is its business.
constexpr const char* kOrderNote = "123";
constexpr int kOrderKind = 5;
constexpr int kWalletOrderKind = 4;
// Passed as the last argument of both kxOnPay and DoAlipay.
constexpr int kOrderCode = 12000;

void logPresence(const char* prefix, const engine::java::Method& method)
{
    kxLog("%s%s%s", prefix, method.name,
          engine::java::exists(method) ? " functionexists! " : " function do not exists! ");
}

constexpr const char* kPayClassPath = "com/morvel/zq/kxpay";
// This handle and the next name the same Java class; the difference is that the logged one records
// whether the requested method exists.
constexpr JavaClass kPayClass(kPayClassPath);
constexpr JavaClass kLoggedPayClass(kPayClassPath, [](const auto& method) { logPresence("", method); });
constexpr JavaClass kDeviceClass("com/morvel/zq/kxCmwap", [](const auto& method) { logPresence("jni:", method); });

template <class... Fields> void sendAndWait(std::uint16_t command, std::uint8_t operation, const Fields&... fields)
{
    // The indicator goes up before the message leaves, so that no reply can arrive ahead of it.
    KXActivityIndicator::getSingleton()->show(kExpectedWaitSeconds);
    sendCommand(command, operation, fields...);
}

} // namespace

KXPay::~KXPay()
{
    KXMessageCenter::getSingleton()->unregistCommandForTarget(this);
}

void KXPay::requestPayment(int operation)
{
    // The cast keeps the value modulo 256: 30 stays 30, and 286 would also be sent as 30.
    sendAndWait(CommandId::Payment, static_cast<std::uint8_t>(operation));
}

void KXPay::RequestBaoruanPayment()
{
    requestPayment(kBaoruanRequest);
}

void KXPay::RequestDownjoyPayment()
{
    requestPayment(kDownjoyRequest);
}

void KXPay::BankCharge(unsigned amount)
{
    sendAndWait(CommandId::Payment, kBankCharge, amount);
}

void KXPay::KxDoAlipayByMoney(int amount)
{
    sendAndWait(CommandId::Payment, kAlipayByAmount, amount);
}

void KXPay::reportFinishedPayment(int code, const KXString& first, const KXString& second)
{
    sendAndWait(CommandId::PaymentResult, kFinished, code, first, second);
}

void KXPay::sendPayLogToGameServer(const char* first, int value, const char* second)
{
    // Either pointer being null drops the whole record; empty strings are sent.
    if (first && second)
        sendCommand(CommandId::Payment, std::uint8_t{kLog}, first, value, second);
}

void KXPay::sendWoPayResultToGameServer(const KXString& first, const KXString& second)
{
    sendCommand(CommandId::Payment, std::uint8_t{kWoResult}, first, second);
}

void KXPay::OpenPlatformPayWindow()
{
    engine::lua::callGlobal("OpenPlatformPrepaidWindow");
}

void KXPay::ShowPlatformPayWnd()
{
    const __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo();
    if (!player)
        return;
    // The temporary strings live until the end of the full expression, so the pointers taken from
    // them stay valid throughout OnPay. OnPay must not keep them.
    if (BeOpenPlatformWindow())
        OnPay(KXString(player->nID).getData(), player->strName.getData(), KXString(int{player->ucLevel}).getData(),
              kRechargeChannel, kOrderCode);
    else
        engine::lua::callGlobal("OpenOfficialRechargeWnd");
}

void KXPay::OpenEgamePayMenu()
{
    // The menu reports to this object, so the choice arrives in onStringListSelected. The order of
    // the two texts fixes the index that Java receives.
    if (menuList* menu = menuList::newStringList()) {
        menu->createMenu({languageText("EgamePayOnline"), languageText("EgamePaySMS")}, 1, "");
        menu->setDelegate(this);
    }
}

void KXPay::onStringListSelected(menuList*, int index, const char*)
{
    // A negative index is no choice and is not passed on; 0 and 1 go to Java unchanged.
    if (index >= 0)
        kLoggedPayClass.call("SetEgamePayByType", index);
}

void KXPay::initSDK()
{
    kPayClass.call("kxPayInit");
}

void KXPay::OnPay(const char* playerId, const char* playerName, const char* level, int channel, int amount)
{
    // All three texts are required, or no order is made. The Java method takes the note between
    // level and channel, and the order kind between channel and amount, so this order must match
    // its signature.
    if (playerId && playerName && level)
        kPayClass.call("kxOnPay", playerId, playerName, level, kOrderNote, channel, kOrderKind, amount);
}

bool KXPay::IsLogin(const char* account, const char* password, int&)
{
    if (account && password)
        kPayClass.ask("kxIsLogin", std::string());
    return false;
}

KXString KXPay::getOpenUDID()
{
    // The current value doubles as the fallback: with no Java method, the first call keeps "null"
    // and the next one asks again. Any other non-empty answer ends the asking.
    if (m_deviceId.empty() || m_deviceId == kUnknownDevice)
        m_deviceId = kDeviceClass.ask("getOpenUDID", m_deviceId);
    return m_deviceId;
}

void KXPay::OpenUrl(const char* url)
{
    if (url)
        JavaClass("com/morvel/zq/kxWebwiew").call("kxOpenWebwiew", url);
}

void KXPay::setOfflinePromptMSG(const char* text)
{
    // Null becomes an empty text, so the call is made either way.
    kLoggedPayClass.call("setOfflinePromptMSG", text ? text : "");
}

void KXPay::onClick91PayButton(int row, int channel)
{
    kPayClass.call("kxClick91PayButton", row, channel);
}

void KXPay::onClickRecharge91Beans()
{
    kPayClass.call("kxClickRecharge91Beans");
}

void KXPay::onButtonClickedPayList(int row, int channel)
{
    kPayClass.call("kxClickKxPayListButton", row, channel);
}

bool KXPay::IsNeedUpdateVersion()
{
    // Java answers with an int: any value but 0 means true, and the fallback 0 makes a missing
    // method mean false.
    return kPayClass.ask("IsNeedUpdateVersion", 0) != 0;
}

void KXPay::KxAppVersionUpdate()
{
    kPayClass.call("KxAppVersionUpdate");
}

void KXPay::KxMMBilingDoPay(int product)
{
    JavaClass("com/morvel/zq/MMBilingPay").call("doPay", product);
}

std::string KXPay::getMoneyTypeName()
{
    return kLoggedPayClass.ask("getMoneyTypeName", std::string());
}

std::string KXPay::getMoneyUnitName()
{
    return kLoggedPayClass.ask("getMoneyUnitName", std::string());
}

std::string KXPay::getUserCenterMenuMSG(int entry)
{
    const std::string text = kLoggedPayClass.ask("getUserCenterMenuMSG", std::string(), entry);
    // A single space stands for an entry without text, so callers need to test only for an empty
    // string.
    return text == " " ? "" : text;
}

int KXPay::getSDKConfig(int key)
{
    return kLoggedPayClass.ask("getSDKConfig", -1, key);
}

void KXPay::kxClickUserCenter(int entry)
{
    kLoggedPayClass.call("kxClickUserCenter", entry);
}

void KXPay::adUnZipFileAndDownloaderStatusBack(int status)
{
    kLoggedPayClass.call("adUnZipFileAndDownloaderStatusBack", status);
}

void KXPay::setScreenUnlock(bool unlocked)
{
    // The flag crosses to Java as an int, 1 or 0.
    kLoggedPayClass.call("setScreenUnlock", int{unlocked});
}

int KXPay::getMoneyAmount()
{
    return kLoggedPayClass.ask("getMoneyAmount", 0);
}

int KXPay::getMoneyByIndex(int index)
{
    return kLoggedPayClass.ask("getMoneyByIndex", 0, index);
}

void KXPay::adExitGame()
{
    kLoggedPayClass.call("adExitGame");
}

bool KXPay::BePlatformRecharge()
{
    return kLoggedPayClass.ask("BePlatformRecharge", 0) != 0;
}

int KXPay::isMobile()
{
    return kLoggedPayClass.ask("isMobile", 0);
}

void KXPay::DoPlatformRecharge()
{
    kLoggedPayClass.call("DoPlatformRecharge");
}

void KXPay::DoAlipay(int amount)
{
    // This goes straight to the Java class, while KxDoAlipayByMoney sends its amount to the game
    // server.
    kLoggedPayClass.call("DoAlipay", amount, kWalletOrderKind, 0, kOrderCode);
}

bool KXPay::BeOpenPlatformWindow()
{
    return kLoggedPayClass.ask("BeOpenPlatformWindow", 0) != 0;
}

engine::Color KXPay::getLogBackColor()
{
    // A handle of its own, because a missing method gets a different log message here and a
    // present one gets none.
    const JavaClass payClass(kPayClassPath, [](const auto& method) {
        if (!engine::java::exists(method))
            engine::log("kxLogBackColor not found!");
    });
    // sscanf leaves untouched what it cannot read, so these defaults fill the gaps: "" gives 0, 0,
    // 0, 255, and "10 20 30" gives that colour with alpha 255.
    int red = 0, green = 0, blue = 0, alpha = 255;
    std::sscanf(payClass.ask("kxLogBackColor", std::string()).c_str(), "%d %d %d %d", &red, &green, &blue, &alpha);
    return {red, green, blue, alpha};
}

} // namespace KXEngine
