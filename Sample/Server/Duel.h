#pragma once

#include "Server/Captain.h"

namespace server {

/// A match between two captains. The attacker's client works out what its shot does; the duel passes that on to the
/// other client, keeps both lives, and says whose turn it is and who has won.
class Duel {
public:
    /// Sends both clients to the arena. `first` has the first turn.
    Duel(Captain& first, Captain& second, const Catalogue& catalogue);

    /// The captain's client has the arena on its screen.
    void setReady(const Captain& captain);
    /// False for a message that is not part of a turn.
    bool handle(Captain& captain, MessageId id, WSTransData& message);
    void surrender(const Captain& captain);
    /// The submarine stays in the water, and its turns pass unused.
    void loseClient(const Captain& captain);
    bool isWonBy(const Captain& captain) const { return m_winner && m_winner->captain == &captain; }

private:
    enum class Phase { Loading, Fighting, Over };

    struct Side {
        /// Null once its client has gone.
        Captain* captain;
        int id;
        int fullLife;
        int life = fullLife;
        bool ready = false;

        void send(const WSTransData& message) const;
    };

    static Side sideFor(Captain& captain);
    Side& sideOf(const Captain& captain) { return m_sides[m_sides[0].captain == &captain ? 0 : 1]; }
    Side& rivalOf(const Side& side) { return m_sides[&side == &m_sides[0] ? 1 : 0]; }
    void sendBoth(const WSTransData& message) const;
    void sendArena() const;
    void startIfReady();

    void act(MessageId id, WSTransData& message);
    void takeDamage(WSTransData hits);
    void useItem(MessageId id, WSTransData& request);
    void endTurn();
    void finish(const Side& winner);

    const Catalogue& m_catalogue;
    std::array<Side, 2> m_sides;
    Phase m_phase = Phase::Loading;
    Side* m_attacker = &m_sides[0];
    const Side* m_winner = nullptr;
};

} // namespace server
