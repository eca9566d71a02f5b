#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Social/Chat/ChatMessage.h"

#include <deque>
#include <vector>

namespace KXEngine {
class KXDataTransStream;
class KXNode;
} // namespace KXEngine

/// Sends chat lines, and shows what the server pushes with the chat command: lines, notices, marquees and popups.
class ChatProcessor : public engine::Object, public engine::Singleton<ChatProcessor> {
public:
    static constexpr int kMarqueeBandTag = 70001;

    ChatProcessor();
    ~ChatProcessor() override;

    /// Channel 0 means the world's. A line for "GM" goes to the game masters whatever the channel.
    void sendTalkPacket(short channel, const KXString& content, const KXString& target, const KXString& sender);

    // Incoming records

    void processMessage(KXDataTransStream* stream);
    void showProcessorMessage(const __SRV_MSG_INFO__& message);
    /// While set, records wait for starShowMessage(). Gives the flag.
    bool setLoadingMapIng(bool loading) { return m_loadingMap = loading; }
    /// Shows the records that have waited. It leaves the flag as it is.
    void starShowMessage();

    // Lines

    /// The markup before a line's content. `withLink` makes the name a button.
    KXString getChatStr(int channelIndex, const KXString& speaker, const KXString& target, bool ownEcho,
                        bool withLink) const;
    /// Files a finished line and shows it wherever its list is shown.
    void addMessage(ChatType list, const char* line);
    void addSystemMessage(const char* text);
    /// -1 for a code without an index. Lines are not filed by this table but by that of the data cache.
    static int convertToChannelIndex(unsigned short code);

    // Prompts

    void refreshPromptInfo() { showPromptInfo(); }
    /// For an item of a list box whose tag is the prompt's index, newest first.
    void onPromptInfoClick(KXNode* item);

    // The chat window

    /// Opens it if the controller factory knows it.
    void pushChatController();
    /// Whether it is on the running scene's stack.
    bool isChating();
    /// The index of a line in the open window's list; -1 when it is not there.
    int getChatCopyMark(const char* line);
    /// Names the line whose rows the window is showing until it is called with null, since a row's name button
    /// must find the whole line.
    void setLineInRows(const char* line) { m_lineInRows = line; }
    /// Turns the open window to a private chat with that player.
    void talkToFriend(const char* name);
    /// Addresses what is being typed in the open window to that player.
    void sendMessageToFriendAndShow(const char* name);

private:
    struct __STINCOMEINFO {
        std::uint32_t color;
        KXString text;
    };

    void processChannelMessage(const __SRV_MSG_INFO__& message);
    void noteSpeaker(const __SRV_MSG_INFO__& message, int channelIndex);

    static void startNoticeScrollTip(const KXString& text);
    void startGMScrollTip();
    void onGMMsgScollTipEnd();
    void watchGMScrollTip();
    void startHornScrollTip();
    void onHornMsgScollTipEnd() { startHornScrollTip(); }
    void queueIncome(const __SRV_MSG_INFO__& message);
    void incomeAction();
    /// Prompts are kept, but have no place on the screen.
    void showPromptInfo() {}

    bool m_loadingMap = false;
    const char* m_lineInRows = nullptr;
    /// Both are null unless a game master's marquee is running.
    engine::Ref<KXNode> m_gmTip;
    engine::Ref<KXNode> m_gmBand;
    std::deque<__SRV_MSG_INFO__> m_prompts;
    std::vector<__SRV_MSG_INFO__> m_deferred;
    std::deque<__STINCOMEINFO> m_incomes;
};
