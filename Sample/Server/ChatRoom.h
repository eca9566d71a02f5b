#pragma once

#include "Server/Connection.h"

#include <cstdint>
#include <map>

namespace server {

struct ChatLine {
    /// Clients may send other codes; none of those is passed on.
    enum Code : std::uint16_t {
        Nearby = 2000,
        Private = 2001,
        Fleet = 2003,
        System = 2005,
        /// Shown across the screen, and in no channel.
        Notice = 2018,
        World = 2021,
        /// The text is a ticket.
        SignIn = 2101,
    };

    std::uint16_t code = 0;
    std::string sender;
    std::string target;
    std::string text;
};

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
