#pragma once

#include "Net/WSTransData.h"

/// Takes received messages to their handlers on the main thread, a few each frame so that a burst stalls none.
class WSDispatchMessage : public engine::Object {
public:
    /// Dispatching starts with the first call.
    static WSDispatchMessage* share();

    void DispatchOneMessage();

private:
    WSDispatchMessage();

    WSTransData m_message;
};
