/*
 * Carries account and payment requests to the platform's Java class and brings the results back to
 * the game. Results may arrive on any thread, so login and payment data are stored under m_mutex
 * and the work is passed to the main loop, which then talks to the network or the scripts. Logout
 * takes one more step, a short timer, before the game is cleared and the login window opened. The
 * signing key comes from a file named in the settings.
 */
#include "Social/Platform/PlatformSDK.h"

#include "App/Support/Audio.h"
#include "App/Support/Settings.h"
#include "Battle/Manager/BattleMge.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "Social/JavaClass.h"
#include "Social/MainLoopRequest.h"
#include "UI/Core/KXNode.h"
#include "World/CMapMgr.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace Platform {
namespace {

constexpr JavaClass kPlatformClass("cn/platform/PlatformSDKUtils");
constexpr float kLogoutDelay = 0.01f;
constexpr float kLoginEndDelay = 5;

std::string readSigningKey(const std::string& path)
{
    using std::filesystem::perms;
    if (path.empty())
        return {};

    std::error_code error;
    const perms permissions = std::filesystem::status(path, error).permissions();
    std::string key;
    // Any permission bit for group or others refuses the file: mode 0600 passes, 0640 does not. A
    // file whose status cannot be read is refused too, and the key stays empty.
    if (error || (permissions & (perms::group_all | perms::others_all)) != perms::none)
        logError("the signing key is not used: %s must be a file that only its owner can read", path.c_str());
    else
        std::ifstream(path) >> key;
    return key;
}

} // namespace

PlatformSDK* PlatformSDK::getSingleton()
{
    static auto* const instance = new PlatformSDK; // the app's thread may call while the process exits
    return instance;
}

std::string PlatformSDK::getChannelLabel()
{
    return kPlatformClass.ask("getChannelLabel", std::string());
}

int PlatformSDK::getSDKLoginType()
{
    return kPlatformClass.ask("getSDKLoginType", 0);
}

void PlatformSDK::init(const std::string& text)
{
    kPlatformClass.call("init", text);
}

void PlatformSDK::OnLogin(const std::string& password)
{
    kPlatformClass.call("OnLogin", password);
}

void PlatformSDK::OnLogout()
{
    kPlatformClass.call("OnLogout");
}

void PlatformSDK::OnPay(int first, int second, int third, int fourth)
{
    kPlatformClass.call("OnPay", first, second, third, fourth);
}

void PlatformSDK::OnRepay(int first, int second, int third, int fourth)
{
    kPlatformClass.call("OnRepay", first, second, third, fourth);
}

void PlatformSDK::OnQuery()
{
    kPlatformClass.call("OnQuery");
}

void PlatformSDK::OnUnsub()
{
    kPlatformClass.call("OnUnsub");
}

void PlatformSDK::OnClean()
{
    kPlatformClass.call("OnClean");
}

std::string PlatformSDK::OnGetServerIPaddr()
{
    return GameNetSend::hostFromAnyThread();
}

std::string PlatformSDK::OnGetPrivateKey()
{
    // Initialised once, even with several threads calling. An empty result is kept as well, so a
    // corrected file takes effect only after a restart.
    static const std::string key = readSigningKey(settings().signingKeyFile);
    return key;
}

void PlatformSDK::OnLoginSuccess(PlatformLoginMsg login)
{
    static MainLoopRequest request([] { getSingleton()->OnLoginSuccessCall(); });
    const std::lock_guard lock(m_mutex);
    // The data is in place before the request is made. There is one slot, so a second login that
    // comes before the main loop runs replaces the first.
    m_login = std::move(login);
    request.make();
}

void PlatformSDK::OnLoginSuccessCall()
{
    std::unique_lock lock(m_mutex);
    const PlatformLoginMsg login = m_login;
    // The lock covers just the copy; sending while holding it would make a Java thread that
    // reports a result wait for the network code.
    lock.unlock();
    GameNetSend::getInstance()->Mirror_Player_Login(login);
}

void PlatformSDK::OnLoginSuccessEnd()
{
    scheduleOnce(&PlatformSDK::OnLoginSuccessEndCall, kLoginEndDelay);
}

void PlatformSDK::OnPaySuccess(std::string orderId, std::string tradeId)
{
    const std::lock_guard lock(m_mutex);
    m_newestPayment = {std::move(orderId), std::move(tradeId)};
    // The payment is captured by value, so a later one may overwrite m_newestPayment without
    // changing what this call reports.
    runOnMainLoop([this, payment = m_newestPayment] { OnPaySuccessCall(payment); });
}

void PlatformSDK::OnPaySuccessCall(const PlatformMsgCell& payment)
{
    // Lets the script fetch this very payment through getMsgCellInfo while it runs. The pointer is
    // cleared afterwards because the payment ends with the queued call.
    m_reportedPayment = &payment;
    lua::callGlobal("Recharge_sendRechargeResult");
    m_reportedPayment = nullptr;
}

PlatformMsgCell PlatformSDK::getMsgCellInfo()
{
    PlatformSDK& self = *getSingleton();
    const std::lock_guard lock(self.m_mutex);
    // If B arrives while the script handles A, the script still gets A; outside such a call the
    // newest payment is given.
    return self.m_reportedPayment ? *self.m_reportedPayment : self.m_newestPayment;
}

void PlatformSDK::OnLogoutSuccess()
{
    static MainLoopRequest request([] { getSingleton()->OnLoginoutSuccessEnd(); });
    log("OnLogoutSuccess ----  ");
    request.make();
}

void PlatformSDK::OnLoginoutSuccessEnd()
{
    scheduleOnce(&PlatformSDK::OnLoginoutSuccessEndCall, kLogoutDelay);
}

void PlatformSDK::OnLoginoutSuccessEndCall()
{
    log("OnLoginoutSuccessEndCall ---222-  ");
    CMapMgr& maps = *CMapMgr::getSingleton();
    // The battle is ended before its windows can be removed, and the root is emptied before the
    // login window opens, so the clearing cannot take the new window with it.
    if (maps.flags().battle)
        BattleMge::getSingleton()->EndGame();

    log("OnLoginoutSuccessEndCall ---33333-  ");
    if (KXNode* root = maps.getUIRoot())
        root->removeAllChildrenWithCleanup(true);
    lua::callGlobal("loginInterface_setnotAutologin");
    lua::callGlobal("login_openWnd");

    log("OnLoginoutSuccessEndCall ---44444-  ");
    stopBackgroundMusic(true);
}

void PlatformSDK::OnLoginoutSuccessEndCall2()
{
    // Stops its own timer first, so that a repeating schedule leads to a single login.
    unschedule(&PlatformSDK::OnLoginoutSuccessEndCall2);
    OnLogin("");
}

} // namespace Platform
