#pragma once

#include "KX/KXEngine.h"

namespace KXEngine {
class KXBaseScene;
}

// How the scripts open and drive the chat. With a null text these do nothing.

/// Opens the window: on the private tab when the main screen shows the badge, which then goes.
void onOpenClickChat(int unused, KXBaseScene* scene);
/// The hero window is the scripts' own.
inline void onOpenClickHero(int /*unused*/, KXBaseScene* /*scene*/) {}
/// Turns the open window to its private tab.
void updatFriendChat_();
/// Turns the open window to a private chat with that player.
void gTalkTo(const char* name);
/// Asks the server for that player's entry in the private tab's partner list.
void friendChatName(const char* name);
/// Sends the content as it is: its short codes are expanded by those who receive it.
void sendChatinfo(int channelIndex, const char* content, const char* target, const char* sender);
