#pragma once

// Requests, on the second channel, that concern another player. With a null name nothing is sent.

/// Shows the busy indicator until the reply.
void gluaLookOtherPlayerInfo(unsigned id, const char* name);
void gaddFriend(unsigned id, const char* name);
void gaddBlackFriend(unsigned id, const char* name);
void gsendFlowerTo(unsigned id);
/// Asks for a player's entry in the partner list of a chat tab.
void requestChatPartner(const char* name, unsigned tab);
