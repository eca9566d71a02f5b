#pragma once

#include "Engine/Core/Singleton.h"
#include "Net/MessageId.h"

#include <cstdint>
#include <map>

/// Guards against repeating a message: an id is blocked for 3 s after a recorded send and 5 s after a recorded reply.
/// The client records neither, so both tests allow unless the caller does.
class GameNetMsg : public engine::Object, public engine::Singleton<GameNetMsg> {
public:
    static GameNetMsg* getInstance() { return getSingleton(); }
    static void purgeInstance() { purgeSingleton(); }

    void recordSend(MessageId id);
    void recordReply(MessageId id);
    /// Forgets the records that have run out.
    void update(float elapsed = 0);

    bool sendDataLegal(MessageId id);
    bool rendDataLegal(MessageId id);

private:
    /// When each block ends, in milliseconds of game time.
    using Blocks = std::map<MessageId, std::int64_t>;

    Blocks m_sends;
    Blocks m_replies;
};
