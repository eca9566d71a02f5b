/*
 * Maps message ids to registered handlers and calls the one that matches each message. Handlers
 * are held as raw pointers, so they must unregister before they are destroyed.
 */
#include "Net/WSNetMsgPool.h"

WSNetMsgPool* WSNetMsgPool::GetNetMsgPool()
{
    static auto* pool = new WSNetMsgPool;
    return pool;
}

bool WSNetMsgPool::RegMsg(unsigned short id, WSMsgObject* handler)
{
    return handler && m_handlers.emplace(id, handler).second;
}

void WSNetMsgPool::UnRegMsg(unsigned short id)
{
    m_handlers.erase(id);
}

void WSNetMsgPool::unregisterHandler(const WSMsgObject* handler)
{
    std::erase_if(m_handlers, [handler](const auto& entry) { return entry.second == handler; });
}

bool WSNetMsgPool::Process(WSTransData* message)
{
    return message && Process(static_cast<unsigned short>(message->readCode()), message);
}

bool WSNetMsgPool::Process(unsigned short id, WSTransData* message)
{
    const auto entry = m_handlers.find(id);
    if (entry == m_handlers.end())
        return false;
    // The entry is not used after this call, so a handler may unregister itself while it runs.
    entry->second->process(id, message);
    return true;
}
