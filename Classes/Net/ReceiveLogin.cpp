/*
 * Handles the server's login messages and the HTTP replies about versions and announcements. In
 * the usual course AccountLogin stores the id and token and asks for the servers, ServerList fills
 * m_servers and opens a script window, and PlayerInfo hands the finished player record to Hero.
 * Values are read in the order of the message, and scripts are called after the members they may
 * ask for are filled.
 */
#include "Net/GameNetReceive.h"

#include "App/Support/JavaBridge.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "KX/KXCodeConvert.h"
#include "Net/GameNetSend.h"
#include "Net/Presentation.h"
#include "Net/WSDataTransThread.h"

#include <algorithm>

using namespace engine;

namespace {

/// In place of an id: the server has refused.
constexpr int kRefused = -1;
// Used only in the answer to creating a role, where it selects a different tip from kRefused.
constexpr int kNameRefused = -2;

// Undoes what sendServeAccountList does before it asks for the servers, namely switching these
// reports off.
void reportDisconnects()
{
    WSDataTransThread::DefaultThread()->setReportsDisconnect(true);
}

void returnToLoginWindow()
{
    lua::callGlobal("loginInterface_setnotAutologin");
    lua::callGlobal("login_openWnd");
}

/// The list also names the operators' own servers, on their local network.
bool isPublicAddress(const KXString& address)
{
    // Splits the text at its dots. Four parts beginning with 192 are turned down, four beginning
    // with 47 pass, and a text with a single dot has only two parts and is turned down too.
    const TableRow parts(address.str(), '.');
    return parts.size() > 2 && parts.number(0) != 192;
}

bool parseMembers(const std::string& members, WSTransData& reply)
{
    // Puts back the braces that membersOf cut off: "2":0 becomes {"2":0}, which parses as an
    // object.
    return reply.setJsonValue(('{' + members + '}').c_str());
}

} // namespace

bool GameNetReceive::handleLogin(MessageId id)
{
    _UPDATE_INFO_& version = m_versionInfo;
    switch (id) {
    case MessageId::VersionCheck:
        // These ten fields come in a fixed order. onAnalysis_Version_Info fills the same ten from
        // the keys "2" to "11".
        m_message.read(version.needUpdate, version.newVersion, version.versionText, version.size, version.extra1,
                       version.extra2, version.description, version.url, version.md5, version.updateType);
        return true;
    case MessageId::CreateAccount:
        onAccountCreated();
        return true;
    case MessageId::AccountLogin:
        onAccountLogin();
        return true;
    case MessageId::MirrorLogin:
        // Only a refusal has an effect here; any other number is read and dropped.
        if (m_message.ReadInt() == kRefused) {
            returnToLoginWindow();
            presentation::showLanguageLine("str6103");
        }
        return true;
    case MessageId::ServerList:
        onServerList();
        return true;
    case MessageId::RoleNeeded:
        reportDisconnects();
        lua::callGlobal("NewroleOpening_openwnd2");
        return true;
    case MessageId::RandomName:
        presentation::passText(m_message.ReadString());
        lua::callGlobal("updateRandName");
        return true;
    case MessageId::CreateRole:
        onRoleCreated();
        return true;
    case MessageId::PlayerInfo:
        onPlayerInfo();
        return true;
    case MessageId::Notice:
        onNotice();
        return true;
    case MessageId::Heartbeat:
    case MessageId::SecondHeartbeat:
        // Both kinds of heartbeat share this answer, and the id tells the sender which of them
        // came.
        GameNetSend::getInstance()->send_heart_beat(static_cast<int>(id));
        return true;
    case MessageId::ConnectionLost:
        exitGame();
        return true;
    default:
        return false;
    }
}

void GameNetReceive::setLogin(int id, std::string token)
{
    // Used by the platform login, whose HTTP reply takes the place of the AccountLogin message.
    // There is one id in it, so both members get the same.
    m_accountId = m_loginId = id;
    m_accountToken = std::move(token);
}

void GameNetReceive::onAccountCreated()
{
    // The id comes first, then the password as a number, which is kept as text. The sender needs
    // the pair for later requests, and TableParser stores it.
    m_accountId = m_message.ReadInt();
    const std::string password = std::to_string(m_message.ReadInt());
    GameNetSend::getInstance()->setAccount(m_accountId, password);
    TableParser::setUidAndPassword(m_accountId, password);
    reportDisconnects();
}

void GameNetReceive::onAccountLogin()
{
    m_message.read(m_loginId, m_accountToken);
    // A refusal leaves m_accountId as it was, though m_loginId now holds -1, and a new account is
    // requested instead.
    if (m_loginId == kRefused)
        return GameNetSend::getInstance()->sendCreateServeAccount();
    m_accountId = m_loginId;
    GameNetSend::getInstance()->sendServeAccountList();
}

void GameNetReceive::onServerList()
{
    // Emptied first, so that a second list replaces the old one instead of adding to it.
    m_servers.clear();
    m_message.forEachEntry(m_message.ReadInt(), [this] {
        _SERVE_LISTDATA_ server;
        KXString port;
        // All five fields are read before the address is judged. Skipping a server earlier would
        // leave its remaining fields to be read as the next entry.
        m_message.read(server.ID, server.name, server.address, port, server.serve_state);
        server.port = port.toInt();
        if (isPublicAddress(server.address))
            m_servers.push_back(server);
    });
    lua::callGlobal("EnterGameNode_openWnd");
    GameNetSend::getInstance()->send_announcement();
}

_SERVE_LISTDATA_ GameNetReceive::getServerlistIndexData(int index) const
{
    // The cast turns a negative index into a huge number, so one comparison guards both ends: with
    // three servers, -1 and 3 both give a default record.
    return static_cast<std::size_t>(index) < m_servers.size() ? m_servers[index] : _SERVE_LISTDATA_();
}

int GameNetReceive::getserverlistSize() const
{
    return static_cast<int>(m_servers.size());
}

_SERVE_LIST_INFO_ GameNetReceive::getserverList() const
{
    _SERVE_LIST_INFO_ list;
    // The array in the record has a fixed size, so servers beyond kCapacity are left out and num
    // counts only those copied.
    list.num = std::min(getserverlistSize(), _SERVE_LIST_INFO_::kCapacity);
    std::copy_n(m_servers.begin(), list.num, list.servl);
    return list;
}

void GameNetReceive::onRoleCreated()
{
    const int result = m_message.ReadInt();
    const int password = m_message.ReadInt();
    // For -1 the tip is str2021, for -2 str2022. Either way the account in use and the stored one
    // stay as they were.
    if (result == kRefused || result == kNameRefused)
        return presentation::showLanguageLine(result == kRefused ? "str2021" : "str2022");
    m_accountId = result;
    TableParser::setUidAndPassword(result, std::to_string(password));
}

void GameNetReceive::onPlayerInfo()
{
    auto player = std::make_unique<__SRV_USER_INFO__>();
    m_message.read(player->nID, player->strName, player->ucLevel, player->dwExp, player->dwMoney, player->dwEMoney,
                   player->dwGodExp, player->guide, player->worldMap, player->ucVipLevel);
    // Copied out now because the move below leaves `player` null.
    const int playerId = player->nID;
    Hero::getSingleton()->setHeroInfo(std::move(player));
    Hero::getSingleton()->init_Levalunlock();

    presentation::clearUi();
    lua::callGlobal("loginInterfaceStartCloud");

    const GameNetSend* sender = GameNetSend::getInstance();
    // The account is saved only at this point, when the server has accepted the login and sent a
    // player.
    sender->seveUserName();
    reportDisconnects();
    // Joins server, player and saved login id with bars into one text, such as 3|1200|77.
    if (sender->getLoginPlatformType() == GameNetSend::kPaymentCheckedLogin)
        sdkPaySuccessCheck(
            (KXString(sender->getGameServerId()) + '|' + playerId + '|' + sender->getSavedLoginId()).getData());
}

void GameNetReceive::onNotice()
{
    const std::string text = m_message.ReadString();
    // The notice is recognised by its wording, so the language text str6180 must stay identical to
    // what the server sends. The notice is shown in both cases.
    if (text == languageText("str6180"))
        returnToLoginWindow();
    presentation::showLine(text.c_str());
}

void GameNetReceive::exitGame()
{
    lua::callGlobal("stopGame_openWnd");
}

void GameNetReceive::onAnalysis_Version_Info(const std::string& members)
{
    WSTransData reply;
    // An unreadable reply leaves the earlier version data untouched.
    if (!parseMembers(members, reply))
        return;
    m_versionInfo.needUpdate = reply.ReadInt("2");
    // When nothing is to be updated, only needUpdate is written. The other fields keep their
    // former values, so they mean something only after needUpdate has been checked.
    if (m_versionInfo.needUpdate == _UPDATE_INFO_::UpToDate)
        return;
    m_versionInfo.newVersion = reply.ReadInt("3");
    m_versionInfo.versionText = reply.ReadString("4");
    m_versionInfo.size = reply.ReadInt("5");
    m_versionInfo.extra1 = reply.ReadInt("6");
    m_versionInfo.extra2 = reply.ReadInt("7");
    m_versionInfo.description = reply.ReadString("8");
    m_versionInfo.url = reply.ReadString("9");
    m_versionInfo.md5 = reply.ReadString("10");
    m_versionInfo.updateType = reply.ReadInt("11");
}

void GameNetReceive::onAnnouncement_Info(const std::string& members)
{
    // Erased before parsing, so that a failed or refused reply does not leave the previous
    // announcement behind.
    m_announcementTitle.erase();
    m_announcementText.erase();
    WSTransData reply;
    // The code is asked for only once parsing has succeeded; the order of the two tests matters.
    if (!parseMembers(members, reply) || reply.code() != 1)
        return;
    m_announcementTitle = KXCodeConvert::convt_utf8_to_gb2312(reply.ReadString("2"));
    m_announcementText = KXCodeConvert::convt_utf8_to_gb2312(reply.ReadString("3"));
    lua::callGlobal("Announcement_AnnouncementWindow");
}
