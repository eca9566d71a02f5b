/*
 * Takes one client from login to play. Before a captain is in play, only a login is answered and,
 * once an account is known, the requests to suggest a name and to create a captain. After
 * beginPlay() every message goes to handlePlay(), which offers it to the matchmaker, diving, the
 * treasure run and the outfitter in turn. Nothing empties m_play again, so a connection keeps its
 * captain until it closes.
 */
#include "Server/GameConnection.h"

#include "Server/Outfitter.h"
#include "Server/Protocol.h"

namespace server {
namespace {

/// The client knows this text, and returns to its login window.
constexpr const char* kLoginRefused = "Wrong account or password.";
constexpr int kNameUnusable = -2;

} // namespace

GameConnection::~GameConnection()
{
    if (!m_play)
        return;
    m_play->captain.goOffline();
    // Without this a later search could be paired with a captain whose client has gone, and a
    // running duel would not learn of it.
    m_world.matchmaker.forget(m_play->captain);
    m_world.chatRoom.revokeTicket(m_play->captain.name());
}

void GameConnection::handle(MessageId id, WSTransData& message)
{
    if (m_play)
        handlePlay(id, message);
    else if (id == MessageId::GameLogin)
        logIn(message);
    else if (m_account && id == MessageId::RandomName)
        send(WSTransData(id, m_world.accounts.suggestName()));
    else if (m_account && id == MessageId::CreateRole)
        createCaptain(message);
}

/// Unknown messages are ignored.
void GameConnection::handlePlay(MessageId id, WSTransData& message)
{
    Captain& captain = m_play->captain;
    // A handler returns true once it has taken the message, and && then stops, so no later handler
    // sees a message that was already read.
    if (!m_world.matchmaker.handle(captain, id, message) && !m_play->diving.handle(id, message) &&
        !m_play->treasureRun.handle(id, message))
        handleOutfitting(captain, m_world.catalogue, id, message);
}

void GameConnection::logIn(WSTransData& request)
{
    const int id = request.ReadInt();
    // A failed login sets m_account back to null, so the requests for a name stay unanswered until
    // a login succeeds.
    m_account = m_world.accounts.withToken(id, request.ReadString());
    if (!m_account)
        send(WSTransData(MessageId::Notice, kLoginRefused));
    else if (Captain* captain = m_account->idleCaptain())
        beginPlay(*captain);
    else
        send(WSTransData(MessageId::RoleNeeded));
}

void GameConnection::createCaptain(WSTransData& request)
{
    // Read all the same, because the name comes after it in the message.
    request.ReadInt(); // the account, which the token has settled
    const std::string name = request.ReadString();
    if (!Accounts::isUsableName(name))
        return send(WSTransData(MessageId::CreateRole, kNameUnusable));
    if (m_world.accounts.isTaken(name))
        return send(WSTransData(MessageId::CreateRole, kRefused));
    send(WSTransData(MessageId::CreateRole, m_account->id, m_account->password));
    beginPlay(m_world.accounts.addCaptain(*m_account, name));
}

/// The invitation comes last, so the scripts take it as the sign that the captain is complete.
void GameConnection::beginPlay(Captain& captain)
{
    m_play.emplace(captain, m_world.catalogue);
    captain.goOnline(*this);
    captain.tell(kChatInvitation, localAddress(), kChatPort, m_world.chatRoom.issueTicket(captain.name()));
}

} // namespace server
