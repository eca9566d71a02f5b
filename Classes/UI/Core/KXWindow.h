#pragma once

#include "KX/KXTile.h"
#include "UI/Core/WidgetSkin.h"
#include "UI/Widgets/KXButton.h"

namespace KXEngine {

class KXWindowController;

extern const KXRuntimeClass classKXWindow;

/// A modal window with a frame, a title and a close button: while it is visible, no touch gets past it.
class KXWindow : public KXNode {
public:
    using WindowCallback = engine::Callback<KXWindow*>;
    static constexpr int kCloseButtonTag = 5918742;

    KXWindow();
    ~KXWindow() override;

    static KXWindow* window();
    /// Fails without the close button's image.
    bool init() override;
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXWindow; }

    void setContentSize(const engine::Size& size) override;
    void setFrameVisibled(bool visible) { m_frameVisible = visible; }
    /// Whether a touch released outside removes the window.
    void setAutoCloseOnTouchSpace(bool closes) { m_closesOnOutsideTouch = closes; }

    /// Null removes the title, here and for images.
    void setTitle(const char* text);
    void setTitle(const char* text, const char* font, float size, const engine::Color& color = engine::Color::white());
    void setTitleWithImage(const char* path);
    void setTitleWithImage(const char* path, const engine::Rect& rect);

    void setCloseButtonVisibled(bool visible);
    /// Replaces what the close button does.
    void setCloseButtonSelector(engine::Object* target, KXButton::ClickCallback::Member member);
    /// Windows have no back button; scripts call this all the same.
    void setBackButtonVisibled(bool /*visible*/) {}
    /// What the close button does for a window that was pushed on a stack.
    void setBackButtonSelector(engine::Object* target, WindowCallback::Member member) { m_onBack = {target, member}; }

    /// Fires whenever the window leaves the running scene. The script handler gets the tag.
    void setSelectorOnClose(engine::Object* target, WindowCallback::Member member) { m_onClose = {target, member}; }
    void luaSetSelectorOnClose(int handler) { m_luaOnClose.reset(handler); }
    /// Fires for a touch released inside that no widget above has eaten.
    void setSelectorOnTouched(engine::Object* target, WindowCallback::Member member) { m_onTouched = {target, member}; }
    void luaSetSelectorOnTouched(int handler) { m_luaOnTouched.reset(handler); }

    /// Cannot be undone, whatever the argument.
    void startByNavigationController(bool /*started*/) { m_startedByNavigation = true; }
    /// Keeps a controller alive while its window plays its way out.
    void setBindWndCtrl(KXWindowController* controller);
    void releaseBindWndCtrl();
    bool isLeaving() const { return m_leavingController != nullptr; }

    /// Spares the close button.
    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    void onExit() override;
    void cleanup() override;
    void draw() override;

    void touchesBegan(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesMoved(engine::TouchSet& touches) override { eatWhileShown(touches); }
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override { eatWhileShown(touches); }

private:
    void onCloseClicked();
    void showTitle(const Picture& picture, engine::Color color);

    bool m_closesOnOutsideTouch = true;
    bool m_frameVisible = true;
    bool m_startedByNavigation = false;
    WindowCallback m_onClose;
    WindowCallback m_onTouched;
    WindowCallback m_onBack;
    engine::LuaHandler m_luaOnClose;
    engine::LuaHandler m_luaOnTouched;
    engine::Ref<KXButton> m_closeButton;
    KXTile m_title;
    WidgetSkin m_frame;
    engine::Ref<KXWindowController> m_leavingController;
};

} // namespace KXEngine
