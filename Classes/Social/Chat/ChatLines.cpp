// How a record becomes a line, and where the line goes.

#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatDataCache.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Chat/LinkFilter.h"
#include "Social/Chat/MainScreenChat.h"

namespace {

bool isLoggedIn()
{
    return Hero::getSingleton()->getHeroInfo() != nullptr;
}

KXString ownName()
{
    return Hero::getSingleton()->getName();
}

// Content without a leading '*' gets the player's own colour, and the colour in force is repeated
// after each expanded code. With the own colour "*0", "hi b5" becomes "*0hi #(10005,0)*0". Content
// that starts with '*' but has no valid colour mark is left as it is, and the own colour follows
// its codes. Empty content stays empty.
KXString expandContent(const KXString& content)
{
    const KXString& ownColor = ChatDataCache::getSingleton()->colorPrefix();
    const KXString colored = content.isEmpty() || content[0] == '*' ? content : ownColor + content;
    const KXString color = markup::startsWithColorMark(colored.str()) ? colored.substr(0, 2) : ownColor;
    return ChatController::parseEditText(color, colored.getData());
}

/// Who speaks to whom, in a line that the player has just typed.
KXString echoWording(int channelIndex, const KXString& target)
{
    if (channelIndex == ChatList::Everyone && target.isEmpty())
        return ownName() + languageText("str6039") + languageText("all us");
    if (channelIndex == ChatList::Everyone || channelIndex == ChatList::Private)
        return ownName() + languageText("str6039") + target;
    return ownName();
}

/// The same in a line from the server.
KXString speakerWording(int channelIndex, const KXString& speaker, const KXString& target)
{
    // Such a line names nobody: its head goes straight on to the colon.
    if (speaker == languageText("System"))
        return {};
    const bool isMine = speaker == ownName();
    // The player's own whisper comes back from the server too, and then the line names the person
    // it went to.
    const KXString& name = channelIndex == ChatList::Private && isMine ? target : speaker;
    if (speaker == languageText("str2063"))
        return name;
    if (channelIndex == ChatList::Fleet)
        return name + (isMine ? target : KXString(languageText("str9019")));
    if (channelIndex == ChatList::Private)
        return name + (isLoggedIn() && !isMine ? languageText("str6046") : "") + languageText("str0076");
    return name;
}

void announcePrivateLine()
{
    ChatController* window = ChatController::opened();
    if (window && window->currentTab() != ChatList::Private)
        window->addFlickerImage();
    else
        addMainScreenBadge();
}

} // namespace

void ChatProcessor::processChannelMessage(const __SRV_MSG_INFO__& message)
{
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    const auto list = static_cast<ChatType>(cache.getChannelIndex(message.code));
    // Dropped before anything is stored or queued, so opening the channel or lifting the shield
    // later does not bring the line back.
    if (cache.isByShield(message.sender) || cache.isClosedChannel(list))
        return;

    const KXString head = getChatStr(list, message.sender, message.target, false, true);
    // The head comes first in the joined text, so its size in bytes marks where the sender's
    // content begins. Only a record with the code System gets the right to commands.
    const LinkRights rights{.commands = message.code == ChatCode::System, .headSize = head.str().size()};
    const std::string line = filterLinks((head + expandContent(message.content)).str(), rights, languageText("colon"));
    addMessage(list, line.c_str());

    // A horn line is stored in the world's list like others and scrolls as well, but its speaker
    // is not noted as a contact.
    if (message.code == ChatCode::Horn) {
        cache.hornQueue().push_back(line);
        startHornScrollTip();
    } else {
        noteSpeaker(message, list);
    }
}

void ChatProcessor::noteSpeaker(const __SRV_MSG_INFO__& message, int channelIndex)
{
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    // Guild has no channel row, so its speakers are looked up in the world's partner list, index
    // 0.
    if (message.code == ChatCode::Private || message.code == ChatCode::Guild || message.code == ChatCode::World)
        cache.getMessageObjinfo(message.sender, channelIndex);

    const bool isOwn = message.sender == ownName();
    if (isLoggedIn() && !isOwn && message.sender != languageText("System"))
        cache.addToRecentlyContactsList(message.sender.getData());
    if (message.code == ChatCode::Private && !isOwn)
        announcePrivateLine();
}

// Builds "*3*", then, with a link, the linked name between '|' and '+', then the visible wording
// and the colon text. A world line from Ann begins "*3*|Ann+Ann". In an echo or the player's own
// whisper the link leads to the target, because a link to oneself would be of no use.
KXString ChatProcessor::getChatStr(int channelIndex, const KXString& speaker, const KXString& target, bool ownEcho,
                                   bool withLink) const
{
    KXString head = "*3*";
    if (withLink) {
        const bool isOwnWhisper = channelIndex == ChatList::Private && speaker == ownName();
        if (isOwnWhisper)
            head += languageText("str6047");
        head += "|" + (ownEcho || isOwnWhisper ? target : speaker) + "+";
    }
    head += ownEcho ? echoWording(channelIndex, target) : speakerWording(channelIndex, speaker, target);
    return head + languageText("colon");
}

void ChatProcessor::addMessage(ChatType list, const char* line)
{
    // Must come before lines(), which throws for a list number past the last.
    if (!line || list >= ChatList::Count)
        return;
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    ChatController* window = ChatController::opened();
    // Read before the line is added: a list of 29 that grows to 30 has lost nothing, while one
    // that held 30 has lost its front line.
    const bool wasFull = cache.lines(list).size() >= ChatDataCache::kMaxLines;
    cache.addMessageWithType(list, line);

    if (wasFull) {
        if (list != ChatList::Mixed)
            cache.addMessageWithType(ChatList::Mixed, line);
        // The oldest line is gone from the list, so the text box is given the whole list again
        // instead of one more line.
        if (window)
            window->setTextWithIndex(list, cache.lines(list));
        return;
    }
    if (window) {
        if (list == ChatList::System)
            cache.addMessageWithType(ChatList::World, line);
        window->addTextWithIndex(list, line);
    }
    addToMainScreenStrip(list, line);
}

// The text skips the short codes, the link filter, the shield and the closed switches: it is
// stored as given, after the colour mark "*2".
void ChatProcessor::addSystemMessage(const char* text)
{
    const KXString head = getChatStr(ChatList::System, languageText("str0039"), "", false, true);
    addMessage(ChatList::System, (head + "*2" + text).getData());
}

// Not interchangeable with ChatDataCache::getChannelIndex: Mixed gives 5 here and 4 there, Guild
// gives 6 here and 0 there, and an unknown code gives -1 instead of 0.
int ChatProcessor::convertToChannelIndex(unsigned short code)
{
    constexpr std::pair<unsigned short, int> kIndexes[] = {
        {ChatCode::Mixed, 5},   {ChatCode::Private, 1}, {ChatCode::Guild, 6},     {ChatCode::System, 3},
        {ChatCode::Friends, 2}, {ChatCode::World, 0},   {ChatCode::Broadcast, 3}, {ChatCode::GameMaster, 1},
    };
    for (const auto& [known, index] : kIndexes) {
        if (known == code)
            return index;
    }
    return -1;
}
