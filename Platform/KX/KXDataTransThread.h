#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXDataTransStream.h"
#include "KX/KXTcpClient.h"

namespace KXEngine {

/// The second message channel. What arrives goes to KXMessageCenter. All members and callbacks belong to the main
/// thread, and any callback may stop or restart the channel.
class KXDataTransThread : public engine::Object, public engine::Singleton<KXDataTransThread> {
public:
    using InterruptCallback = engine::Callback<>;

    /// What the Lua event handler is told about an attempt to connect.
    enum class Event { Failed = 0, Connected = 1 };

    /// For the next run().
    void setParams(const KXString& host, std::uint16_t port);
    /// Connects, unless the channel is running.
    void run();
    /// Raises no interrupt, and drops what has arrived but was not delivered yet. Harmless when idle.
    void stop();
    bool isConnected() const { return m_connected; }
    /// Null while idle.
    KXTcpClient* getTcpClient() const { return m_client.get(); }

    /// Copies the message and returns. Messages given while idle wait for the next connection; a stream that has
    /// overflowed is logged and dropped.
    void transData(const KXDataTransStream* stream);

    /// Takes over the handler id; 0 for none.
    void luaSetSelectorOnEvent(int handler) { m_onEvent.reset(handler); }
    /// Called when the connection breaks, and after the event handler when it cannot be made. The channel is idle by
    /// then.
    void setSelectorOnInterrupt(engine::Object* target, InterruptCallback::Member member)
    {
        m_onInterrupt = {target, member};
    }

private:
    void poll();
    void reportFailedConnect();
    /// False when the bytes are not frames.
    bool deliver(std::string_view received);

    std::string m_host;
    std::uint16_t m_port = 0;
    std::unique_ptr<KXTcpClient> m_client;
    bool m_connected = false;
    /// Changes with every stop, which tells poll() that a callback has ended the connection it was serving.
    unsigned m_generation = 0;
    std::string m_backlog;
    std::string m_partialFrame;
    engine::LuaHandler m_onEvent;
    InterruptCallback m_onInterrupt;
};

} // namespace KXEngine
