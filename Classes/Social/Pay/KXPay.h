#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"
#include "UI/Core/Delegates.h"

namespace KXEngine {

class KXDataTransStream;

/// The game's side of the app's payment class, behind which the store and carrier channels lie. Charges go to the
/// server on the second channel; their outcome comes back by the game protocol. Main thread only.
///
/// A call whose Java method is missing does nothing and gives 0, false or "", unless it says otherwise.
class KXPay : public engine::Object, public engine::Singleton<KXPay>, public StringListDelegate {
public:
    ~KXPay() override;

    static inline const std::string m_nZUsid;

    // Messages to the server. All but the two reports wait behind the busy indicator.

    /// `operation` is the channel's own code; its low byte is sent.
    void requestPayment(int operation);
    void RequestBaoruanPayment();
    void RequestDownjoyPayment();
    void BankCharge(unsigned amount);
    void KxDoAlipayByMoney(int amount);
    void reportFinishedPayment(int code, const KXString& first, const KXString& second);
    void sendPayLogToGameServer(const char* first, int value, const char* second);
    void sendWoPayResultToGameServer(const KXString& first, const KXString& second);

    // Windows

    void OpenPlatformPayWindow();
    /// The platform's own window where it has one, else the scripts'. Needs a signed-in player.
    void ShowPlatformPayWnd();
    /// Lets the player choose between paying online (0) and by SMS (1).
    void OpenEgamePayMenu();
    void onStringListSelected(menuList* menu, int index, const char* text) override;

    // Calls into the Java side

    void initSDK();
    void OnPay(const char* playerId, const char* playerName, const char* level, int channel, int amount);
    /// Asks the Java side, but is false whatever it answers.
    bool IsLogin(const char* account, const char* password, int& unused);
    /// "null" until the Java side knows the device's id; after that it is not asked again.
    KXString getOpenUDID();
    void OpenUrl(const char* url);
    void setOfflinePromptMSG(const char* text);
    void onClick91PayButton(int row, int channel);
    void onClickRecharge91Beans();
    void onButtonClickedPayList(int row, int channel);
    bool IsNeedUpdateVersion();
    void KxAppVersionUpdate();
    void KxMMBilingDoPay(int product);
    std::string getMoneyTypeName();
    std::string getMoneyUnitName();
    std::string getUserCenterMenuMSG(int entry);
    /// -1 when missing.
    int getSDKConfig(int key);
    void kxClickUserCenter(int entry);
    void adUnZipFileAndDownloaderStatusBack(int status);
    void setScreenUnlock(bool unlocked);
    int getMoneyAmount();
    int getMoneyByIndex(int index);
    void adExitGame();
    bool BePlatformRecharge();
    int isMobile();
    void DoPlatformRecharge();
    void DoAlipay(int amount);
    bool BeOpenPlatformWindow();
    /// Opaque black, but for the channels that the Java side names.
    engine::Color getLogBackColor();

    /// What the Java side knows this game's recharges by.
    static constexpr int kRechargeChannel = 12;

    // Steps that no channel of this game needs; they do nothing.

    void login(bool) {}
    void logout() {}
    void onMaoPaoLogin(int) {}
    void EnterGame(const char*, const char*, int) {}
    void RequestSwitchServerList(const char*, const char*, int) {}
    void OnPayFinish(int, int, const char*, const char*) {}
    void Open91PayWnd(long) {}
    const char* CheckZULoginGame(const char*, const char*) { return ""; }
    void processConnectExMsg(unsigned char, KXDataTransStream*) {}
    void SetZUsid(const char*) {}
    void ChargeBegin() {}
    void KxMobilePay(int) {}
    void kxEnterGame() {}
    void DoPlatformPay(int) {}
    void DoMiCardPay(int, const char*, const char*, int) {}
    void OpenItunesPayWindow() {}
    void KxAppUserScoreOnLaunchApp(bool) {}

private:
    static constexpr const char* kUnknownDevice = "null";

    std::string m_deviceId = kUnknownDevice;
};

} // namespace KXEngine
