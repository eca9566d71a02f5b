#pragma once

#include "Data/Records/ReplyRecords.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Script/LuaHandler.h"
#include "Net/WSNetMsgPool.h"

#include <map>
#include <string>
#include <vector>

/// The handler of all game messages. Scripts see a message first, and what they read of it is consumed; then the
/// receiver stores the rest or passes it to the service that owns it.
class GameNetReceive : public engine::Object, public engine::Singleton<GameNetReceive>, public WSMsgObject {
public:
    ~GameNetReceive() override;

    static GameNetReceive* getInstance() { return getSingleton(); }
    static void purgeInstance();

    /// Registers for every id that the client knows.
    void initNetReceive();
    /// Takes over a script's handler for an id, known or not.
    void luaRegistration(int id, int handler);
    void process(unsigned short id, WSTransData* message) override;

    // These read on in the latest message.

    unsigned char LuaWSDataReadByte() { return m_message.ReadByte(); }
    unsigned short LuaWSDataReadShort() { return m_message.ReadShort(); }
    int LuaWSDataReadInt() { return m_message.ReadInt(); }
    std::string LuaWSDataReadString() { return m_message.ReadString(); }

    // The login road

    int getAccountID() const { return m_accountId; }
    /// What the game server's login needs.
    int getLoginId() const { return m_loginId; }
    const std::string& getAccountToken() const { return m_accountToken; }
    void setLogin(int id, std::string token);

    const std::vector<_SERVE_LISTDATA_>& servers() const { return m_servers; }
    /// An empty entry outside the list.
    _SERVE_LISTDATA_ getServerlistIndexData(int index) const;
    /// The first twenty servers, and their number.
    _SERVE_LIST_INFO_ getserverList() const;
    /// Every listed server, also those beyond the first twenty.
    int getserverlistSize() const;

    _UPDATE_INFO_& versionInfo() { return m_versionInfo; }
    KXString getCurrentVersionString() const { return m_versionInfo.versionText; }
    /// In GB2312, unlike all other text.
    KXString getAnnouncementTitle() const { return m_announcementTitle; }
    KXString getAnnouncementStr() const { return m_announcementText; }

    /// Both take the members of a JSON object, without its braces.
    void onAnalysis_Version_Info(const std::string& members);
    void onAnnouncement_Info(const std::string& members);

    /// Has the scripts show that the connection is lost.
    void exitGame();

    // What the scripts read while they are being told of a reply

    TSAK_SHUAXIN send_task_info() const { return m_task; }
    TSAK_AWARD send_task_award() const { return m_taskAward; }
    BUY_SUBMAR onSendsubmarineprize() const { return m_price; }
    STRENG_INFO onSendstrengtime() const { return m_strengthening; }
    int seng_streng_count() const { return m_strengthenCount; }

    // Scripts ask for these, but no message carries them.

    SHOP_SHUAXIN sendshopinfo() const { return {}; }
    int sendshopinfotime() const { return 0; }
    int sendshopinfobuy() const { return 0; }
    void CreateRoleSuccess(int) {}

private:
    // Each is false when the message is not one of its own.
    bool handleLogin(MessageId id);
    bool handlePlayer(MessageId id);
    static bool handleItems(MessageId id, WSTransData* message);
    static bool handleBattle(MessageId id, WSTransData* message);

    void onAccountCreated();
    void onAccountLogin();
    void onServerList();
    void onRoleCreated();
    void onPlayerInfo();
    void onNotice();

    void onPlayerValue();
    void onTaskList();
    void onPriceList(bool withMoney, const char* whenDone);
    void readPrices(int count, bool withMoney);

    std::map<unsigned short, engine::LuaHandler> m_scriptHandlers;
    /// A copy, since scripts may go on reading after the call that brought it.
    WSTransData m_message;

    int m_accountId = 0;
    int m_loginId = 0;
    std::string m_accountToken;
    std::vector<_SERVE_LISTDATA_> m_servers;
    _UPDATE_INFO_ m_versionInfo;
    KXString m_announcementTitle;
    KXString m_announcementText;

    TSAK_SHUAXIN m_task;
    TSAK_AWARD m_taskAward;
    BUY_SUBMAR m_price;
    STRENG_INFO m_strengthening;
    int m_strengthenCount = 0;
};
