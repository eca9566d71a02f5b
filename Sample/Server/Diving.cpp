/*
 * Answers a captain's messages about dives: it lists them, starts one, pays out a reported win and
 * sells help during the battle. handle() returns true for each message it knows, even when the
 * request is refused. The current dive links the steps: enter() sets it, sell() requires it, and
 * win() clears it.
 */
#include "Server/Diving.h"

#include <algorithm>

namespace server {
namespace {

// dives.lua shows the same two prices.
constexpr int kRevivalDiamonds = 5;
constexpr int kExtraShotDiamonds = 1;

constexpr int kCoinsPerPickup = 10;
// The reported pickups add at most 50 x 10 = 500 coins.
constexpr int kMostPickups = 50;

int starsFor(int life, int fullLife)
{
    // With a full life of 1000, 800 gives three stars, 500 gives two and 499 gives one. A win is
    // never worth less than one star.
    return life >= fullLife * 4 / 5 ? 3 : life >= fullLife / 2 ? 2 : 1;
}

} // namespace

bool Diving::handle(MessageId id, WSTransData& request)
{
    switch (id) {
    case MessageId::DungeonList:
        list();
        return true;
    case MessageId::EnterDungeon:
        enter(request.ReadInt());
        return true;
    case MessageId::WinDungeon:
        win(request);
        return true;
    case MessageId::Revive:
        sell(id, kRevivalDiamonds);
        return true;
    case MessageId::BuyShot:
        sell(id, kExtraShotDiamonds);
        return true;
    case MessageId::UseItem:
        m_captain.useItem(request.ReadInt());
        return true;
    default:
        return false;
    }
}

void Diving::list() const
{
    constexpr int kEntryFee = 0;
    // The number of dives goes ahead of the pairs that follow, one for each dive.
    WSTransData reply(MessageId::DungeonList, kEntryFee, m_catalogue.dives.size());
    for (const auto& [id, dive] : m_catalogue.dives)
        reply.write(id, m_captain.starsOf(id));
    m_captain.send(reply);
}

void Diving::enter(int id)
{
    // An unknown id leaves the current dive as it was.
    const Dive* dive = find(m_catalogue.dives, id);
    if (!dive)
        return m_captain.tell(MessageId::Notice, "There is no such dive.");
    m_current = id;

    const Strength own = m_captain.strength();
    m_captain.tell(MessageId::EnterDungeon, own.attack, own.defence, own.luck, own.life, own.range, own.bend,
                   own.torpedoWeight, id);

    WSTransData items(MessageId::MapItems, dive->torpedoes, dive->floatingItems.size());
    for (const auto& [row, item] : dive->floatingItems)
        items.write(row, item);
    m_captain.send(items);

    WSTransData monsters(MessageId::Monsters, dive->monsters.size());
    for (const std::vector<int>& record : dive->monsters)
        monsters.write(record);
    m_captain.send(monsters);
}

void Diving::win(WSTransData& report)
{
    // The dive is cleared before anything is paid, so a second report of the same win finds no
    // dive and earns nothing. This relies on 0 not being the id of a dive.
    const int id = std::exchange(m_current, 0);
    const Dive* dive = find(m_catalogue.dives, id);
    if (!dive)
        return;
    // The pickups come before the remaining life in the message, so they have to be read first. A
    // report of 80 counts as 50, and a negative one as 0.
    const int pickups = std::clamp(report.ReadInt(), 0, kMostPickups);
    const int stars = starsFor(report.ReadInt(), m_captain.strength().life);
    m_captain.recordStars(id, stars);
    m_captain.reward(MessageId::WinDungeon, {.coins = dive->coins + kCoinsPerPickup * pickups,
                                             .experience = dive->experience,
                                             .item = dive->prize,
                                             .stars = stars});
}

/// The client takes up its lost battle again when its request comes back.
void Diving::sell(MessageId help, int diamonds) const
{
    // The order matters: outside a dive pay() is not reached, so nothing is charged. When the
    // diamonds are too few, pay() itself sends the notice.
    if (m_current != 0 && m_captain.pay(Currency::Diamonds, diamonds))
        m_captain.tell(help);
}

} // namespace server
