#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

namespace KXEngine {
class KXHttpClient;
}

// Opening and closing the channel that carries chat, payment and server-driven UI. Only scripts do that.

KXString getAccountServerIp();
int getAccountServerPort();

/// Connects anew. Takes over `luaHandler`, which hears of the outcome.
void setTcpAddress(const char* host, unsigned short port, int luaHandler);
/// Connects to the account server. The handler is released without being called.
void openTcpLink(int luaHandler);
void colseTcpLink();

/// A new client, which the caller owns.
KXHttpClient* getKXHttpClient();
/// Tells the account server what kind of network this is, and gives the same: 0 a carrier's WAP gateway, 1 any other.
unsigned char isNetCMWAP(KXHttpClient* client);

/// Scripts and the map still report these, but the server has no use for them.
inline void sendActionPacket(short /*action*/, int /*playerId*/, short = 0, short = 0, short = 0, int = 0) {}
inline void sendItemCmdPacket(short /*action*/, int, int, unsigned char, short, short, int) {}
