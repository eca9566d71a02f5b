/*
 * Each function sends one command that asks for a description, with the kind of question first and
 * the given numbers after it.
 */
#include "Social/InfoRequests.h"

#include "Net/SendCommand.h"

namespace {

// The first field of each command says what is asked.
constexpr std::uint8_t kLookByType = 2;
// The same value as kDescribePartner, but the two belong to different commands.
constexpr std::uint8_t kLookById = 15;
constexpr std::uint16_t kDescribeTitle = 48;
constexpr std::uint16_t kDescribeAchievement = 7;
constexpr std::uint8_t kDescribePartner = 15;

} // namespace

void gLookItemWithItemId(unsigned id)
{
    sendCommand(CommandId::Look, kLookById, id);
}

void gLookItemWithItemType(unsigned type)
{
    sendCommand(CommandId::Look, kLookByType, type);
}

void gTitleMsg(int id)
{
    sendCommand(CommandId::Title, kDescribeTitle, id);
}

void gAchievementMsg(int id)
{
    sendCommand(CommandId::Achievement, kDescribeAchievement, id);
}

void gPartnerMsg(int a, int b)
{
    sendCommand(CommandId::Partner, kDescribePartner, a, b);
}
