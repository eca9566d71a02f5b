/*
 * Holds at most one waiting captain and maps each captain in a duel to that duel. The first to
 * search waits; the next one takes it out of the queue, and both entries then share one duel,
 * which goes when the second entry is erased. Messages that are not the matchmaker's own go on to
 * the captain's duel, if there is one.
 */
#include "Server/Matchmaker.h"

namespace server {
namespace {

constexpr Reward kWinnersReward{.coins = 300, .diamonds = 2, .experience = 80};

} // namespace

Duel* Matchmaker::duelOf(const Captain& captain) const
{
    const auto found = m_duels.find(&captain);
    return found == m_duels.end() ? nullptr : found->second.get();
}

bool Matchmaker::handle(Captain& captain, MessageId id, WSTransData& message)
{
    Duel* duel = duelOf(captain);
    switch (id) {
    case MessageId::PvpMatch:
        onMatchStep(captain, PvpMatchStep{message.ReadInt()});
        return true;
    case MessageId::LeaveBattle:
        if (duel)
            duel->surrender(captain);
        // May destroy the duel, so the surrender has to come before it.
        m_duels.erase(&captain);
        captain.tell(id, message.ReadInt());
        return true;
    case MessageId::PvpReward:
        // The loser asks too, but would take any answer for a win.
        if (duel && duel->isWonBy(captain))
            captain.reward(id, kWinnersReward);
        // Comes after the reward, since it drops the duel that knows the winner. A second request
        // finds no duel and earns nothing.
        forget(captain);
        return true;
    default:
        return duel && duel->handle(captain, id, message);
    }
}

void Matchmaker::onMatchStep(Captain& captain, PvpMatchStep step)
{
    // Any answer takes the client's busy indicator away.
    captain.tell(MessageId::PvpMatch, step);
    if (step == PvpMatchStep::Search)
        search(captain);
    else if (step == PvpMatchStep::End && m_waiting == &captain)
        m_waiting = nullptr;
    else if (Duel* duel = duelOf(captain); duel && step == PvpMatchStep::Ready)
        duel->setReady(captain);
}

void Matchmaker::search(Captain& captain)
{
    // A captain who searches twice would otherwise find itself waiting and become its own rival.
    forget(captain);
    // The exchange empties the queue as it takes the rival, so a third captain starts a new wait.
    // The one who waited is passed first and gets the first turn.
    if (Captain* rival = std::exchange(m_waiting, nullptr))
        m_duels[rival] = m_duels[&captain] = std::make_shared<Duel>(*rival, captain, m_catalogue);
    else
        m_waiting = &captain;
}

void Matchmaker::forget(const Captain& captain)
{
    if (m_waiting == &captain)
        m_waiting = nullptr;
    if (Duel* duel = duelOf(captain))
        duel->loseClient(captain);
    m_duels.erase(&captain);
}

} // namespace server
