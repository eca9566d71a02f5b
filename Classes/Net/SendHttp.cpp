/*
 * Posts forms to m_host to ask for the version, the announcement and a platform login. postForm
 * builds the address and drops failed or very short replies. The first two replies lose their
 * frame in membersOf and go to GameNetReceive; the third comes back to onMirrorReply, which stores
 * the account and asks for the servers. Replies arrive later, so the callbacks look up the
 * singletons instead of holding a pointer.
 */
#include "Net/GameNetSend.h"

#include "Data/TableParser.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Http.h"
#include "Net/GameNetReceive.h"
#include "Net/Presentation.h"

using namespace engine;

namespace {

/// Tells the update service which kind of client asks.
constexpr int kClientKind = 2;
// Also protects membersOf: on an empty body its substr would throw, and size() - 2 would wrap
// round. Five characters leave three between the frame.
constexpr std::size_t kShortestReply = 5;
/// Saved in place of a password, which the accounts of a platform do not have.
constexpr const char* kPlatformPassword = "****";

/// `onBody` hears only of replies that succeeded and are long enough to hold something.
void postForm(const std::string& host, const char* path, std::string form,
              std::function<void(const std::string&)> onBody)
{
    const std::string url = "http://" + host + ':' + std::to_string(GameNetSend::kHttpServicePort) + path;
    // The form and the callback are moved into the request, since both must outlive this function.
    http::send({.url = url, .body = std::move(form)}, [onBody = std::move(onBody)](const http::Response& response) {
        if (!response.succeeded()) {
            engine::log("response failed");
            engine::log("error buffer: %s", response.error.c_str());
        } else if (response.body.size() >= kShortestReply) {
            onBody(response.body);
        }
    });
}

/// The update and announcement services frame their members with one character on each side.
std::string membersOf(const std::string& body)
{
    // From {"2":0} this leaves "2":0. parseMembers adds the braces again before parsing.
    std::string members = body.substr(1, body.size() - 2);
    engine::log("response----------%s", members.c_str());
    return members;
}

} // namespace

void GameNetSend::requestVersion() const
{
    // With resource version 105 the form is 1=105&2=2&3= and the label. The label is escaped
    // because an & or = in it would break up the form.
    const std::string form = "1=" + std::to_string(TableParser::resourceVersion()) +
                             "&2=" + std::to_string(kClientKind) + "&3=" + http::escape(channelLabel());
    engine::log("request Data:%s", form.c_str());
    postForm(m_host, "/UpdateServer/update", form,
             [](const std::string& body) { GameNetReceive::getInstance()->onAnalysis_Version_Info(membersOf(body)); });
}

void GameNetSend::send_announcement()
{
    // exchange returns the old value, so the first call goes on and later ones stop here.
    // onServerList calls this for every list, yet the request is made once, even if it failed.
    if (std::exchange(m_announcementRequested, true))
        return;
    postForm(m_host, "/Announcement/announcement", "1=" + http::escape(channelLabel()),
             [](const std::string& body) { GameNetReceive::getInstance()->onAnnouncement_Info(membersOf(body)); });
}

void GameNetSend::Mirror_Player_Login(PlatformLoginMsg login)
{
    if (login.account.empty())
        login.account = "0";
    const std::string form =
        "0=" + http::escape(login.platform) + "&1=" + http::escape(login.userId) + "&2=" + http::escape(login.token);
    // The form is built before this move, after which the texts in `login` can no longer be relied
    // on. The login is kept because the token is needed for the game server.
    m_platformLogin = std::move(login);
    postForm(m_host, "/LoginSDK/login", form, [](const std::string& body) { getInstance()->onMirrorReply(body); });
    presentation::showBusy();
}

void GameNetSend::onMirrorReply(const std::string& body)
{
    engine::log("sdk login success"); // the body holds the token
    WSTransData reply;
    // An unreadable reply, or a result other than 1, goes on to the account login with id 0
    // instead.
    if (!reply.setJsonValue(body.c_str()) || reply.ReadInt("2") != 1)
        return send_isexist_account(0, "");

    // Sets m_accountId, which the following lines read, so it has to come first.
    setAccount(reply.ReadInt("3"), kPlatformPassword);
    m_savedLoginId = m_accountId;
    m_platformLogin.token = reply.ReadString("4");
    // The game login takes its id from the receiver, so the receiver must have it before a server
    // is chosen.
    GameNetReceive::getInstance()->setLogin(m_accountId, m_platformLogin.token);
    sendServeAccountList();
    if (getLoginPlatformType() == kPlatformAccountLogin)
        presentation::hidePlatformLoginButton();
}
