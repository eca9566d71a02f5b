#pragma once

#include "Server/Captain.h"

namespace server {

/// One captain's runs for gold and chests against the clock.
class TreasureRun {
public:
    explicit TreasureRun(Captain& captain) : m_captain(captain) {}

    /// False for a message that is not about the run.
    bool handle(MessageId id, WSTransData& request);

private:
    void start();
    void finish(WSTransData& report);

    Captain& m_captain;
    bool m_underWay = false;
};

} // namespace server
