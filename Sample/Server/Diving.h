#pragma once

#include "Server/Captain.h"

namespace server {

/// One captain's battles against monsters. The client fights them and reports how they ended.
class Diving {
public:
    Diving(Captain& captain, const Catalogue& catalogue) : m_captain(captain), m_catalogue(catalogue) {}

    /// False for a message that is not about dives.
    bool handle(MessageId id, WSTransData& request);

private:
    void list() const;
    void enter(int id);
    void win(WSTransData& report);
    void sell(MessageId help, int diamonds) const;

    Captain& m_captain;
    const Catalogue& m_catalogue;
    /// 0 outside a dive.
    int m_current = 0;
};

} // namespace server
