/*
 * Holds a captain's level, purse, bag and loadout, and keeps the client's copy of them in step.
 * Changes to purse, bag and experience are made here first and then sent as new totals through
 * tell() and send(). Without a client send() drops the message, so goOnline() later sends the
 * current state afresh. The captain refers to the catalogue and points to a submarine inside it,
 * so the catalogue has to outlive the captain.
 */
#include "Server/Captain.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kBaseAttack = 130;
constexpr int kAttackPerLevel = 10;
constexpr int kTorpedoWeight = 100;
/// What the client's bag can show of one item.
constexpr int kMaxAmount = 999;

enum StartingItem { RepairKit = 10001, TwinShot = 10002, BubbleShield = 10006, Autopilot = 200005 };

/// The client knows only the first; the others are agreed with results.lua.
enum class RewardKind { Item, Coins, Diamonds, Experience };

} // namespace

// The map is sorted, so the first submarine is the one with the lowest id. The table must hold at
// least one.
Captain::Captain(int id, std::string name, const Catalogue& catalogue)
    : m_catalogue(catalogue), m_id(id), m_name(std::move(name)), m_submarine(&catalogue.submarines.begin()->second)
{
    m_purse = {{Currency::Coins, 500}, {Currency::Diamonds, 20}};
    m_bag = {{RepairKit, 3}, {TwinShot, 3}, {BubbleShield, 2}, {Autopilot, 5}};
    m_tools = {RepairKit, TwinShot, BubbleShield};
}

Strength Captain::strength() const
{
    // Only the attack grows with the level: 130 at level 1, 150 at level 3. The rest depends on
    // the submarine or is fixed.
    return {.attack = kBaseAttack + kAttackPerLevel * (m_level - 1),
            .defence = m_submarine->defence,
            .luck = 0,
            .life = m_submarine->hull,
            .range = m_submarine->range,
            .bend = m_submarine->bend,
            .torpedoWeight = kTorpedoWeight};
}

void Captain::goOnline(MessageConnection& client)
{
    // This comes first, since send() would drop everything below without a client. The pointer
    // does not own the connection, so goOffline() has to be called before the connection goes
    // away.
    m_client = &client;
    // The last four are a second kind of experience, the guide's step, the world map and the paying rank.
    tell(MessageId::PlayerInfo, m_id, m_name, m_level, m_experience, m_purse[Currency::Coins],
         m_purse[Currency::Diamonds], 0, 0, 0, 0);
    sendFleet();
    sendBag();
    tell(MessageId::PvpPreparation, 0, loadout());
}

void Captain::send(const WSTransData& message) const
{
    if (m_client)
        m_client->send(message);
}

/// Every submarine is listed, at its first level and rank; chooseSubmarine() decides which may sail.
void Captain::sendFleet() const
{
    WSTransData boats(MessageId::Submarines, m_catalogue.submarines.size());
    WSTransData torpedoes(MessageId::Torpedoes, m_catalogue.submarines.size());
    for (const auto& [id, boat] : m_catalogue.submarines) {
        boats.write(id, id, 1, 1);
        torpedoes.write(boat.torpedo, boat.torpedo, 1, 1);
    }
    send(boats);
    send(torpedoes);
}

/// There is one stack of each item, so the item's id also names the stack.
void Captain::sendBag() const
{
    WSTransData bag(MessageId::BagItems, m_bag.size());
    for (const auto& [item, amount] : m_bag)
        bag.write(item, item, amount, 0);
    send(bag);
}

void Captain::earn(Currency currency, int amount)
{
    // The amount may be negative, which is how pay() takes its price. The client is sent the new
    // balance, not the difference.
    m_purse[currency] += amount;
    tell(MessageId::PlayerValue, currency == Currency::Coins ? PlayerField::Money : PlayerField::Diamonds,
         m_purse[currency]);
}

bool Captain::pay(Currency currency, int price)
{
    // A price equal to the balance is accepted and leaves 0. On a refusal the purse stays as it
    // was.
    if (m_purse[currency] < price) {
        tell(MessageId::Notice, currency == Currency::Coins ? "You have too few coins." : "You have too few diamonds.");
        return false;
    }
    earn(currency, -price);
    return true;
}

void Captain::addItem(int item, int amount)
{
    // Whatever goes beyond the limit is lost: 998 and 3 more make 999. A negative amount must not
    // exceed what the bag holds; useItem() checks that before it takes one.
    const int total = m_bag[item] = std::min(m_bag[item] + amount, kMaxAmount);
    // An empty stack is removed, so that an entry in the bag means at least one item, as useItem()
    // assumes. The client is still told the total of 0.
    if (total == 0)
        m_bag.erase(item);
    tell(MessageId::ItemUpdate, item, item, total, 0);
}

bool Captain::useItem(int item)
{
    if (!m_bag.contains(item))
        return false;
    addItem(item, -1);
    return true;
}

void Captain::gainExperience(int amount)
{
    const auto& needed = m_catalogue.experienceByLevel;
    // Each level's cost is taken off as it is left, and one gain can pass several levels. If level
    // 1 costs 100 and level 2 costs 200, a gain of 350 from nothing leads to level 3 with 50 left
    // over. At the last level of the table experience just adds up. The levels must have no gaps,
    // because at() throws for a missing one.
    for (m_experience += amount; needed.contains(m_level + 1) && m_experience >= needed.at(m_level); ++m_level)
        m_experience -= needed.at(m_level);
    tell(MessageId::PlayerValue, PlayerField::Level, m_level);
    tell(MessageId::PlayerValue, PlayerField::Experience, m_experience);
}

void Captain::reward(MessageId reply, const Reward& reward)
{
    earn(Currency::Coins, reward.coins);
    earn(Currency::Diamonds, reward.diamonds);
    gainExperience(reward.experience);
    if (reward.item != 0)
        addItem(reward.item, 1);

    struct Entry {
        int item;
        int amount;
        RewardKind kind;
    };
    // The comparison in the last entry yields an amount of 1 for an item and 0 for none.
    std::vector<Entry> entries{{0, reward.coins, RewardKind::Coins},
                               {0, reward.diamonds, RewardKind::Diamonds},
                               {0, reward.experience, RewardKind::Experience},
                               {reward.item, reward.item != 0, RewardKind::Item}};
    // The message starts with the number of entries, so the empty ones must go before it is built.
    // A reward of 50 coins and 20 experience gives a count of 2, two entries of three values, and
    // then the stars.
    std::erase_if(entries, [](const Entry& entry) { return entry.amount == 0; });

    WSTransData message(reply, entries.size());
    for (const Entry& entry : entries)
        message.write(entry.item, entry.amount, entry.kind);
    send(message.write(reward.stars));
}

void Captain::chooseSubmarine(int id)
{
    // An unknown submarine, or one above the captain's level, leaves the earlier choice in place,
    // so m_submarine is never null.
    if (const Submarine* boat = find(m_catalogue.submarines, id); boat && boat->levelNeeded <= m_level)
        m_submarine = boat;
}

void Captain::chooseTools(const Tools& tools)
{
    // Each tool keeps its slot. An id that is unknown or no tool turns into 0, without moving the
    // others.
    std::ranges::transform(tools, m_tools.begin(), [this](int id) {
        const Item* item = find(m_catalogue.items, id);
        return item && item->isTool ? id : 0;
    });
}

std::vector<int> Captain::loadout() const
{
    return {m_submarine->id, m_submarine->torpedo, m_tools[0], m_tools[1], m_tools[2], m_submarine->specialAttack};
}

int Captain::starsOf(int dive) const
{
    const int* stars = find(m_starsByDive, dive);
    return stars ? *stars : 0;
}

void Captain::recordStars(int dive, int stars)
{
    // Only the best result stays: after 3 stars, a win with 1 changes nothing.
    m_starsByDive[dive] = std::max(starsOf(dive), stars);
}

} // namespace server
