/*
 * Cuts a connection's incoming bytes into messages for handle(), and turns outgoing messages into
 * bytes.
 */
#pragma once

#include "Net/PacketAssembler.h"
#include "Server/Connection.h"

namespace server {

/// A connection that speaks the game protocol.
class MessageConnection : public Connection {
public:
    using Connection::Connection;

    void send(WSTransData message)
    {
        // Set last, when the message is complete, and on this method's own copy.
        message.SetPackageSize();
        transmit(message.bytes());
    }

protected:
    virtual void handle(MessageId id, WSTransData& message) = 0;

private:
    bool receive(std::string_view bytes) final
    {
        // TCP keeps no message borders, so one call may lead to no handle() or to several.
        return m_assembler.feed(
            bytes, [this](WSTransData message) { handle(static_cast<MessageId>(message.readCode()), message); });
    }

    PacketAssembler m_assembler;
};

} // namespace server
