// What the links of a marked-up text have to do with the chat and the server.

#include "UI/Text/TextParser.h"

#include "KX/KXDataTransThread.h"
#include "Net/CommandId.h"
#include "Social/Chat/ChatController.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/InfoRequests.h"
#include "UI/Core/KXBaseScene.h"

namespace {

// Does nothing when the running scene has no window under the chat's tag, or when that window is
// not a ChatController.
void openSpeakerMenu(const stringObj& speaker)
{
    const KXBaseScene* scene = KXBaseScene::getRunningScene();
    if (!scene)
        return;
    KXWindowController* window = scene->getNavigationController()->getWindowControllerByTag(ChatController::kWindowTag);
    if (auto* chat = dynamic_cast<ChatController*>(window))
        chat->addChatContentMenu(speaker);
}

void sendLinkCommand(const stringObj& link)
{
    // The order and widths of these writes are the message's layout. The casts keep only the low
    // bits: a valueC of 300 goes out as 44.
    KXDataTransStream message(CommandId::LinkButton);
    message << static_cast<std::int16_t>(link.commandOperation()) << link.valueB
            << static_cast<std::uint8_t>(link.valueC) << static_cast<std::uint8_t>(link.kind);
    KXDataTransThread::getSingleton()->transData(&message);
}

} // namespace

// The number is looked up from the whole line, so all speaker links of one line get the same one.
int TextParser::chatLineIndexOf(const char* line)
{
    return ChatProcessor::getSingleton()->getChatCopyMark(line);
}

void TextParser::onScriptButtonClicked(KXButton* button)
{
    // A missing button, or one without a stringObj record, ends the click here.
    const std::optional<stringObj> link = button ? button->scriptRecord<stringObj>() : std::nullopt;
    if (!link)
        return;
    // The kind decides first: for the four named kinds, looksAtItem and a carried command are not
    // looked at. For the others, looking at an item wins over sending a command.
    switch (link->kind) {
    case stringObj::kPartner:
        return gPartnerMsg(link->valueB, link->valueC);
    case stringObj::kAchievement:
        return gAchievementMsg(link->valueC);
    case stringObj::kTitle:
        return gTitleMsg(link->valueC);
    case stringObj::kSpeaker:
        return openSpeakerMenu(*link);
    default:
        if (link->looksAtItem == 1)
            gLookItemWithItemId(static_cast<unsigned>(link->valueB));
        else if (link->carriesCommand())
            sendLinkCommand(*link);
    }
}
