#include "KX/KXDataTransThread.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "KX/KXMessageCenter.h"

namespace KXEngine {
namespace {

/// In bytes, of the messages that wait for a connection.
constexpr std::size_t kMaxBacklog = 256 * 1024;

} // namespace

void KXDataTransThread::setParams(const KXString& host, std::uint16_t port)
{
    m_host = host.str();
    m_port = port;
}

void KXDataTransThread::run()
{
    if (m_client)
        return;
    m_client = std::make_unique<KXTcpClient>(m_host, m_port);
    m_client->send(std::exchange(m_backlog, {}));
    schedule(&KXDataTransThread::poll);
}

void KXDataTransThread::stop()
{
    unschedule(&KXDataTransThread::poll);
    m_client.reset();
    m_connected = false;
    m_partialFrame.clear();
    ++m_generation;
}

void KXDataTransThread::transData(const KXDataTransStream* stream)
{
    if (!stream)
        return;
    if (stream->hasOverflowed())
        engine::logError("second channel: command %d is too long to send", stream->getCommand());
    else if (m_client)
        m_client->send(stream->toFrame());
    else if (m_backlog.size() < kMaxBacklog)
        m_backlog += stream->toFrame();
    else
        engine::log("second channel: not connected, command %d is dropped", stream->getCommand());
}

void KXDataTransThread::poll()
{
    using State = KXTcpClient::State;
    const unsigned generation = m_generation;
    const auto [state, received] = m_client->takeNews();

    if (state == State::Connecting)
        return;
    if (state == State::Closed)
        return stop();
    if (state == State::NotReached)
        return reportFailedConnect();

    if (!std::exchange(m_connected, true))
        m_onEvent.call(Event::Connected);
    if (generation != m_generation)
        return;
    const bool isSound = deliver(received);
    if (generation == m_generation && (!isSound || state == State::Broken)) {
        engine::log("second channel: %s", isSound ? "connection lost" : "damaged frame");
        stop();
        m_onInterrupt();
    }
}

void KXDataTransThread::reportFailedConnect()
{
    engine::log("second channel: cannot connect to %s:%d", m_host.c_str(), m_port);
    stop();
    const unsigned generation = m_generation;
    m_onEvent.call(Event::Failed);
    // A handler that stopped the channel or tried again has dealt with it, and an interrupt would end its new attempt.
    if (generation == m_generation && !m_client)
        m_onInterrupt();
}

bool KXDataTransThread::deliver(std::string_view received)
{
    using FrameStatus = KXDataTransStream::FrameStatus;
    if (received.empty())
        return true;

    const unsigned generation = m_generation;
    const std::string bytes = std::exchange(m_partialFrame, {}).append(received);
    for (std::string_view rest = bytes; generation == m_generation;) {
        const auto message = engine::makeRef<KXDataTransStream>();
        const FrameStatus status = message->takeFrame(rest);
        if (status != FrameStatus::Complete) {
            m_partialFrame = rest;
            return status == FrameStatus::Incomplete;
        }
        KXMessageCenter::getSingleton()->dispatch(message);
    }
    return true;
}

} // namespace KXEngine
