/*
 * Starts the battle's socket and polls it every two seconds. A poll that finds it disconnected
 * stops the polling and raises a prompt, whose yes button runs newStartSocket to start both again.
 * The prompt that leads to sendCreateServeAccount uses the same helper.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Data/LanguageTextParser.h"
#include "Net/GameNetSend.h"
#include "Net/WSDataTransThread.h"
#include "UI/Tips/TipFunctions.h"

namespace {

constexpr float kPollSeconds = 2;
constexpr int kLastAttempt = 2;

TipWindow* ask(const KXString& question, BattleUIMge* hud, void (BattleUIMge::*onYes)())
{
    TipWindow* prompt = CallTipWindow(question.getData(), engine::Color::white(), 1, 1);
    if (prompt)
        prompt->setSetLineBtnYESSelector(hud, onYes);
    return prompt;
}

} // namespace

void BattleUIMge::newStartSocket()
{
    WSDataTransThread::DefaultThread()->callsoketStart();
    schedule(&BattleUIMge::updateSoketState, kPollSeconds);
}

void BattleUIMge::updateSoketState()
{
    if (m_reconnectAttempt > kLastAttempt) {
        showMessage(languageText("str6103"));
    } else if (!WSDataTransThread::DefaultThread()->isConnected()) {
        // Polling rests while the prompt is up, or each further poll could stack another one on
        // it.
        unschedule(&BattleUIMge::updateSoketState);
        ask(KXString(languageText("str6105")) + m_reconnectAttempt + languageText("str6106"), this,
            &BattleUIMge::newStartSocket);
    }
}

TipWindow* BattleUIMge::serveAccount_isCreate()
{
    return ask(languageText("str6156"), this, &BattleUIMge::createserveAccount);
}

void BattleUIMge::createserveAccount()
{
    GameNetSend::getInstance()->sendCreateServeAccount();
}
