#pragma once

#include "Server/Diving.h"
#include "Server/TreasureRun.h"
#include "Server/World.h"

#include <optional>

namespace server {

/// A client of the game server: it shows its token, names a captain if it has none, and plays.
class GameConnection : public MessageConnection {
public:
    GameConnection(Descriptor socket, World& world) : MessageConnection(std::move(socket)), m_world(world) {}
    ~GameConnection() override;

private:
    struct Play {
        Play(Captain& played, const Catalogue& catalogue)
            : captain(played), diving(played, catalogue), treasureRun(played)
        {
        }

        Captain& captain;
        Diving diving;
        TreasureRun treasureRun;
    };

    void handle(MessageId id, WSTransData& message) override;
    void handlePlay(MessageId id, WSTransData& message);
    void logIn(WSTransData& request);
    void createCaptain(WSTransData& request);
    void beginPlay(Captain& captain);

    World& m_world;
    Account* m_account = nullptr;
    std::optional<Play> m_play;
};

} // namespace server
