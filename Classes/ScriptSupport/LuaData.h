#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Script/LuaHandler.h"
#include "KX/KXEngine.h"

#include <map>

namespace KXEngine {
class KXDataTransStream;
}

/// Hands a message of the second channel to the script handler that listens for its key.
/// The keys are the scripts' LuaData_... constants; the client gives them no meaning.
class LuaData : public engine::Object, public engine::Singleton<LuaData> {
public:
    void luaSetSelectorOnRecvData(int handler, int key) { m_handlers[key].reset(handler); }

    /// Calls the key's handler, which reads the stream through getDataTransStream(). The caller keeps its reference.
    void setDataTransStream(int key, KXDataTransStream* stream);
    /// Null outside a handler.
    KXDataTransStream* getDataTransStream() const { return m_stream; }

private:
    std::map<int, engine::LuaHandler> m_handlers;
    KXDataTransStream* m_stream = nullptr;
};
