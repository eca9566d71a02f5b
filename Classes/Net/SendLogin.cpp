/*
 * Connects to the account server and later to the chosen game server, and sends the login
 * requests. Each connection starts in beginPoll, which schedules a poll method; that method calls
 * pollConnection on each tick and sends its request once the result is Connected. The account set
 * by setAccount is read only at that later tick. Answers arrive in GameNetReceive, which calls
 * back here for the next step.
 */
#include "Net/GameNetSend.h"

#include "App/Support/Settings.h"
#include "Data/TableParser.h"
#include "Engine/Core/Log.h"
#include "Net/GameNetReceive.h"
#include "Net/Presentation.h"
#include "Net/WSDataTransThread.h"
#include "Net/WSDispatchMessage.h"
#include "Net/WSNetworkAddress.h"

#include <mutex>

using HttpDataTrans::ThreadStatus;

namespace {

constexpr float kPollInterval = 1.1f;
constexpr float kVersionCheckSeconds = 130;
constexpr float kAccountLoginSeconds = 180;
constexpr float kGameLoginSeconds = 120;

std::string GetIpAddrByDomain(const std::string& name, const std::string& fallback)
{
    // The port is 0 because only the name lookup is wanted. An empty result means that it failed,
    // and the fallback is used.
    const std::string address = WSNetworkAddress(name, 0).getIpName();
    return address.empty() ? fallback : address;
}

// A copy of m_host for other threads. m_host itself has no lock, so setHost is the place to change
// the two together.
struct SharedHost {
    std::mutex mutex;
    std::string address;
};

SharedHost& sharedHost()
{
    static auto& instance = *new SharedHost; // the app's thread may ask while the process exits
    return instance;
}

} // namespace

GameNetSend::GameNetSend()
{
    setHost(GetIpAddrByDomain(settings().accountHost, settings().defaultAddress));
}

void GameNetSend::setHost(const std::string& address)
{
    m_host = address;
    const std::lock_guard lock(sharedHost().mutex);
    sharedHost().address = address;
}

std::string GameNetSend::hostFromAnyThread()
{
    const std::lock_guard lock(sharedHost().mutex);
    // Until the first setHost the shared address is empty, and the configured host name is
    // returned unresolved. The result is a copy made under the lock.
    return sharedHost().address.empty() ? settings().accountHost : sharedHost().address;
}

void GameNetSend::setlinkstr()
{
    setHost(settings().alternativeAddresses[0]);
}

void GameNetSend::setlinkstr2()
{
    setHost(settings().alternativeAddresses[1]);
}

void GameNetSend::beginPoll(engine::Selector poll)
{
    // Closing first lets the indicator start afresh, as one already on show would soon close by
    // itself.
    presentation::closeBusy();
    presentation::showBusy();
    WSDispatchMessage::share();
    // Ends the previous connection, which pollConnection would otherwise find still connected and
    // take for the new one.
    WSDataTransThread::DefaultThread()->stopQuietly();
    // All polls share this counter, so it has to start from zero each time.
    m_pollSeconds = 0;
    schedule(poll, kPollInterval);
}

// Waiting is the only result that leaves the poll scheduled. The other three unschedule it, so the
// caller sends its request or gives up just once.
GameNetSend::PollResult GameNetSend::pollConnection(engine::Selector poll, float elapsed, float giveUpSeconds,
                                                    const std::string& host, int port)
{
    if (!WSDataTransThread::DefaultThread()->isConnected()) {
        // Each tick without a connection drops the old thread, starts a new one and looks at its
        // status straight after Start.
        WSDataTransThread::ResetDefaultThread();
        WSDataTransThread::DefaultThread()->Start(host.c_str(), port);
        const ThreadStatus status = WSDataTransThread::DefaultThread()->GetThreadStatus();
        if (status == ThreadStatus::Running) {
            unschedule(poll);
            return PollResult::Connected;
        }
        if (status == ThreadStatus::ConnectFailed) {
            unschedule(poll);
            presentation::closeBusy();
            presentation::showLanguageLine("str6103");
            return PollResult::Failed;
        }
    }

    // Adds up the real time between ticks. At 1.1 seconds each, 118 ticks make 129.8 and the
    // version check still waits; the 119th makes 130.9, over its limit of 130, and ends it.
    m_pollSeconds += elapsed;
    if (m_pollSeconds <= giveUpSeconds)
        return PollResult::Waiting;
    unschedule(poll);
    presentation::closeBusy();
    return PollResult::TimedOut;
}

void GameNetSend::send_check_version_update()
{
    beginPoll(&GameNetSend::pollVersionCheck);
}

void GameNetSend::pollVersionCheck(float elapsed)
{
    // The connection shows that the server can be reached; the version itself is then requested
    // over HTTP.
    if (pollConnection(&GameNetSend::pollVersionCheck, elapsed, kVersionCheckSeconds, m_host, kAccountServerPort) ==
        PollResult::Connected)
        requestVersion();
}

void GameNetSend::send_isexist_account(int id, const std::string& password)
{
    // Must precede the poll, which reads the id and password from the members.
    setAccount(id, password);
    beginPoll(&GameNetSend::pollAccountLogin);
}

void GameNetSend::pollAccountLogin(float elapsed)
{
    if (pollConnection(&GameNetSend::pollAccountLogin, elapsed, kAccountLoginSeconds, m_host, kAccountServerPort) !=
        PollResult::Connected)
        return;
    // Id 0 with the password "0" stands for having no account, so one is requested instead of
    // logging in.
    if (m_accountId == 0 && m_password == "0")
        return sendCreateServeAccount();

    const std::string label = channelLabel();
    engine::log("m_channelLabel-------->%s", label.c_str());
    if (getLoginPlatformType() <= kOwnLogin)
        post(MessageId::AccountLogin, m_accountId, m_password, TableParser::resourceVersion(), label);
    else
        startPlatformLogin(m_password);
}

void GameNetSend::sendCreateServeAccount()
{
    request(MessageId::CreateAccount, TableParser::resourceVersion(), channelLabel());
}

void GameNetSend::sendServeAccountList()
{
    // The account server's connection will be given up for the game server's, and that should not
    // be reported as a loss. GameNetReceive switches the reports on again later in the login.
    WSDataTransThread::DefaultThread()->setReportsDisconnect(false);
    TableParser::setUidAndPassword(m_accountId, m_password);
    request(MessageId::ServerList);
}

void GameNetSend::sendGameServe(int index)
{
    // ssize is signed, so the comparison with an int needs no cast. The index is stored only after
    // this test, so a bad one leaves the earlier choice in place.
    if (index < 0 || index >= std::ssize(GameNetReceive::getInstance()->servers()))
        return presentation::showLanguageLine("str6157");
    m_serverIndex = index;
    beginPoll(&GameNetSend::pollGameLogin);
}

void GameNetSend::pollGameLogin(float elapsed)
{
    const GameNetReceive* receiver = GameNetReceive::getInstance();
    // Fetched anew on every tick, because a new server list may have replaced the old one
    // meanwhile.
    const _SERVE_LISTDATA_ server = receiver->getServerlistIndexData(m_serverIndex);
    const PollResult result =
        pollConnection(&GameNetSend::pollGameLogin, elapsed, kGameLoginSeconds, server.address.str(), server.port);
    if (result == PollResult::TimedOut)
        WSDataTransThread::DefaultThread()->Stop();
    if (result != PollResult::Connected)
        return;

    TableParser::SevecurServerinfo(server.name);
    // A platform login uses the token from onMirrorReply, the game's own login the one that came
    // with AccountLogin.
    const std::string& token = getLoginPlatformType() > kOwnLogin ? m_platformLogin.token : receiver->getAccountToken();
    post(MessageId::GameLogin, receiver->getLoginId(), token, channelLabel());
}

int GameNetSend::getGameServerId() const
{
    return GameNetReceive::getInstance()->getServerlistIndexData(m_serverIndex).ID;
}

void GameNetSend::send_phpLogin(int id, const std::string& /*unused*/)
{
    // The password is the id in digits: 1200 gives "1200". The second parameter plays no part.
    const std::string password = std::to_string(id);
    TableParser::setUidAndPassword(id, password);
    request(MessageId::GameLogin, id, password, channelLabel());
}

void GameNetSend::send_phpCreaterole(const std::string& name, int, const std::string&)
{
    request(MessageId::CreateRole, m_accountId, name, m_password, channelLabel());
}

void GameNetSend::send_phpRandomName(bool)
{
    request(MessageId::RandomName);
}

void GameNetSend::setAccount(int id, std::string password)
{
    m_accountId = id;
    m_password = std::move(password);
}

void GameNetSend::getLocalUidAndPassword(int& id, std::string& password)
{
    // The saved pair stays in the members as well as going to the caller.
    TableParser::getUidAndPassword(m_savedLoginId, m_savedPassword);
    id = m_savedLoginId;
    password = m_savedPassword;
}

void GameNetSend::seveUserName() const
{
    // Keeps a stored login from being overwritten by an incomplete one, such as the id 0 set after
    // a failed platform login.
    if (m_accountId > 0 && !m_password.empty())
        TableParser::setUidAndPassword(m_accountId, m_password);
}
