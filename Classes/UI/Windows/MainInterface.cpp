/*
 * Opens the chat window on a scene's navigation controller, and passes currency updates on to a
 * global script function.
 */
#include "UI/Windows/MainInterface.h"

#include "Social/Chat/ChatController.h"

void MainInterface::onClickChat(int, KXBaseScene* scene)
{
    KXWindowController* chat = ChatController::newChatController();
    if (chat && scene)
        scene->getNavigationController()->pushWindowController(chat, NavigateStyleRightToLeft);
}

void MainInterface::refreshCurrencyInfo()
{
    engine::lua::callGlobal("refreshCurrencyInfo");
}
