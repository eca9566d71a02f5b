#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Script/LuaHandler.h"

/// Calls a script's handler, with its tag, at its place in a sequence. It takes no time.
class LuaCallFus : public engine::IntervalAction {
public:
    /// The caller owns the one reference.
    static LuaCallFus* create(int handler);

    void setluahandler(int handler) { m_handler.reset(handler); }
    void setluaTag(int tag) { m_tag = tag; }
    /// Takes the node's tag.
    void setluaTag(const engine::Node* node);

    void startWithTarget(engine::Node* target) override;
    virtual void execute() { m_handler.call(m_tag); }

private:
    engine::LuaHandler m_handler;
    int m_tag = 0;
};
