/*
 * Keeps the chat's lines, contacts, shielded names and partner lists in memory, and turns channel
 * indexes into codes and names. Lines go in by list number but are looked up through the current
 * list, so setCurrentList decides what the index searches see. Numbers from callers pass a range
 * check before they reach an array. addchat_obj fills the partner lists, while getMessageObjinfo
 * merely asks for a missing entry and stores nothing.
 */
#include "Social/Chat/ChatDataCache.h"

#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Social/PlayerRequests.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxRecentContacts = 6;
constexpr std::size_t kLongPartnerList = 11;

// A channel's row in kChannels is its ChatList number, so the rows must keep that order: Fleet is
// row 2 and has the code 2003.
struct Channel {
    int code;
    const char* nameKey;
};

/// By list.
constexpr Channel kChannels[ChatList::ChannelCount] = {
    {ChatCode::World, "str2061"},  {ChatCode::Private, "str2064"}, {ChatCode::Fleet, "str2062"},
    {ChatCode::System, "str2063"}, {ChatCode::Mixed, "str2065"},   {0, "str2060"},
};

bool hasIndex(const auto& range, int index)
{
    return index >= 0 && index < std::ssize(range);
}

bool hasPartner(const std::vector<chat_objinfo>& partners, const KXString& name)
{
    return std::ranges::find(partners, name, &chat_objinfo::name) != partners.end();
}

} // namespace

ChatDataCache::ChatDataCache()
{
    for (const Channel& channel : kChannels)
        m_channelNames.emplace_back(languageText(channel.nameKey));
}

int ChatDataCache::getChannelType(int index) const
{
    return hasIndex(kChannels, index) ? kChannels[index].code : 0;
}

// A code without a row falls back to the world's index: Guild, 2004, gives 0. The code 0 has a row
// of its own and gives 5.
int ChatDataCache::getChannelIndex(int code) const
{
    const Channel* channel = std::ranges::find(kChannels, code, &Channel::code);
    return channel == std::end(kChannels) ? 0 : static_cast<int>(channel - kChannels);
}

KXString ChatDataCache::getChannelFullName(int index) const
{
    return hasIndex(m_channelNames, index) ? m_channelNames[index] : KXString();
}

bool ChatDataCache::isClosedChannel(ChatType index) const
{
    return index < ChatList::Count && m_closed[index <= ChatList::System ? index : ChatType{ChatList::World}];
}

void ChatDataCache::addMessageWithType(ChatType list, const char* line)
{
    if (!line || list >= ChatList::Count)
        return;
    Lines& lines = m_lists[list];
    // Added before the trim, so a list of 30 holds 31 for a moment. Dropping the front moves the
    // other lines down by one, which makes indexes found earlier stale.
    lines.emplace_back(line);
    if (lines.size() > kMaxLines)
        lines.pop_front();
}

const ChatDataCache::Lines* ChatDataCache::shownLines() const
{
    return hasIndex(m_lists, m_currentList) ? &m_lists[m_currentList] : nullptr;
}

int ChatDataCache::getMsgIndexWithMsg(const char* line) const
{
    const Lines* lines = shownLines();
    if (!lines || !line)
        return -1;
    // Whole lines are compared, and of equal lines the oldest is found.
    const auto found = std::ranges::find(*lines, std::string_view(line));
    return found == lines->end() ? -1 : static_cast<int>(found - lines->begin());
}

// The pointer leads into the stored line and dies when that line is dropped.
const char* ChatDataCache::getMsgWithIndex(int index) const
{
    const Lines* lines = shownLines();
    return lines && hasIndex(*lines, index) ? (*lines)[index].c_str() : "";
}

void ChatDataCache::addToRecentlyContactsList(const char* name)
{
    if (m_recentContacts.size() >= kMaxRecentContacts)
        m_recentContacts.pop_back();
    else if (name)
        m_recentContacts.emplace_front(name);
}

bool ChatDataCache::isByShield(const KXString& name, bool remove)
{
    return remove ? std::erase(m_shielded, name) > 0 : std::ranges::count(m_shielded, name) > 0;
}

void ChatDataCache::setShield(const KXString& name, bool add)
{
    // Erasing first keeps a name from being listed twice.
    std::erase(m_shielded, name);
    if (add)
        m_shielded.push_back(name);
}

std::vector<chat_objinfo> ChatDataCache::getchatVector(int tab) const
{
    return hasIndex(m_partners, tab) ? m_partners[tab] : std::vector<chat_objinfo>();
}

KXString ChatDataCache::getchat_playname(int tab, int index) const
{
    return hasIndex(m_partners, tab) && hasIndex(m_partners[tab], index) ? m_partners[tab][index].name : KXString();
}

void ChatDataCache::addchat_obj(const chat_objinfo& partner, int tab)
{
    if (!hasIndex(m_partners, tab))
        return;
    std::vector<chat_objinfo>& partners = m_partners[tab];
    // With 10 entries a repeated name still goes in and makes 11; from then on only new names do,
    // with no upper limit.
    if (partners.size() < kLongPartnerList || !hasPartner(partners, partner.name))
        partners.push_back(partner);
}

void ChatDataCache::getMessageObjinfo(const KXString& name, unsigned tab) const
{
    if (name.isEmpty() || name == languageText("str0039") || name == Hero::getSingleton()->getName())
        return;
    // Tabs from 3 up have no partner list, so for them the request goes out without a look-up.
    if (tab >= m_partners.size() || !hasPartner(m_partners[tab], name))
        requestChatPartner(name.getData(), tab);
}
