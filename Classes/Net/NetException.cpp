/*
 * Waits for the data thread's interrupt, stops that thread and asks for confirmation, after which
 * the scripts open the login; init() has to come first.
 */
#include "Net/NetException.h"

#include "Data/LanguageTextParser.h"
#include "KX/KXDataTransThread.h"
#include "Net/Presentation.h"
#include "UI/Tips/TipFunctions.h"

bool NetException::init()
{
    if (std::exchange(m_registered, true))
        return false;
    KXDataTransThread::getSingleton()->setSelectorOnInterrupt(this, &NetException::onNetDisconnect);
    return true;
}

void NetException::onNetDisconnect()
{
    KXDataTransThread::getSingleton()->stop();
    showConfirmationWindow(languageText("str0185"), MessageWindow::kOneButton, this, &NetException::backToLoginScene);
    presentation::closeBusy();
}

void NetException::backToLoginScene(KXNode* window)
{
    // A window that closes unanswered changes nothing, while a call without a window counts as
    // confirmed.
    if (window && window->getTag() == MessageWindow::kUnanswered)
        return;
    engine::lua::callGlobal("openlogin");
    presentation::closeBusy();
}
