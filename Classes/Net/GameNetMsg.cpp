/*
 * Keeps one deadline per message id in each of two separate maps; the tests drop expired deadlines
 * first, so that mere presence means blocked.
 */
#include "Net/GameNetMsg.h"

#include "Engine/Core/Clock.h"

using engine::gameClock::milliseconds;

namespace {

constexpr int kSendBlockMilliseconds = 3000;
constexpr int kReplyBlockMilliseconds = 5000;

} // namespace

void GameNetMsg::recordSend(MessageId id)
{
    m_sends[id] = milliseconds() + kSendBlockMilliseconds;
}

void GameNetMsg::recordReply(MessageId id)
{
    m_replies[id] = milliseconds() + kReplyBlockMilliseconds;
}

void GameNetMsg::update(float /*elapsed*/)
{
    // A block ends exactly at its deadline: a send recorded at 1000 blocks until 4000.
    const auto hasEnded = [now = milliseconds()](const Blocks::value_type& block) { return block.second <= now; };
    std::erase_if(m_sends, hasEnded);
    std::erase_if(m_replies, hasEnded);
}

bool GameNetMsg::sendDataLegal(MessageId id)
{
    update();
    return !m_sends.contains(id);
}

bool GameNetMsg::rendDataLegal(MessageId id)
{
    update();
    return !m_replies.contains(id);
}
