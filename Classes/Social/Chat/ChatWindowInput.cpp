// Typing and sending.

#include "App/Support/UiScale.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Actions/Actions.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Chat/LinkFilter.h"
#include "UI/Text/KXEdit.h"
#include "UI/Tips/TipFunctions.h"

using namespace engine;

namespace {

/// How high an input must stand, in design units, to be clear of the keyboard.
constexpr float kKeyboardHeight = 200;
constexpr float kLiftSeconds = 0.2f;

void showText(const char* key)
{
    showMessage(languageText(key));
}

} // namespace

const char* ChatController::getEditText() const
{
    return m_input->getContentText();
}

void ChatController::setEditText(const char* text)
{
    m_input->setContentText(text);
}

void ChatController::setFriendName(const char* name)
{
    m_partnerInput->setContentText(name);
}

void ChatController::insertCode(char letter, int number)
{
    // The letter 'a' and the number 12 go into the input as "a12".
    const KXString code = KXString(letter) + number;
    m_input->insertText(code.getData(), code.length());
}

void ChatController::onClickTempBag(KXNode* item)
{
    if (item)
        insertCode('a', item->getTag());
}

// The keyboard is put away first, whatever follows. A check that refuses returns before the input
// is cleared, so what was typed stays there.
void ChatController::onSendClicked()
{
    onWindowTouched();
    if (m_currentTab == ChatList::System)
        return showText("str6035");
    if (!Hero::getSingleton()->getHeroInfo())
        return;
    if (m_currentTab == ChatList::Private && m_partnerInput->getCharCount() == 0)
        return showText("str6038");
    if (m_input->getCharCount() == 0)
        return showText("str6086");
    sendChatMsg(getEditText(), static_cast<ChatType>(m_currentTab));
    setEditText("");
}

void ChatController::sendChatMsg(const KXString& typed, ChatType tab)
{
    ChatDataCache& cache = *ChatDataCache::getSingleton();
    ChatProcessor& chat = *ChatProcessor::getSingleton();
    const KXString me = Hero::getSingleton()->getName();
    // Only the private tab has a target; for the others it is empty.
    const KXString target = tab == ChatList::Private ? m_partnerInput->getContentText() : "";
    const KXString color = cache.colorPrefix();

    // The colour is put in front before parsing, so the length limit applies to the line with its
    // colour and markup, not to the typed characters.
    KXString text = parseEditText(color, (color + typed).getData());
    if (text.length() > kMaxChatLineBytes)
        return showText("str6033");

    // A command for the server, which gets it without the colour and does not echo it.
    if (typed[0] == '/') {
        // The echo is built first because it keeps the colour that the next step cuts from the
        // server's copy.
        const KXString echo = chat.getChatStr(tab, me, target, true, false) + text;
        chat.addMessage(tab, filterLinks(echo.str(), {}, languageText("colon")).c_str());
        text = text.substr(color.length());
    }

    // A closed channel gets a notice in its own list and nothing is sent.
    if (cache.isClosedChannel(tab))
        chat.addMessage(tab, languageText("str6034"));
    else
        chat.sendTalkPacket(static_cast<short>(cache.getChannelType(tab)), text, target, me);
}

bool ChatController::onEditInsertText(KXEdit* edit, const char* text, int)
{
    // A newline sends only from the message input, not from the partner's.
    if (edit == m_input && text[0] == '\n')
        onSendClicked();
    return false;
}

void ChatController::onEditBeginInput(KXEdit* edit)
{
    // Where the input is when the window is at rest; it may still be lifted for the other one.
    const float restingY = edit->worldOrigin().y - (getWindow()->getPositionY() - m_restPosition.y);
    // At scale 1, an input resting at 30 needs a lift of 170. If the window is already raised by
    // 170, the input is found at 200, and taking the 170 off gives the same 30 and the same lift.
    const Point lift(0, kKeyboardHeight * uiScale().y - restingY);
    getWindow()->runAction(act::moveTo(kLiftSeconds, m_restPosition + lift));
}

void ChatController::onEditEndInput(KXEdit*)
{
    // The target is the rest position itself, not a step back down, so a lift that was cut short
    // does not leave the window displaced.
    getWindow()->runAction(act::moveTo(kLiftSeconds, m_restPosition));
}

void ChatController::onWindowTouched()
{
    // Either input may hold the keyboard, so both let go of it.
    m_input->detachWithIME();
    m_partnerInput->detachWithIME();
}
