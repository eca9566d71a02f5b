#pragma once

#include "Engine/Core/Object.h"
#include "Net/PlatformLoginMsg.h"

#include <mutex>
#include <string>

struct PlatformMsgCell {
    std::string orderId;
    std::string tradeId;
};

namespace Platform {

/// The bridge to the platform's account and payment service, which the app's Java side wraps.
class PlatformSDK : public engine::Object {
public:
    /// Safe from any thread.
    static PlatformSDK* getSingleton();

    // Calls into the Java side, from the main thread. A missing method does nothing and gives "" or 0.

    static std::string getChannelLabel();
    /// 0 is the game's own account login; 1 and 2 are platform logins.
    static int getSDKLoginType();
    static void init(const std::string& text);
    static void OnLogin(const std::string& password);
    static void OnLogout();
    static void OnPay(int first, int second, int third, int fourth);
    static void OnRepay(int first, int second, int third, int fourth);
    static void OnQuery();
    static void OnUnsub();
    static void OnClean();

    /// The payment that the scripts are being told of, or else the newest.
    static PlatformMsgCell getMsgCellInfo();

    // What the Java side asks and reports, from any thread. The game acts on a report with the next frame.

    static std::string OnGetServerIPaddr();
    /// The content of the deployment's signing-key file, read once; "" without one or when others may read it.
    static std::string OnGetPrivateKey();
    /// Of several logins within one frame the newest counts.
    void OnLoginSuccess(PlatformLoginMsg login);
    void OnLogoutSuccess();
    /// The scripts hear of every payment, in order.
    void OnPaySuccess(std::string orderId, std::string tradeId);

    // Reports that need no action.

    void InitSuccess() {}
    void OnRepaySuccess() {}
    void OnQuerySuccess() {}
    void OnUnsubSuccess() {}
    void OnCleanSuccess() {}

    // Main thread

    /// Starts a five-second timer that does nothing when it runs out.
    void OnLoginSuccessEnd();
    void OnLoginoutSuccessEnd();
    /// Opens the platform's login again.
    void OnLoginoutSuccessEndCall2();

private:
    PlatformSDK() = default;

    void OnLoginSuccessCall();
    void OnLoginSuccessEndCall() {}
    void OnLoginoutSuccessEndCall();
    void OnPaySuccessCall(const PlatformMsgCell& payment);

    std::mutex m_mutex;
    PlatformLoginMsg m_login;
    PlatformMsgCell m_newestPayment;
    /// Main thread only.
    const PlatformMsgCell* m_reportedPayment = nullptr;
};

} // namespace Platform
