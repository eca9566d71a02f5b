#pragma once

#include "Engine/Core/Singleton.h"
#include "Social/Chat/ChatMessage.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

/// One entry of the chat window's partner list.
struct chat_objinfo {
    KXString name;
    std::uint16_t level = 0;
    /// Chooses the portrait.
    std::int32_t kind = 0;
};

/// What the chat keeps while its window is closed. It copies language texts, so it must not be made before the update
/// has run. Indexes out of range give 0, -1, false or "".
class ChatDataCache : public engine::Object, public engine::Singleton<ChatDataCache> {
public:
    /// Oldest first.
    using Lines = std::deque<std::string>;
    static constexpr std::size_t kMaxLines = 30;

    /// Markup that waits to replace a placeholder such as "[skill]".
    struct Replacements {
        Lines skills;
        Lines tasks;
        Lines titles;
        Lines achievements;
    };

    ChatDataCache();

    // Channels

    /// The code of a channel index.
    int getChannelType(int index) const;
    /// 0 also for a code that has no channel.
    int getChannelIndex(int code) const;
    KXString getChannelFullName(int index) const;
    /// Channels have no short names.
    KXString getChannelSingleName(int /*index*/) const { return {}; }
    /// The lists above the system's share the world's switch.
    bool isClosedChannel(ChatType index) const;
    std::array<bool, ChatList::Count>& closedSwitches() { return m_closed; }

    // Message lists

    /// A full list loses its oldest line.
    void addMessageWithType(ChatType list, const char* line);
    const Lines& lines(ChatType list) const { return m_lists.at(list); }
    /// The list that the chat window shows, and that the next two look into.
    int currentList() const { return m_currentList; }
    void setCurrentList(int list) { m_currentList = list; }
    int getMsgIndexWithMsg(const char* line) const;
    const char* getMsgWithIndex(int index) const;

    // Players

    /// Newest first. A full list loses its oldest name and does not take the new one.
    void addToRecentlyContactsList(const char* name);
    const std::deque<std::string>& recentContacts() const { return m_recentContacts; }
    /// Whether the name's lines are dropped. With `remove`, they no longer are from now on.
    bool isByShield(const KXString& name, bool remove = false);
    void setShield(const KXString& name, bool add);
    std::vector<chat_objinfo> getchatVector(int tab) const;
    KXString getchat_playname(int tab, int index) const;
    /// Only a long list refuses a name that it holds already.
    void addchat_obj(const chat_objinfo& partner, int tab);
    /// Asks the server for a partner's entry, unless the tab has it or the name is no other player's.
    void getMessageObjinfo(const KXString& name, unsigned tab) const;

    // Texts on their way

    Lines& hornQueue() { return m_hornQueue; }
    Lines& gmQueue() { return m_gmQueue; }
    Replacements& replacements() { return m_replacements; }
    /// The colour mark of the player's own messages.
    const KXString& colorPrefix() const { return m_colorPrefix; }
    void setColorPrefix(const KXString& prefix) { m_colorPrefix = prefix; }

private:
    const Lines* shownLines() const;

    Lines m_hornQueue;
    Lines m_gmQueue;
    std::deque<std::string> m_recentContacts;
    std::array<Lines, ChatList::Count> m_lists;
    std::vector<KXString> m_shielded;
    Replacements m_replacements;
    KXString m_colorPrefix = "*0";
    /// By tab; the system tab has none.
    std::array<std::vector<chat_objinfo>, ChatList::System> m_partners;
    std::array<bool, ChatList::Count> m_closed = {};
    int m_currentList = ChatList::World;
    std::vector<KXString> m_channelNames;
};
