/*
 * Talks to a running server over plain sockets, as clients both proper and improper would. Caller
 * carries game messages and chat lines, each with a buffer of its own for what has arrived but not
 * been asked for. The fixture builds on it: an account comes first, then a captain with a chat
 * ticket, then a duel between two captains. Replies must be awaited in the order in which the
 * server sends them, because waiting for one discards those before it.
 */
#include "Game/GameTest.h"
#include "KX/KXDataTransStream.h"
#include "Net/CommandId.h"
#include "Net/PacketAssembler.h"
#include "Server/Descriptor.h"
#include "Server/Protocol.h"
#include "Social/Chat/ChatMessage.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <climits>

using namespace server;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

/// A client that may say anything. Reading throws when nothing comes.
class Caller {
public:
    Caller(const std::string& address, int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        // Makes recv give up after 20 seconds, so that a silent server fails the test instead of
        // hanging it.
        setsockopt(m_socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in place{};
        place.sin_family = AF_INET;
        place.sin_port = htons(static_cast<std::uint16_t>(port));
        place.sin_addr.s_addr = inet_addr(address.c_str());
        EXPECT_EQ(connect(m_socket.get(), reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
    }

    // The server may already have closed the connection on a caller who talks rubbish.
    // MSG_NOSIGNAL turns that into an ignored error, where SIGPIPE would end the whole test
    // process.
    void write(std::string_view bytes) const { ::send(m_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() const { shutdown(m_socket.get(), SHUT_RDWR); }

    template <class... Values> void send(MessageId id, const Values&... values) const
    {
        WSTransData message(id, values...);
        // The size can only be set once all values are in the message.
        message.SetPackageSize();
        write(message.bytes());
    }

    /// Skips other messages.
    WSTransData expect(MessageId id)
    {
        // Only messages that do not match are dropped by the loop; those behind the match stay
        // queued. With A, B and C waiting, expect(B) loses A, returns B and leaves C for the next
        // call.
        for (;; m_messages.pop_front()) {
            // One read may bring part of a message or several at once, so reading goes on until
            // the assembler has delivered at least one.
            while (m_messages.empty())
                m_assembler.feed(read(), [this](const WSTransData& message) { m_messages.push_back(message); });
            if (WSTransData message = m_messages.front(); MessageId(message.readCode()) == id) {
                m_messages.pop_front();
                return message;
            }
        }
    }

    void say(std::uint16_t code, const char* sender, const char* target, const std::string& text) const
    {
        KXDataTransStream line(CommandId::Chat);
        // The operand types fix the layout: a plain 0 goes out as an int, the code and the field
        // after it as 16 bits. The order is the one in which hear() reads the fields back.
        line << 0 << code << std::uint16_t{} << 0 << KXString(sender) << KXString(target) << KXString(text);
        write(line.toFrame());
    }

    /// The next chat line, as "sender: text".
    std::string hear()
    {
        KXDataTransStream stream;
        std::string_view rest;
        // Every try starts again from the whole buffer. The view has to be renewed anyway, since
        // appending may move the string's memory.
        while (stream.takeFrame(rest = m_unheard) != KXDataTransStream::FrameStatus::Complete)
            m_unheard += read();
        // What follows the frame is kept for the next call. The copy is made before the assignment
        // because rest points into m_unheard itself.
        m_unheard = std::string(rest);
        __SRV_MSG_INFO__ line;
        stream >> line.value >> line.code >> line.extra >> line.unused >> line.sender >> line.target >> line.content;
        return line.sender.str() + ": " + line.content.str();
    }

private:
    std::string read() const
    {
        char bytes[4096];
        const ssize_t count = recv(m_socket.get(), bytes, sizeof bytes, 0);
        // Zero means that the server has closed the connection, a negative count an error or the
        // end of the patience set in the constructor.
        if (count <= 0)
            throw std::runtime_error("the server does not answer");
        return {bytes, static_cast<std::size_t>(count)};
    }

    Descriptor m_socket;
    PacketAssembler m_assembler;
    std::deque<WSTransData> m_messages;
    std::string m_unheard;
};

struct Login {
    int account = 0;
    std::string token;
};

struct Captain : Caller {
    using Caller::Caller;

    int id = 0;
    std::string chatTicket;
};

class Server : public GameTest {
protected:
    // The connection serves for this one request and closes on return; the login is good for other
    // connections.
    Login newAccount()
    {
        Caller caller(address(), kAccountPort);
        caller.send(MessageId::CreateAccount);
        Login login;
        caller.expect(MessageId::AccountLogin).read(login.account, login.token);
        return login;
    }

    // Goes through a first login: the account has no captain yet, so the server asks for one, and
    // creating it brings the player's data and then the invitation to the chat. An account whose
    // captain is free to play would not be asked, and the wait for RoleNeeded would throw.
    Captain enlist(const std::string& name, const Login& login)
    {
        Captain captain(address(), kGamePort);
        captain.send(MessageId::GameLogin, login.account, login.token);
        captain.expect(MessageId::RoleNeeded);
        captain.send(MessageId::CreateRole, login.account, name);
        captain.id = captain.expect(MessageId::PlayerInfo).ReadInt();
        std::string chatAddress;
        int chatPort = 0;
        captain.expect(kChatInvitation).read(chatAddress, chatPort, captain.chatTicket);
        return captain;
    }

    Captain enlist(const std::string& name) { return enlist(name, newAccount()); }

    /// `first` has the first turn.
    static void startDuel(Captain& first, Captain& second)
    {
        // The first captain's search is answered before the second one starts, which fixes who is
        // first in the queue.
        for (Captain* captain : {&first, &second}) {
            captain->send(MessageId::PvpMatch, PvpMatchStep::Search);
            captain->expect(MessageId::PvpMatch);
        }
        // Both have to be ready before either waits, since the attack begins only when the two
        // have agreed.
        for (Captain* captain : {&first, &second})
            captain->send(MessageId::PvpMatch, PvpMatchStep::Ready);
        for (Captain* captain : {&first, &second})
            captain->expect(MessageId::PvpAttack);
    }
};

TEST_F(Server, SaysInOneLineThatItsPortIsTaken)
{
    // The fixture's own server already holds the port.
    Process& second = launchServer();
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.output(), MatchesRegex("sample-server: cannot listen on [0-9.:]+ Address already in use\n"));
}

TEST_F(Server, OutlastsRubbishAndVanishingClients)
{
    // A fixed seed repeats the same noise and the same choices in every run, so a failure can be
    // reproduced.
    std::mt19937 chance(1);
    for (const int port : {kAccountPort, kGamePort, kChatPort, kHttpPort}) {
        for (int caller = 0; caller < 20; ++caller) {
            std::string noise(chance() % 3000, '\0');
            // Without std::ref the generator would be copied, and its own state would not advance
            // with the bytes drawn.
            std::ranges::generate(noise, std::ref(chance));
            Caller(address(), port).write(noise);
        }
    }

    // Well-formed, from captains who are logged in and at each other's throats, with values that mean nothing.
    Captain alpha = enlist("Alpha");
    Captain bravo = enlist("Bravo");
    const int values[] = {0, 1, -1, 3, 101, 10001, alpha.id, bravo.id, INT_MAX, INT_MIN};
    const auto any = [&] { return values[chance() % std::size(values)]; };
    startDuel(alpha, bravo);
    for (int round = 0; round < 10; ++round) {
        for (int id = static_cast<int>(kBuy); id >= static_cast<int>(MessageId::Greeting); --id)
            (chance() % 2 ? alpha : bravo).send(MessageId(id), any(), any(), any(), any(), any());
    }
    bravo.hangUp();

    // An ordinary request and a new captain show that the server still works. Answers to the
    // nonsense may be queued before Monsters; expect() skips them.
    alpha.send(MessageId::EnterDungeon, 102);
    alpha.expect(MessageId::Monsters);
    enlist("Charlie");
}

TEST_F(Server, LetsInOnlyWhoKnowsTheSecretAndOnlyUnderAPlainFreeName)
{
    const Login login = newAccount();
    Caller account(address(), kAccountPort);
    account.send(MessageId::AccountLogin, login.account, "guess");
    EXPECT_EQ(account.expect(MessageId::AccountLogin).ReadInt(), kRefused);

    Caller game(address(), kGamePort);
    game.send(MessageId::GameLogin, login.account, "guess");
    EXPECT_EQ(game.expect(MessageId::Notice).ReadString(), "Wrong account or password.");

    // The account's captain is being played, so a second window is asked for another.
    const Captain playing = enlist("Alpha", login);
    // The refused attempt has not cost the caller its connection, so the same one is used again.
    game.send(MessageId::GameLogin, login.account, login.token);
    game.expect(MessageId::RoleNeeded);
    std::vector<int> results;
    for (const char* name : {"Alpha", "System", "", "*0@(1145123)Gift", "Bravo"}) {
        game.send(MessageId::CreateRole, login.account, name);
        results.push_back(game.expect(MessageId::CreateRole).ReadInt());
    }
    // -1 stands for the name in use and for "System", -2 for the empty name and the one with
    // special characters. Success returns the account's number, and the four refusals before it do
    // not prevent it.
    EXPECT_THAT(results, ElementsAre(-1, -1, -2, -2, login.account));
}

TEST_F(Server, ChatsUnderTheTicketsNameAndKeepsWhispersPrivate)
{
    std::vector<Captain> captains;
    std::vector<Caller> voices;
    for (const std::string name : {"Alpha", "Bravo", "Charlie"}) {
        const Captain& captain = captains.emplace_back(enlist(name));
        voices.emplace_back(address(), kChatPort).say(ChatCode::Account, "", "", captain.chatTicket);
        // Everyone already in the chat hears the newcomer, and so does the newcomer. Reading these
        // lines here leaves nothing queued, so the checks below start with the first line said
        // afterwards.
        for (Caller& voice : voices)
            EXPECT_EQ(voice.hear(), "System: " + name + " is in the harbour.");
    }

    const Caller stranger(address(), kChatPort);
    stranger.say(ChatCode::Account, "Alpha", "", captains[0].chatTicket);
    stranger.say(ChatCode::World, "Alpha", "", "with a used ticket");
    voices[0].say(ChatCode::System, "System", "", "as the system");
    voices[0].say(ChatCode::Private, "Alpha", "Bravo", "psst");
    voices[0].say(ChatCode::World, "Charlie", "", "ahoy");

    // As this is the next line Bravo hears, neither the stranger's nor the supposed system's line
    // has come through before it.
    EXPECT_EQ(voices[1].hear(), "Alpha: psst");
    // Charlie's next line is the public one, so the whisper passed him by. It also bears Alpha's
    // name although it was sent as "Charlie".
    EXPECT_EQ(voices[2].hear(), "Alpha: ahoy");
}

TEST_F(Server, EchoesTheAttackersTorpedoChoiceToBothSides)
{
    constexpr int kTwinShot = 10002;
    Captain alpha = enlist("Alpha");
    Captain bravo = enlist("Bravo");
    startDuel(alpha, bravo);
    // Bravo chooses first but does not have the turn. Were his choice passed on, it would be the
    // first to arrive and carry his id.
    bravo.send(MessageId::PvpTorpedoItem, kTwinShot);
    alpha.send(MessageId::PvpTorpedoItem, kTwinShot);
    for (Captain* side : {&alpha, &bravo}) {
        int unit = 0, item = 0;
        side->expect(MessageId::PvpTorpedoItem).read(unit, item);
        EXPECT_EQ(unit, alpha.id);
        EXPECT_EQ(item, kTwinShot);
    }
}

TEST_F(Server, FinishesADuelWhoseAttackerHasVanished)
{
    Captain alpha = enlist("Alpha");
    Captain bravo = enlist("Bravo");
    startDuel(alpha, bravo);
    alpha.hangUp();
    EXPECT_EQ(bravo.expect(MessageId::PvpUnitOffline).ReadInt(), alpha.id);
    EXPECT_EQ(bravo.expect(MessageId::PvpNextUnit).ReadInt(), bravo.id);

    // Its own turn, then the absent captain's.
    for (const int next : {alpha.id, bravo.id}) {
        bravo.send(MessageId::PvpAttackEnd);
        EXPECT_EQ(bravo.expect(MessageId::PvpNextUnit).ReadInt(), next);
    }
    bravo.send(MessageId::PvpDamage, 1, alpha.id, 9999, 2);
    // The damage alone does not close the duel here; the result is awaited after the attack has
    // been reported as ended.
    bravo.send(MessageId::PvpAttackEnd);
    EXPECT_EQ(bravo.expect(MessageId::PvpBattleEnd).ReadInt(), 1);
}

} // namespace
