#pragma once

#include "Engine/Actions/Action.h"
#include "UI/Widgets/KXDragNode.h"

/// A panel that scripts fill and set in motion. With `notify`, a motion ends by calling the handler of its kind with
/// the tag, and then removes the node if setAutoRemove() asked for that.
class ActionNode : public KXDragNode {
public:
    static ActionNode* newActionNode();

    void moveTo(const engine::Point& position, float seconds = 2, bool notify = true);
    /// Makes one full turn on the way.
    void moveAndSpawnTo(const engine::Point& position, float seconds = 1, bool notify = true);
    /// Multiplies the present scale.
    void scale(float factorX, float factorY, float seconds = 0.5f, bool notify = true);
    /// Runs both side by side.
    void actionOneTwos(engine::IntervalAction* first, engine::IntervalAction* second, bool notify = true);
    void setActions(engine::IntervalAction* action, bool notify);
    /// Only makes the action.
    engine::IntervalAction* Bezier(float seconds, const engine::Point& end, const engine::Point& control1,
                                   const engine::Point& control2) const;

    void setAutoRemove(bool removes) { m_autoRemove = removes; }
    void luaSetSelectorOnMoveEnd(int handler) { m_onMoveEnd.reset(handler); }
    void luaSetSelectorOnScaleEnd(int handler) { m_onScaleEnd.reset(handler); }
    void luaSetSelectorOnOneTwosEnd(int handler) { m_onOneTwosEnd.reset(handler); }
    void luaSetSelectorOnActionsEnd(int handler) { m_onActionsEnd.reset(handler); }

private:
    void run(engine::IntervalAction* action, bool notify, void (ActionNode::*onEnd)());
    void onMoveEnd() { finish(m_onMoveEnd); }
    void onScaleEnd() { finish(m_onScaleEnd); }
    void onOneTwosEnd() { finish(m_onOneTwosEnd); }
    void onActionsEnd() { finish(m_onActionsEnd); }
    void finish(const engine::LuaHandler& onEnd);

    bool m_autoRemove = false;
    engine::LuaHandler m_onMoveEnd;
    engine::LuaHandler m_onScaleEnd;
    engine::LuaHandler m_onOneTwosEnd;
    engine::LuaHandler m_onActionsEnd;
};
