/*
 * Moves messages from the shared WSSocket queue to WSNetMsgPool in a scheduled callback, reusing
 * m_message. With 25 waiting, three calls take 10, 10 and 5; those without a handler count too.
 */
#include "Net/WSDispatchMessage.h"

#include "Net/WSNetMsgPool.h"
#include "Net/WSSocket.h"

namespace {

constexpr int kMessagesPerFrame = 10;

} // namespace

WSDispatchMessage::WSDispatchMessage()
{
    schedule(&WSDispatchMessage::DispatchOneMessage);
}

WSDispatchMessage* WSDispatchMessage::share()
{
    static auto* dispatcher = new WSDispatchMessage;
    return dispatcher;
}

void WSDispatchMessage::DispatchOneMessage()
{
    HttpDataTrans::WSSocket* queue = HttpDataTrans::WSSocket::shareWSSocket();
    for (int handled = 0; handled < kMessagesPerFrame && queue->GetServerMsgPacket(m_message); ++handled)
        WSNetMsgPool::GetNetMsgPool()->Process(&m_message);
}
