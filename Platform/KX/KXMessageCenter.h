#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXDataTransStream.h"

#include <vector>

namespace KXEngine {

/// Hands each message of the second channel to the members registered for its command. Targets are not kept alive;
/// they may register and unregister during a delivery. Main thread only.
class KXMessageCenter : public engine::Object, public engine::Singleton<KXMessageCenter> {
public:
    using Handler = engine::Callback<KXDataTransStream*>;

    /// Replaces the target's earlier handler of that command.
    void registCommand(int command, engine::Object* target, Handler::Member member);
    /// Removes all of the target's handlers.
    void unregistCommandForTarget(engine::Object* target);

    /// Each handler reads the stream from its first field, and may keep it if it is a heap object.
    void dispatch(KXDataTransStream* stream);

private:
    struct Registration {
        int command;
        Handler handler;

        bool operator==(const Registration&) const = default;
    };

    std::vector<Registration> m_registrations;
};

} // namespace KXEngine
