/*
 * Runs the treasure game as two exchanges: one sends the client its terms, the other takes its
 * report and pays the captain. The numbers in the report are the client's word, so they are held
 * within fixed limits before they become a reward. m_underWay links the two, so one start allows
 * one payment.
 */
#include "Server/TreasureRun.h"

#include <algorithm>

namespace server {
namespace {

/// Selects the patterns in which the gold drifts by.
constexpr int kGoldKind = 1;
constexpr int kSeconds = 35;
constexpr int kBlastDamage = 60;

struct ChestGroup {
    int look;
    int life;
    int count;
};

/// One group appears every five seconds.
constexpr ChestGroup kGroups[] = {{1, 30, 2}, {1, 30, 3}, {2, 50, 3}, {2, 50, 4}, {3, 90, 3}, {3, 90, 5}};
// The largest count in kGroups. It has to rise with the table, or the chests beyond it would earn
// nothing.
constexpr int kMostChestsInGroup = 5;
constexpr int kMostGold = 500;

constexpr int kCoinsPerGold = 5;
constexpr int kCoinsPerChest = 20;
constexpr int kChestsPerDiamond = 2;
constexpr int kExperience = 30;

} // namespace

bool TreasureRun::handle(MessageId id, WSTransData& request)
{
    if (id == MessageId::ProfitBattle)
        start();
    else if (id == MessageId::ProfitEarnings)
        finish(request);
    else
        return false;
    return true;
}

void TreasureRun::start()
{
    m_underWay = true;
    WSTransData terms(MessageId::ProfitBattle, kGoldKind, kSeconds, kBlastDamage, std::size(kGroups));
    for (int number = 1; const ChestGroup& group : kGroups) {
        // A group has one kind of chest, which goes by the group's number.
        terms.write(number, 1, number, group.look, group.life, group.count);
        ++number;
    }
    m_captain.send(terms);
}

void TreasureRun::finish(WSTransData& report)
{
    // Clears the flag while testing it, so a repeated report is ignored until the next start.
    if (!std::exchange(m_underWay, false))
        return;
    const int gold = std::clamp(report.ReadInt(), 0, kMostGold);
    int chests = 0;
    // Takes six entries at most, one for each group, whatever number the report gives. With five
    // chests an entry, no more than 30 can count.
    report.forEachEntry(std::min<int>(report.ReadInt(), std::ssize(kGroups)), [&] {
        int group = 0, kind = 0, broken = 0;
        report.read(group, kind, broken);
        chests += std::clamp(broken, 0, kMostChestsInGroup);
    });
    // For example, 120 gold and 7 chests make 5 * 120 + 20 * 7 = 740 coins and 7 / 2 = 3 diamonds;
    // the odd chest adds none.
    m_captain.reward(MessageId::ProfitEarnings, {.coins = kCoinsPerGold * gold + kCoinsPerChest * chests,
                                                 .diamonds = chests / kChestsPerDiamond,
                                                 .experience = kExperience});
}

} // namespace server
