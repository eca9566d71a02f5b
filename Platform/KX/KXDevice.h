#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

namespace KXEngine {

/// What is known of the device's network.
class KXDevice : public engine::Singleton<KXDevice> {
public:
    /// Whether traffic must pass a carrier's WAP gateway, and if so that proxy. We always connect directly.
    bool isCMWAP(KXString& proxyHost, int& proxyPort) const
    {
        proxyHost.erase();
        proxyPort = 0;
        return false;
    }
};

} // namespace KXEngine
