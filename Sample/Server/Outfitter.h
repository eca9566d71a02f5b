#pragma once

#include "Server/Captain.h"

namespace server {

/// Answers a captain's requests about the shop, the bag and the dock. False for any other message.
bool handleOutfitting(Captain& captain, const Catalogue& catalogue, MessageId id, WSTransData& request);

} // namespace server
