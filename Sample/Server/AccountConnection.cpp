#include "Server/AccountConnection.h"

#include "Server/Protocol.h"

namespace server {
namespace {

constexpr int kServerId = 1;
constexpr const char* kServerName = "Coral Harbour";
constexpr int kServerIsOpen = 1;

} // namespace

void AccountConnection::handle(MessageId id, WSTransData& message)
{
    if (id == MessageId::AccountLogin)
        logIn(message);
    else if (id == MessageId::CreateAccount)
        createAccount();
    else if (id == MessageId::ServerList)
        listServers();
}

/// A refused client asks for a new account, so a login saved before the server's restart still leads into the game.
void AccountConnection::logIn(WSTransData& request)
{
    const int id = request.ReadInt();
    if (const Account* account = m_accounts.withPassword(id, request.ReadString()))
        send(WSTransData(MessageId::AccountLogin, account->id, account->token));
    else
        send(WSTransData(MessageId::AccountLogin, kRefused, ""));
}

/// The new account is logged in at once, which saves the scripts from asking.
void AccountConnection::createAccount()
{
    const Account& account = m_accounts.create();
    send(WSTransData(MessageId::CreateAccount, account.id, account.password));
    send(WSTransData(MessageId::AccountLogin, account.id, account.token));
}

void AccountConnection::listServers()
{
    send(WSTransData(MessageId::ServerList, 1, kServerId, kServerName, localAddress(), std::to_string(kGamePort),
                     kServerIsOpen));
}

} // namespace server
