#pragma once

#include "Net/MessageId.h"

namespace server {

constexpr int kAccountPort = 9480;
constexpr int kGamePort = 9481;
constexpr int kChatPort = 9482;
constexpr int kHttpPort = 7080;

// The sample game's own messages, which only its scripts read and write (net.lua).

/// To the client: address, port, ticket.
constexpr MessageId kChatInvitation{3001};
/// From the client: a row of the shop's table. The answer is empty.
constexpr MessageId kBuy{3002};

/// In place of an id.
constexpr int kRefused = -1;

} // namespace server
