#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXEngine.h"

namespace KXEngine {
class KXNode;
}

/// Tells the player that the second channel has broken, and leads back to the login window.
class NetException : public engine::Object, public engine::Singleton<NetException> {
public:
    /// Starts listening; false when it is listening already.
    bool init();

    void onNetDisconnect();
    void backToLoginScene(KXNode* window);

private:
    bool m_registered = false;
};
