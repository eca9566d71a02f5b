/*
 * Receives the records of the chat command and hands each to a display according to its code; it
 * also sends the player's lines and opens the chat window. processMessage reads a record and
 * either shows it or, while m_loadingMap is set, keeps it in m_deferred until starShowMessage is
 * called. Both ways lead through showProcessorMessage, where channel lines part from marquees,
 * tips and prompts. The last functions open the window and then prepare a talk with a given
 * player.
 */
#include "Social/Chat/ChatProcessor.h"

#include "Data/LanguageTextParser.h"
#include "KX/KXMessageCenter.h"
#include "Net/SendCommand.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatDataCache.h"
#include "UI/Core/KXNavigationController.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Windows/WindowStack.h"

namespace {

/// The sub-kind of a notice that is not meant for the player.
constexpr std::uint16_t kSilentNotice = 50;

// processMessage closes the indicator on arrival, but a deferred record is shown later and does
// not pass there again.
void showClosingBusy(const KXString& text)
{
    KXActivityIndicator::getSingleton()->close();
    showMessage(text.getData());
}

// Two known answers become language texts and "NEW_ROLE" shows nothing; other content is shown as
// it came.
void showAccountNotice(const KXString& content)
{
    if (content == "ACCOK")
        showMessage(languageText("str6057"));
    else if (content == "PASSWDOK")
        showMessage(languageText("str6058"));
    else if (content != "NEW_ROLE")
        showMessage(content.getData());
}

} // namespace

ChatProcessor::ChatProcessor()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::Chat, this, &ChatProcessor::processMessage);
}

ChatProcessor::~ChatProcessor()
{
    // The message center was given this object as a target, and would otherwise go on calling it
    // after its end.
    KXMessageCenter::getSingleton()->unregistCommandForTarget(this);
}

void ChatProcessor::sendTalkPacket(short channel, const KXString& content, const KXString& target,
                                   const KXString& sender)
{
    // The target "GM" outranks the channel that was asked for. Otherwise 0, which Everyone yields,
    // is sent as World, 2021.
    if (target == "GM")
        channel = ChatCode::GameMaster;
    else if (channel == 0)
        channel = ChatCode::World;
    // The order and the integer widths match __SRV_MSG_INFO__: 32, 16, 16 and 32 bits, then
    // sender, target and content. Changing a type here would shift the fields behind it.
    sendCommand(CommandId::Chat, std::int32_t{0}, channel, std::uint16_t{0}, std::int32_t{0}, sender, target, content);
}

void ChatProcessor::processMessage(KXDataTransStream* stream)
{
    __SRV_MSG_INFO__ message;
    *stream >> message.value >> message.code >> message.extra >> message.unused;
    *stream >> message.sender >> message.target >> message.content;
    KXActivityIndicator::getSingleton()->close();
    if (m_loadingMap)
        m_deferred.push_back(message);
    else
        showProcessorMessage(message);
}

// The queue is emptied before the first record is shown, so one that is deferred meanwhile cannot
// disturb the loop, and a second call repeats nothing. m_loadingMap is not changed here.
void ChatProcessor::starShowMessage()
{
    for (const __SRV_MSG_INFO__& message : std::exchange(m_deferred, {}))
        showProcessorMessage(message);
}

// A code that is not listed is ignored without a message.
void ChatProcessor::showProcessorMessage(const __SRV_MSG_INFO__& message)
{
    switch (message.code) {
    case ChatCode::Mixed:
    case ChatCode::Private:
    case ChatCode::Fleet:
    case ChatCode::System:
    case ChatCode::World:
    case ChatCode::Talk:
    case ChatCode::Guild:
    case ChatCode::Friends:
    case ChatCode::Shout:
    case ChatCode::Horn:
    case ChatCode::Broadcast:
    case ChatCode::GameMaster:
        return processChannelMessage(message);
    case ChatCode::Marquee:
        ChatDataCache::getSingleton()->gmQueue().push_back(message.content.str());
        return startGMScrollTip();
    case ChatCode::Tip:
    case ChatCode::Refusal:
        return showClosingBusy(message.content);
    case ChatCode::Notice:
        if (message.extra != kSilentNotice)
            showClosingBusy(message.content);
        return;
    case ChatCode::ScrollingNotice:
        return startNoticeScrollTip(message.content);
    case ChatCode::FlowerPrompt:
    case ChatCode::SecondPrompt:
    case ChatCode::ThirdPrompt:
        // The newest prompt gets index 0, and the older ones move up by one.
        m_prompts.push_front(message);
        return refreshPromptInfo();
    case ChatCode::Income:
        return queueIncome(message);
    case ChatCode::Registration:
        if (message.content != "REREG_OK")
            showMessage(message.content.getData());
        return;
    case ChatCode::Account:
        return showAccountNotice(message.content);
    }
}

// Does nothing when the scene has no navigation controller, so callers ask opened() afterwards
// instead of relying on a window.
void ChatProcessor::pushChatController()
{
    if (KXNavigationController* navigation = getCurentSceneNavigationController())
        navigation->pushWindowController(
            ControllerFactory::getSingleton()->generateControllerByTag(ChatController::kWindowTag));
}

bool ChatProcessor::isChating()
{
    return isWindControllerExistence(ChatController::kWindowTag);
}

// Gives the line's index in the shown list, or -1 when the window is closed or the line is
// unknown. If m_lineInRows is "Ann: hello there" and the row reads "Ann: hello", the whole line is
// looked up.
int ChatProcessor::getChatCopyMark(const char* line)
{
    // Only the first row holds a name, and it may read like a shorter line of its own.
    if (line && m_lineInRows && std::string_view(m_lineInRows).starts_with(line))
        line = m_lineInRows;
    return isChating() ? ChatDataCache::getSingleton()->getMsgIndexWithMsg(line) : -1;
}

void ChatProcessor::talkToFriend(const char* name)
{
    if (!name || !*name)
        return;
    pushChatController();
    if (ChatController* window = ChatController::opened()) {
        window->setSelecteWithIndex(ChatList::Private);
        window->setFriendName(name);
    }
}

// Sends nothing: it puts the address to that player before the text in the edit box, replacing an
// earlier address and keeping what was typed, and brings the window to the top.
void ChatProcessor::sendMessageToFriendAndShow(const char* name)
{
    pushChatController();
    if (ChatController* window = ChatController::opened()) {
        window->setEditText(ChatController::insertOrReplaceSpeakTo(window->getEditText(), name).getData());
        getCurentSceneNavigationController()->bringWindowControllerToTop(window);
    }
}
