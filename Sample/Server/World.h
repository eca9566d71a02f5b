#pragma once

#include "Server/Accounts.h"
#include "Server/ChatRoom.h"
#include "Server/Matchmaker.h"

namespace server {

/// All that the clients share. It lives in memory and ends with the server.
struct World {
    explicit World(const std::string& packFolder) : catalogue(packFolder) {}

    const Catalogue catalogue;
    Accounts accounts{catalogue};
    Matchmaker matchmaker{catalogue};
    ChatRoom chatRoom;
};

} // namespace server
