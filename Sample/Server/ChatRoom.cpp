/*
 * Runs the chat: a ticket ties a connection to a captain's name, and lines are passed on under
 * that name. issueTicket() stores the name under a ticket, and a sign-in line with that ticket
 * moves the name to the members. After that hear() sends the member's lines to one listener or to
 * all. ChatConnection gathers the incoming bytes into frames, hands each chat line to hear(), and
 * leaves the room when it is destroyed.
 */
#include "Server/ChatRoom.h"

#include "KX/KXDataTransStream.h"
#include "Net/CommandId.h"
#include "Server/Accounts.h"

#include <algorithm>

namespace server {
namespace {

/// The client's own limit.
constexpr std::size_t kLongestText = 512;

/// The text of a line with this code is a ticket.
constexpr auto kSignIn = ChatCode::Account;

// The fields are read in the order in which frameOf() writes them, so the two must change
// together.
ChatLine readLine(KXDataTransStream& stream)
{
    ChatLine line;
    stream >> line.value >> line.code >> line.extra >> line.unused >> line.sender >> line.target >> line.content;
    return line;
}

std::string frameOf(const ChatLine& line)
{
    KXDataTransStream stream(CommandId::Chat);
    stream << line.value << line.code << line.extra << line.unused << line.sender << line.target << line.content;
    return stream.toFrame();
}

} // namespace

std::string ChatRoom::issueTicket(const std::string& name)
{
    return m_namesByTicket.emplace(makeSecret(), name).first->first;
}

void ChatRoom::revokeTicket(const std::string& name)
{
    // The maps have different keys but both hold names as values, so one generic test serves both.
    const auto hasName = [&](const auto& entry) { return entry.second == name; };
    std::erase_if(m_namesByTicket, hasName);
    std::erase_if(m_members, hasName);
}

void ChatRoom::signIn(Connection& caller, const std::string& ticket)
{
    // Extracting removes the ticket, so it works only once. An unknown or used one is ignored
    // without an answer.
    if (const auto holder = m_namesByTicket.extract(ticket)) {
        // Joining comes before the notice, so that the newcomer sees it as well.
        m_members[&caller] = holder.mapped();
        broadcast({.code = ChatCode::System, .sender = "System", .content = holder.mapped() + " is in the harbour."});
    }
}

void ChatRoom::hear(Connection& speaker, ChatLine line)
{
    // This is checked before membership, since whoever signs in is not a member yet.
    if (line.code == kSignIn)
        return signIn(speaker, line.content.str());
    const auto member = m_members.find(&speaker);
    if (member == m_members.end() || line.content.str().size() > kLongestText)
        return;

    // The name from the ticket replaces whatever sender the client wrote.
    line.sender = member->second;
    if (line.code == ChatCode::Private)
        whisper(speaker, line);
    else if (line.code == ChatCode::World)
        broadcast({.code = line.code, .sender = line.sender, .content = line.content});
}

/// The speaker, too, sees a line only when it comes back.
void ChatRoom::whisper(Connection& speaker, const ChatLine& line) const
{
    // Members are keyed by connection, so a name has to be searched for.
    const auto listener =
        std::ranges::find_if(m_members, [&](const auto& member) { return member.second == line.target.str(); });
    if (listener == m_members.end())
        return speaker.transmit(frameOf({.code = ChatCode::Tip, .content = "That captain is not in the harbour."}));
    speaker.transmit(frameOf(line));
    // A captain who whispers to himself gets the line once, not twice.
    if (listener->first != &speaker)
        listener->first->transmit(frameOf(line));
}

void ChatRoom::broadcast(const ChatLine& line) const
{
    const std::string frame = frameOf(line);
    // transmit() only queues bytes or marks a connection as ended, so no member leaves the map
    // during this loop.
    for (const auto& [member, name] : m_members)
        member->transmit(frame);
}

bool ChatConnection::receive(std::string_view bytes)
{
    using enum KXDataTransStream::FrameStatus;
    m_received += bytes;
    // This is a view into m_received, which must therefore stay unchanged until the loop is done.
    std::string_view rest = m_received;
    KXDataTransStream stream;
    auto status = stream.takeFrame(rest);
    for (; status == Complete; status = stream.takeFrame(rest)) {
        if (stream.getCommand() == CommandId::Chat)
            m_room.hear(*this, readLine(stream));
    }
    // If 30 of 100 bytes are left over, the first 70 go. The rest is the start of a frame that
    // waits for more bytes.
    m_received.erase(0, m_received.size() - rest.size());
    return status != Damaged;
}

} // namespace server
