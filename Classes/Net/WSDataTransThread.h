#pragma once

#include "Net/WSSocket.h"

#include <atomic>
#include <string>
#include <thread>

namespace HttpDataTrans {

enum class ThreadStatus { Stopped = 0, Paused = 1, Running = 2, ConnectFailed = 3 };

/// A connection to the account server or a game server. It sends from the main thread, and its own thread puts what
/// arrives into the queue of WSSocket::shareWSSocket().
class WSDataTransThread : public engine::Object {
public:
    ~WSDataTransThread() override;

    /// The connection that the game uses, made on first use.
    static WSDataTransThread* DefaultThread();
    /// The same, or null.
    static WSDataTransThread* getCurDefaultThread();
    static void ResetDefaultThread();

    /// Blocks while connecting, for up to three seconds; GetThreadStatus() tells the outcome.
    void Start(const char* host, int port);
    /// Asks the receive loop to end, without waiting for it.
    void Stop();
    /// Stops without telling the player that the connection is lost, even if a late reply asks for reports again.
    void stopQuietly();
    /// Connects to the same server again; may be a timer.
    void callsoketStart(float elapsed = 0);

    bool SendMsg(WSTransData* message) { return m_link.SendMsg(message); }

    ThreadStatus GetThreadStatus() const { return m_status; }
    /// From a successful Start() until the receive loop has ended.
    bool isConnected() const { return m_connected; }
    /// Whether the end of the receive loop queues MessageId::ConnectionLost.
    void setReportsDisconnect(bool reports) { m_reportsDisconnect = reports; }
    bool reportsDisconnect() const { return m_reportsDisconnect; }

private:
    void run(const std::stop_token& stop);
    void receive(const std::stop_token& stop);
    /// Ends the receive loop, if there is one, without reporting that as a loss.
    void awaitEnd();

    WSSocket m_link;
    std::string m_host;
    int m_port = 0;
    std::atomic<ThreadStatus> m_status = ThreadStatus::Stopped;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_reportsDisconnect = false;
    /// Until the next Start(): the client itself has ended this receive loop.
    std::atomic<bool> m_isDismissed = false;
    std::jthread m_thread;
};

} // namespace HttpDataTrans

using HttpDataTrans::WSDataTransThread;
