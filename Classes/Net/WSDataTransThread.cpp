/*
 * Runs one server connection. Start() connects on the calling thread and then launches run(),
 * whose receive loop passes bytes from m_link through a PacketAssembler into the shared WSSocket
 * queue. The loop ends on a stop request, a lost link or a malformed packet; run() then closes the
 * link and may queue ConnectionLost. The status flags are atomic because both threads use them,
 * and a new Start() first joins the old thread.
 */
#include "Net/WSDataTransThread.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Net/PacketAssembler.h"

#include <condition_variable>

using namespace std::chrono_literals;

namespace HttpDataTrans {
namespace {

constexpr auto kFirstReadDelay = 1s;
constexpr auto kIdlePause = 50ms;
constexpr int kReadSize = 4096;

/// Destroyed at exit, which ends its thread while the rest of the library still stands.
engine::Ref<WSDataTransThread>& defaultConnection()
{
    static engine::Ref<WSDataTransThread> connection;
    return connection;
}

void sleepUnlessStopped(const std::stop_token& stop, std::chrono::milliseconds time)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this condition and its predicate stays false, so only the time or a stop
    // request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

} // namespace

WSDataTransThread::~WSDataTransThread()
{
    // Sets m_isDismissed before joining; leaving the join to the destructor of m_thread could
    // queue a ConnectionLost.
    awaitEnd();
}

WSDataTransThread* WSDataTransThread::DefaultThread()
{
    if (!defaultConnection())
        defaultConnection() = engine::makeRef<WSDataTransThread>();
    return defaultConnection();
}

WSDataTransThread* WSDataTransThread::getCurDefaultThread()
{
    return defaultConnection();
}

void WSDataTransThread::ResetDefaultThread()
{
    defaultConnection().reset();
}

void WSDataTransThread::Start(const char* host, int port)
{
    // The old thread must be gone before the flags are reset, or its ending would overwrite the
    // new status and could be reported as a loss.
    awaitEnd();
    m_isDismissed = false;
    m_status = ThreadStatus::Stopped;
    // The text may be m_host's own, as callsoketStart() passes it, so it is copied before the
    // assignment.
    m_host = std::string(host ? host : "");
    m_port = port;

    engine::log("@@login6.2: WSDataTransThread::Start()");
    engine::log("@@login6.5: try to connect...");
    if (!m_link.Connect(m_host.c_str(), static_cast<unsigned short>(port))) {
        m_status = ThreadStatus::ConnectFailed;
        engine::log("@@login6.8: connect server failed, maybe the socket is connected!");
        return;
    }

    // Set before the thread exists, so that they cannot overwrite what it says of its end.
    m_status = ThreadStatus::Running;
    m_connected = true;
    try {
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        engine::log("@@login6.7: thread running now.......");
    } catch (const std::system_error&) {
        m_link.Close();
        m_status = ThreadStatus::Stopped;
        m_connected = false;
        engine::logError("@@login6.6: create thread error, maybe memory not enough!");
    }
}

// Leaves m_isDismissed alone, so the ending is still reported if reports are on. Without a thread
// the request has no effect.
void WSDataTransThread::Stop()
{
    m_thread.request_stop();
    engine::log("user operate to stop the thread!");
}

void WSDataTransThread::stopQuietly()
{
    // Both flags are set before the stop request, since the loop may end at once and read them.
    m_reportsDisconnect = false;
    m_isDismissed = true;
    Stop();
}

void WSDataTransThread::callsoketStart(float /*elapsed*/)
{
    // Makes a scheduled call fire only once.
    unschedule(&WSDataTransThread::callsoketStart);
    Start(m_host.c_str(), m_port);
}

void WSDataTransThread::awaitEnd()
{
    m_isDismissed = true;
    // Assigning an empty jthread requests a stop and joins the old thread. It must not run on the
    // receive thread, which cannot join itself.
    m_thread = {};
}

void WSDataTransThread::run(const std::stop_token& stop)
{
    sleepUnlessStopped(stop, kFirstReadDelay);
    receive(stop);

    m_link.Close();
    m_status = ThreadStatus::Stopped;
    engine::log("thread stop");
    if (m_reportsDisconnect && !m_isDismissed)
        WSSocket::shareWSSocket()->AddServerMsgPacket(WSTransData(MessageId::ConnectionLost));
    // Cleared last, so isConnected() stays true until any ConnectionLost is in the queue.
    m_connected = false;
}

void WSDataTransThread::receive(const std::stop_token& stop)
{
    WSSocket* queue = WSSocket::shareWSSocket();
    const auto enqueue = [queue](const WSTransData& message) { queue->AddServerMsgPacket(message); };
    PacketAssembler assembler;
    unsigned char buffer[kReadSize];
    while (!stop.stop_requested()) {
        int count = 0;
        // With a full queue the read is skipped and `count` stays 0, which leads to the same pause
        // as when no data has come.
        if (queue->queuedCount() < WSSocket::kQueueLimit && !m_link.Receive(buffer, count, kReadSize))
            return;
        if (count == 0) {
            sleepUnlessStopped(stop, kIdlePause);
        } else if (!assembler.feed({reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(count)}, enqueue)) {
            engine::logError("the server sent a packet of an impossible length");
            return;
        }
    }
}

} // namespace HttpDataTrans
