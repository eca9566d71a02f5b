/*
 * Runs the script handler registered for a key with the stream exposed to it, and puts the earlier
 * stream back afterwards.
 */
#include "ScriptSupport/LuaData.h"

#include "KX/KXDataTransStream.h"

void LuaData::setDataTransStream(int key, KXDataTransStream* stream)
{
    const auto handler = m_handlers.find(key);
    if (!stream || handler == m_handlers.end())
        return;

    // The handler may drop the last other reference to either.
    const engine::Ref<LuaData> keepAlive(this);
    const engine::Ref<KXDataTransStream> keepStream(stream);
    KXDataTransStream* const outer = std::exchange(m_stream, stream); // a handler may hand on another stream
    handler->second.call(0);
    m_stream = outer;
}
