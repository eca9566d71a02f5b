#pragma once

#include "Server/Catalogue.h"
#include "Server/MessageConnection.h"

#include <array>

namespace server {

/// What a submarine and its captain bring into a battle.
struct Strength {
    int attack;
    int defence;
    int luck;
    int life;
    int range;
    int bend;
    int torpedoWeight;

    int combatPower() const { return 4 * attack + 3 * defence + life / 2; }
};

/// The client keeps up to three kinds of reward, so leave one of these at 0.
struct Reward {
    int coins = 0;
    int diamonds = 0;
    int experience = 0;
    int item = 0;
    int stars = 0;
};

/// A player's character. Whatever changes it also tells its client, if one is connected.
class Captain {
public:
    using Tools = std::array<int, 3>;

    Captain(int id, std::string name, const Catalogue& catalogue);

    int id() const { return m_id; }
    const std::string& name() const { return m_name; }
    int level() const { return m_level; }
    const Submarine& submarine() const { return *m_submarine; }
    Strength strength() const;

    bool isOnline() const { return m_client != nullptr; }
    /// Sends the client everything that it keeps about the captain.
    void goOnline(MessageConnection& client);
    void goOffline() { m_client = nullptr; }

    void send(const WSTransData& message) const;
    template <class... Values> void tell(MessageId id, const Values&... values) const
    {
        send(WSTransData(id, values...));
    }

    /// False, with a notice, when there is not enough.
    bool pay(Currency currency, int price);
    void addItem(int item, int amount);
    /// False when there is none.
    bool useItem(int item);
    /// Pays out, then lists the reward in the message with which the client leaves its battle.
    void reward(MessageId reply, const Reward& reward);

    /// Neither accepts what the captain may not have.
    void chooseSubmarine(int id);
    void chooseTools(const Tools& tools);
    const Tools& tools() const { return m_tools; }
    /// Submarine, torpedo, three tools, special attack.
    std::vector<int> loadout() const;

    int starsOf(int dive) const;
    void recordStars(int dive, int stars);

private:
    void earn(Currency currency, int amount);
    void gainExperience(int amount);
    void sendFleet() const;
    void sendBag() const;

    const Catalogue& m_catalogue;
    int m_id;
    std::string m_name;
    MessageConnection* m_client = nullptr;

    int m_level = 1;
    int m_experience = 0;
    std::map<Currency, int> m_purse;
    /// Amounts, by item.
    std::map<int, int> m_bag;
    const Submarine* m_submarine;
    Tools m_tools;
    std::map<int, int> m_starsByDive;
};

} // namespace server
