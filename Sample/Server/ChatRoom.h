#pragma once

#include "Server/Connection.h"
#include "Social/Chat/ChatMessage.h"

#include <map>

namespace server {

using ChatLine = __SRV_MSG_INFO__;

/// Who is on the second channel. That channel has no login and its clients name the sender themselves, so the game
/// server hands each captain a ticket, and lines go out under the name that the ticket stands for.
class ChatRoom {
public:
    std::string issueTicket(const std::string& name);
    /// Also takes the captain out of the room.
    void revokeTicket(const std::string& name);

    void hear(Connection& speaker, ChatLine line);
    void leave(Connection& member) { m_members.erase(&member); }

private:
    void signIn(Connection& caller, const std::string& ticket);
    void whisper(Connection& speaker, const ChatLine& line) const;
    void broadcast(const ChatLine& line) const;

    std::map<std::string, std::string> m_namesByTicket;
    std::map<Connection*, std::string> m_members;
};

/// A client of the second channel.
class ChatConnection : public Connection {
public:
    ChatConnection(Descriptor socket, ChatRoom& room) : Connection(std::move(socket)), m_room(room) {}
    ~ChatConnection() override { m_room.leave(*this); }

private:
    bool receive(std::string_view bytes) override;

    ChatRoom& m_room;
    std::string m_received;
};

} // namespace server
