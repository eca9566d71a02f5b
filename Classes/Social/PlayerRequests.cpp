/*
 * Turns each request about another player into one command packed from typed fields, and keeps no
 * state of its own.
 */
#include "Social/PlayerRequests.h"

#include "Net/SendCommand.h"
#include "UI/Widgets/KXActivityIndicator.h"

namespace {

// The first field of each command says what is asked.
constexpr std::uint8_t kDescribePlayer = 11;
constexpr std::uint8_t kDescribeChatPartner = 16;
constexpr std::uint16_t kBefriend = 10;
constexpr std::uint16_t kBlacklist = 29;
constexpr std::uint16_t kGiveFlower = 4;

} // namespace

void gluaLookOtherPlayerInfo(unsigned id, const char* name)
{
    if (!name)
        return;
    sendCommand(CommandId::Partner, kDescribePlayer, std::uint8_t{0}, id, std::int32_t{0}, name);
    // Shown only once a command has been sent; with a null name no reply would come to end the
    // wait.
    KXActivityIndicator::getSingleton()->show();
}

void gaddFriend(unsigned id, const char* name)
{
    if (name)
        sendCommand(CommandId::Friend, kBefriend, id, name);
}

void gaddBlackFriend(unsigned id, const char* name)
{
    if (name)
        sendCommand(CommandId::Friend, kBlacklist, id, name);
}

void gsendFlowerTo(unsigned id)
{
    sendCommand(CommandId::Flower, kGiveFlower, id);
}

// The tab goes out as one byte, so it must lie in 0..255: 256 would be sent as 0.
void requestChatPartner(const char* name, unsigned tab)
{
    if (name)
        sendCommand(CommandId::Partner, kDescribeChatPartner, name, static_cast<std::uint8_t>(tab));
}
