#pragma once

#include "Engine/Actions/Action.h"
#include "UI/Core/KXWindowController.h"

#include <functional>
#include <vector>

namespace KXEngine {

class KXBaseScene;
class KXButton;

/// Which way a window slides.
enum NavigateStyle : int {
    NavigateStyleRightToLeft = 0,
    NavigateStyleLeftToRight = 1,
    NavigateStyleBottomToTop = 2,
    NavigateStyleTopToBottom = 3,
};

/// The window stack of a scene. Push and pop slide a window; add and remove scale it, as for a dialog.
///
/// A controller leaves the stack at once, and its window when the animation ends. Null controllers, and those without
/// a window, are never taken.
class KXNavigationController : public engine::Object {
public:
    static constexpr float kAnimationSeconds = 0.2f;

    explicit KXNavigationController(KXBaseScene* scene) : m_scene(scene) {}

    /// Whether pushed windows announce themselves with a sound.
    static void setMusicEnable(bool enabled) { m_bMusciEnable = enabled; }

    /// Only on an empty stack; without animation or events.
    bool setRootWindowController(KXWindowController* controller);
    /// Gives the controller that holds the tag afterwards: when one does already, nothing is pushed.
    KXWindowController* pushWindowController(KXWindowController* controller,
                                             NavigateStyle style = NavigateStyleRightToLeft);
    void popWindowController(NavigateStyle style = NavigateStyleLeftToRight);
    void addWindowController(KXWindowController* controller);
    void removeWindowController(KXWindowController* controller);
    void removeTopWindowController();
    void removeWindowControllerByTag(int tag);
    /// Without animation there are no events either.
    void removeAllWindowControllers(bool animated = false);
    /// The window leaves the scene and comes back as if added, so its close handlers fire.
    void bringWindowControllerToTop(KXWindowController* controller);

    KXWindowController* rootWindowController() const { return m_stack.empty() ? nullptr : m_stack.front().get(); }
    KXWindowController* topWindowController() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    /// Controllers with that tag whose window was taken out of the scene are removed on the way.
    KXWindowController* getWindowControllerByTag(int tag);
    /// Bottom first.
    const std::vector<engine::Ref<KXWindowController>>& getWindowControllers() const { return m_stack; }

    KXBaseScene* bindScene() const { return m_scene; }
    /// For the scene, when it dies: drops every window.
    void unbindScene();

private:
    bool canTake(const KXWindowController* controller) const;
    void take(KXWindowController& controller);
    void drop(KXWindowController& controller);
    void dismiss(KXWindowController& controller, WindowEvent event,
                 const std::function<engine::FiniteTimeAction*(KXWindow&)>& makeExit);

    void onPushEnded();
    void onAddEnded();
    void onExitEnded(KXWindow* window);
    void onBackClicked(KXWindow* window);
    void onCloseClicked(KXButton* button);

    static inline bool m_bMusciEnable = true;

    KXBaseScene* m_scene;
    std::vector<engine::Ref<KXWindowController>> m_stack;
};

} // namespace KXEngine
