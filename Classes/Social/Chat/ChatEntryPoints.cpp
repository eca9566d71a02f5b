/*
 * Passes the scripts' calls on to the chat window, ChatProcessor and ChatDataCache, and keeps no
 * state of its own.
 */
#include "Social/Chat/ChatEntryPoints.h"

#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatDataCache.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Chat/MainScreenChat.h"
#include "UI/Windows/MainInterface.h"

void onOpenClickChat(int unused, KXBaseScene* scene)
{
    MainInterface::onClickChat(unused, scene);
    // The click has to be handled first, since updatFriendChat_ does nothing without an open
    // window.
    if (removeMainScreenBadge())
        updatFriendChat_();
}

void updatFriendChat_()
{
    if (ChatController* window = ChatController::opened()) {
        window->setCurrentTab(ChatList::Private);
        window->updateChat();
    }
}

void gTalkTo(const char* name)
{
    ChatProcessor::getSingleton()->talkToFriend(name);
}

void friendChatName(const char* name)
{
    ChatDataCache::getSingleton()->getMessageObjinfo(name, ChatList::Private);
}

void sendChatinfo(int channelIndex, const char* content, const char* target, const char* sender)
{
    if (!content || !target || !sender)
        return;
    // Everyone and an index out of range both give 0, which sendTalkPacket turns into World, 2021,
    // unless the target is "GM".
    const auto channel = static_cast<short>(ChatDataCache::getSingleton()->getChannelType(channelIndex));
    ChatProcessor::getSingleton()->sendTalkPacket(channel, content, target, sender);
}
