#pragma once

#include "Server/Duel.h"

#include <memory>

namespace server {

/// Pairs the captains who ask for a duel, and hands each one's messages to the duel that it is in.
class Matchmaker {
public:
    explicit Matchmaker(const Catalogue& catalogue) : m_catalogue(catalogue) {}

    /// False for a message that is not about duels.
    bool handle(Captain& captain, MessageId id, WSTransData& message);
    /// Takes the captain out of the queue or the duel.
    void forget(const Captain& captain);

private:
    Duel* duelOf(const Captain& captain) const;
    void onMatchStep(Captain& captain, PvpMatchStep step);
    void search(Captain& captain);

    const Catalogue& m_catalogue;
    Captain* m_waiting = nullptr;
    /// A duel lasts as long as one of its captains is in it.
    std::map<const Captain*, std::shared_ptr<Duel>> m_duels;
};

} // namespace server
