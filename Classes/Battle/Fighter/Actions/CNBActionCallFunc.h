#pragma once

#include "Battle/Fighter/Actions/CNBActionInterval.h"
#include "Engine/Core/Callback.h"

/// Calls a member once: at once, or with a frame above 0 when the unit's armature has reached that frame.
class CNBActionCallFunc : public CNBActionInterval {
public:
    using Call = engine::Callback<>;
    static constexpr int kAtOnce = -1;

    CNBActionCallFunc() : CNBActionInterval(Type::CallFunc) {}

    static engine::Ref<CNBActionCallFunc> create(Object* target, Call::Member member, int frame = kAtOnce);

    /// The target is not kept alive.
    void initWithTarget(Object* target, Call::Member member, int frame = kAtOnce);

    void startWithTarget(CFighter* unit) override;
    void step(float) override {}
    bool isDone() override;

private:
    Call m_call;
    int m_frame = kAtOnce;
};
