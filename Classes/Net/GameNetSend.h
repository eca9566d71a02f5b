#pragma once

#include "Data/Records/BattleRecords.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "Net/PlatformLoginMsg.h"
#include "Net/WSTransData.h"

#include <optional>
#include <string>
#include <vector>

/// Everything that the client sends over the game protocol and to the HTTP service (docs/protocol.md).
/// Requests do not check the connection: on a stopped one they are lost, and the busy indicator closes by itself.
class GameNetSend : public engine::Object, public engine::Singleton<GameNetSend> {
public:
    static constexpr int kAccountServerPort = 9480;
    static constexpr int kHttpServicePort = 7080;

    /// Resolves the account server's host.
    GameNetSend();

    static GameNetSend* getInstance() { return getSingleton(); }
    static void purgeInstance() { purgeSingleton(); }

    // The login road. Each connection is made by a timer, once the previous one has ended.

    /// The answer arrives in GameNetReceive::versionInfo().
    void send_check_version_update();
    /// Logs in to the account server; id 0 with password "0" creates an account.
    void send_isexist_account(int id, const std::string& password);
    void sendCreateServeAccount();
    void sendServeAccountList();
    /// Asks once in the life of the process.
    void send_announcement();
    /// Trades a platform login for an account, and falls back to the account server when that is refused.
    void Mirror_Player_Login(PlatformLoginMsg login);
    /// Connects to an entry of the server list and logs in there.
    void sendGameServe(int index);
    /// Logs in on the current connection, with the id as the password.
    void send_phpLogin(int id = 0, const std::string& unused = "1");
    void send_phpCreaterole(const std::string& name, int unused = 0, const std::string& unusedText = {});
    void send_phpRandomName(bool unused = false);

    /// Reads the saved login.
    void getLocalUidAndPassword(int& id, std::string& password);
    /// Saves the current account, if there is one.
    void seveUserName() const;
    void setAccount(int id, std::string password);
    void setaccount_id(int id) { m_accountId = id; }
    int getaccount_id() const { return m_accountId; }
    int getLocalUid() const { return m_accountId; }
    const std::string& getLocalPassword() const { return m_savedPassword; }
    int getSavedLoginId() const { return m_savedLoginId; }
    /// 0 before there is a server list.
    int getGameServerId() const;

    enum : int { kOwnLogin = 0, kPlatformAccountLogin = 1, kPaymentCheckedLogin = 2 };
    int getLoginPlatformType() const;
    /// Has the platform open its own login window.
    void startPlatformLogin(const std::string& text);
    void SDKOnLogout();

    /// The dotted address of the account server and the HTTP service.
    const std::string& getHost() const { return m_host; }
    /// The same for other threads, which must not make the sender; the configured host until there is one.
    static std::string hostFromAnyThread();
    /// Switch to the first and the second alternative address.
    void setlinkstr();
    void setlinkstr2();
    bool getlinkstr() const { return true; }

    // Preparation and dungeons

    void send_getPlay_prepare();
    void send_setPlay_prepare(int a, int b, int c);
    void send_change_prepareItem(int tool1, int tool2, int tool3);
    void send_Uninstall_prepareItem(int slot);
    void send_update_Uninstall_prepareItem();
    void send_prepareSubToBomb_Force(int submarineId, int bombId, int kind);
    void send_CopyList(int a, int b);
    void send_CopyReward(int dungeonId);
    void send_entercopy(int dungeonId);
    void send_winCopy(int unusedMapId, int pickups, int life, int shotsUsed);
    void send_useItem(int itemTypeId);
    void send_guide_over();
    void send_ProfitbattleData(int money, int unusedHits, const std::vector<__sendboxData__>& boxes);
    /// The server does not follow single hits.
    void send_GameHurt(int /*shooterId*/, int /*targetId*/, int /*damage*/) {}

    // Tasks, strengthening and shops

    void send_task_open(int unused, int kind, int taskId);
    void send_strengthen(int, int, int id, int);
    void send_strengthen_yul(int, int, int id, int);
    void send_strengthen_add(int id);
    void send_strengthen_save(int a, int b, int c, int d);
    void send_strengthen_refesh(int id);
    void send_get_Bombinfo(int, int);
    void send_buy_Bombinfo(int a, int b);
    void send_get_yuleiinfo();
    void send_buy_yulei(int, int typeId);
    /// The server has no player shops.
    void send_Player_shop_Open(int) {}
    void send_Player_shop_Refresh(int) {}
    void send_Player_shop_Buy(int, int, int) {}

    // PvP rooms and matches

    void send_dastmodepvp();
    /// `step` is a PvpRoomStep; `mode` goes out only when creating.
    void send_createRoompvp(int step, int mode = 2);
    void send_getRoomPlayInfo(int roomId);
    void send_colseRoom(int roomId);
    /// `detail` goes out only when `state` is 1.
    void send_Prepare(int step, int state, int detail = 2);
    void send_pvp_1v1_match();
    void send_pvp_1v1_roominfo();
    void send_pvp_1v1_ready();
    void send_pvp_1v1_end();
    void send_pvp_exitPrepare();

    // PvP battles

    void send_pvpData(const engine::Point& position, int shotKind, int, int height1, int height2, int height3,
                      int power, int, int, int, int skillId, int itemId);
    void send_pvp_hurtdata(const std::vector<__hurtInfo__>& hits);
    void send_pvp_ct_hurtdata(const __hurtInfo__& hit);
    void send_pvp_Move(int x, int y, int facing);
    void send_pvp_state(int status);
    void send_pvp_usetool(int itemTypeId, const std::vector<int>& targetIds);
    void send_pvp_useTorpedoItem(int itemTypeId);
    void send_pvp_Exskill(int skillId);
    void send_pvpchat(int phrase);
    void sendPvPAttackEnd();
    void send_pvpReward(int won, const KXString& opponentName);
    void send_pvp_exit();

    void send_heart_beat(int id);

    // Messages that scripts build. Without LuaWSData_Create() the others do nothing.

    /// Drops a message that was not sent.
    void LuaWSData_Create(unsigned short id);
    void LuaWSDataWriteByte(unsigned char value);
    void LuaWSDataWriteShort(unsigned short value);
    void LuaWSDataWriteInt(int value);
    void LuaWSDataWriteString(const std::string& text);
    void LuaWSDataSendMsg();

private:
    /// Sends on the default connection.
    static void post(WSTransData message);
    /// Also shows the busy indicator, which the reply closes.
    static void request(WSTransData message);
    template <class... Values> static void post(MessageId id, const Values&... values)
    {
        post(WSTransData(id, values...));
    }
    template <class... Values> static void request(MessageId id, const Values&... values)
    {
        request(WSTransData(id, values...));
    }

    void beginPoll(engine::Selector poll);
    enum class PollResult { Waiting, Connected, Failed, TimedOut };
    /// One turn of a poll, which is unscheduled once it has an outcome.
    PollResult pollConnection(engine::Selector poll, float elapsed, float giveUpSeconds, const std::string& host,
                              int port);
    void pollVersionCheck(float elapsed);
    void pollAccountLogin(float elapsed);
    void pollGameLogin(float elapsed);

    static std::string channelLabel();
    void requestVersion() const;
    void onMirrorReply(const std::string& body);

    void setHost(const std::string& address);

    std::string m_host;
    int m_accountId = 0;
    std::string m_password;
    int m_savedLoginId = 0;
    std::string m_savedPassword;
    PlatformLoginMsg m_platformLogin;
    int m_serverIndex = 0;
    float m_pollSeconds = 0;
    bool m_announcementRequested = false;
    std::optional<WSTransData> m_scriptMessage;
};
