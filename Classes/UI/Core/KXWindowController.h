#pragma once

#include "UI/Core/KXWindow.h"

namespace KXEngine {

class KXNavigationController;

/// What happens to a window on the stack; scripts get these numbers.
enum class WindowEvent {
    PushEnded = 0,
    PopBegan = 1,
    AddEnded = 2,
    RemoveBegan = 3,
    /// The window above has gone.
    BackToSelf = 4,
};

/// One window on a scene's stack. A controller that no stack has taken by the next tick is cleaned up.
class KXWindowController : public engine::Object {
public:
    KXWindowController();

    static KXWindowController* controllerWithWindow(KXWindow* window);
    /// Takes the window's tag. False for null.
    virtual bool init(KXWindow* window);

    KXWindow* getWindow() const { return m_window; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool getRemoveIng() const { return m_removing; }
    void setRemoveIng(bool removing) { m_removing = removing; }
    /// The stack that holds this controller, if any.
    KXNavigationController* bindNavigationController() const { return m_navigation; }

    /// Called with (tag, WindowEvent).
    void luaSetSelectorOnEvent(int handler) { m_onEvent.reset(handler); }

    virtual void onPushEnded() {}
    virtual void onPopBegan() {}
    virtual void onAddEnded() {}
    virtual void onRemovBegan() {}
    virtual void onBackToSelf() {}

    /// Drops the script handler and the timers.
    virtual void cleanup();

private:
    friend class KXNavigationController;

    void notify(WindowEvent event);
    void cleanupIfNotTaken();

    engine::Ref<KXWindow> m_window;
    KXNavigationController* m_navigation = nullptr;
    engine::LuaHandler m_onEvent;
    int m_tag = engine::Node::kNoTag;
    bool m_removing = false;
};

} // namespace KXEngine
