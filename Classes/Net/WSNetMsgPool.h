#pragma once

#include "Net/WSTransData.h"

#include <unordered_map>

/// Handles messages. The message is only lent for the call.
class WSMsgObject {
public:
    virtual ~WSMsgObject() = default;
    virtual void process(unsigned short id, WSTransData* message) = 0;
};

/// Knows the one handler of each message id, without owning it.
class WSNetMsgPool {
public:
    static WSNetMsgPool* GetNetMsgPool();

    /// False for a null handler and for an id that has one already.
    bool RegMsg(unsigned short id, WSMsgObject* handler);
    void UnRegMsg(unsigned short id);
    void unregisterHandler(const WSMsgObject* handler);

    /// Reads the id and hands the message on. False, dropping it, when the id has no handler.
    bool Process(WSTransData* message);
    bool Process(unsigned short id, WSTransData* message);

private:
    std::unordered_map<unsigned short, WSMsgObject*> m_handlers;
};
