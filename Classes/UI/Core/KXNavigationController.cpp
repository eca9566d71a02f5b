/*
 * Keeps a stack of window controllers and animates their windows under the scene's UI node. Push,
 * add and setRootWindowController enter through take; pop and remove leave through dismiss, which
 * sends the starting event, begins the exit animation and drops the controller at once. The window
 * stays in the scene until onExitEnded removes it and tells the new top that it is back. Handlers
 * run in the middle of these steps and may change the stack, so the code holds references, walks
 * snapshots and checks membership again.
 */
#include "UI/Core/KXNavigationController.h"

#include "App/Support/Resources.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "Engine/Shell/Sound.h"
#include "UI/Core/KXBaseScene.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace KXEngine {
namespace {

constexpr float kShrunkScale = 0.1f;

/// The way that a sliding window travels: one screen long.
Point slideOf(NavigateStyle style)
{
    // Push starts at the centre minus this vector. On a screen 480 wide, right to left gives -480,
    // so the window starts at 240 + 480 = 720 and ends at 240.
    const Size screen = director().winSize();
    switch (style) {
    case NavigateStyleRightToLeft:
        return {-screen.width, 0};
    case NavigateStyleLeftToRight:
        return {screen.width, 0};
    case NavigateStyleBottomToTop:
        return {0, screen.height};
    case NavigateStyleTopToBottom:
        return {0, -screen.height};
    }
    // An unknown style gives no travel: the window appears in place.
    return {};
}

bool hasWindowInScene(const KXWindowController& controller)
{
    return controller.getWindow() && controller.getWindow()->getParent();
}

} // namespace

bool KXNavigationController::setRootWindowController(KXWindowController* controller)
{
    if (!m_stack.empty() || !canTake(controller))
        return false;
    take(*controller);
    return true;
}

KXWindowController* KXNavigationController::pushWindowController(KXWindowController* controller, NavigateStyle style)
{
    if (!m_scene || !controller)
        return nullptr;
    // The lookup can remove stale controllers and so run their handlers, which is why canTake is
    // checked only afterwards.
    if (KXWindowController* holder = getWindowControllerByTag(controller->getTag()))
        return holder;
    if (!canTake(controller))
        return nullptr;

    KXWindow& window = *controller->getWindow();
    window.setCloseButtonVisibled(true);
    window.startByNavigationController(true);
    window.setBackButtonSelector(this, &KXNavigationController::onBackClicked);
    window.setAutoCloseOnTouchSpace(false);
    take(*controller);

    const Point centre = director().winSize().center();
    window.setAnchorPoint({0.5f, 0.5f});
    window.setPosition(centre - slideOf(style));
    window.runAction(
        act::sequence({act::moveTo(kAnimationSeconds, centre), act::call(this, &KXNavigationController::onPushEnded)}));
    return controller;
}

void KXNavigationController::addWindowController(KXWindowController* controller)
{
    if (!canTake(controller))
        return;

    KXWindow& window = *controller->getWindow();
    window.setCloseButtonVisibled(true);
    window.setCloseButtonSelector(this, &KXNavigationController::onCloseClicked);
    window.setAutoCloseOnTouchSpace(false);
    take(*controller);

    window.setScale(kShrunkScale);
    window.runAction(
        act::sequence({act::scaleTo(kAnimationSeconds, 1), act::call(this, &KXNavigationController::onAddEnded)}));
}

void KXNavigationController::popWindowController(NavigateStyle style)
{
    // Controllers whose window has already left the scene are dropped without events, so that the
    // pop reaches one that is still showing.
    while (!m_stack.empty() && !hasWindowInScene(*m_stack.back()))
        drop(*m_stack.back());
    if (m_stack.empty())
        return;

    dismiss(*m_stack.back(), WindowEvent::PopBegan, [style](KXWindow& window) {
        // Taken before the slide and restored after it, so a window that is shown again does not
        // start from off screen.
        const Point home = window.getPosition();
        return act::sequence({act::moveBy(kAnimationSeconds, slideOf(style)),
                              act::call([home](Node* node) { node->setPosition(home); })});
    });
}

void KXNavigationController::removeWindowController(KXWindowController* controller)
{
    if (m_stack.empty() || !controller)
        return;
    dismiss(*controller, WindowEvent::RemoveBegan, [](KXWindow&) {
        return act::sequence(
            {act::scaleTo(kAnimationSeconds, kShrunkScale), act::call([](Node* node) { node->setScale(1); })});
    });
}

void KXNavigationController::removeTopWindowController()
{
    removeWindowController(topWindowController());
}

void KXNavigationController::removeWindowControllerByTag(int tag)
{
    removeWindowController(getWindowControllerByTag(tag));
}

void KXNavigationController::removeAllWindowControllers(bool animated)
{
    const auto snapshot = m_stack; // handlers change the stack
    for (const Ref<KXWindowController>& controller : snapshot | std::views::reverse) {
        // A handler called for an earlier controller may have dismissed this one or taken it off
        // the stack.
        if (controller->getRemoveIng() || controller->m_navigation != this)
            continue;
        if (animated) {
            removeWindowController(controller);
        } else {
            // Dropped first, so that handlers fired by the window's removal find the controller
            // off the stack.
            drop(*controller);
            controller->getWindow()->removeFromParentAndCleanup(true);
        }
    }
}

void KXNavigationController::bringWindowControllerToTop(KXWindowController* controller)
{
    if (!controller || controller->m_navigation != this || controller == topWindowController())
        return;
    // Close handlers may release the last other reference before the controller is added again.
    const Ref<KXWindowController> keepAlive(controller);
    controller->getWindow()->removeFromParentAndCleanup(true);
    if (controller->m_navigation == this) // unless a close handler has taken it off the stack
        addWindowController(controller);
}

KXWindowController* KXNavigationController::getWindowControllerByTag(int tag)
{
    const auto snapshot = m_stack;
    for (const Ref<KXWindowController>& controller : snapshot) {
        if (controller->getTag() != tag)
            continue;
        // The second test matters after a stale controller was removed: its handlers may have
        // taken this one off the stack, though it is still in the snapshot.
        if (hasWindowInScene(*controller) && std::ranges::find(m_stack, controller) != m_stack.end())
            return controller;
        removeWindowController(controller);
    }
    return nullptr;
}

void KXNavigationController::unbindScene()
{
    // Cleared first, so that canTake refuses any window a handler tries to open during the
    // teardown.
    m_scene = nullptr;
    removeAllWindowControllers(false);
}

bool KXNavigationController::canTake(const KXWindowController* controller) const
{
    return m_scene && controller && controller->getWindow();
}

void KXNavigationController::take(KXWindowController& controller)
{
    const Ref<KXWindowController> taken(&controller);
    // A controller already on the stack moves to the top instead of appearing twice: taking A from
    // A, B, C gives B, C, A.
    std::erase(m_stack, taken);
    m_stack.push_back(taken);
    controller.m_navigation = this;
    // A controller that was dismissed before carries the mark still, and dismiss would ignore it.
    controller.setRemoveIng(false);
    m_scene->getUINode()->addChild(controller.getWindow());
}

void KXNavigationController::drop(KXWindowController& controller)
{
    // Erasing from the stack may release the last other reference. The erase goes by value, so it
    // does no harm if cleanup has already changed the stack.
    const Ref<KXWindowController> dropped(&controller);
    controller.m_navigation = nullptr;
    controller.cleanup();
    std::erase(m_stack, dropped);
}

void KXNavigationController::dismiss(KXWindowController& controller, WindowEvent event,
                                     const std::function<FiniteTimeAction*(KXWindow&)>& makeExit)
{
    if (controller.getRemoveIng())
        return;
    const Ref<KXWindowController> keepAlive(&controller);
    // Cleared before the event goes out, so a handler that calls bringWindowControllerToTop or
    // removeAllWindowControllers does not act on this controller again.
    controller.m_navigation = nullptr;
    if (KXWindow* window = controller.getWindow()) {
        controller.setRemoveIng(true);
        controller.notify(event);
        // A window outside the scene gets no animation, so onExitEnded is not called and no
        // BackToSelf follows.
        if (window->getParent()) {
            window->runAction(
                act::sequence({makeExit(*window), act::call(this, &KXNavigationController::onExitEnded)}));
            // The binding lasts through the exit animation, after the stack has let go;
            // onExitEnded releases it.
            window->setBindWndCtrl(&controller);
        }
    }
    drop(controller);
}

void KXNavigationController::onPushEnded()
{
    // The stack may have changed during the animation: the event goes to whichever controller is
    // on top now.
    if (m_stack.empty())
        return;
    // A missing sound file only leaves the push silent; the event is still sent.
    if (const KXString* path = m_bMusciEnable ? resolveResource("common/Audio/openWindow.mp3") : nullptr)
        sound().playEffect(path->str());
    m_stack.back()->notify(WindowEvent::PushEnded);
}

void KXNavigationController::onAddEnded()
{
    if (!m_stack.empty())
        m_stack.back()->notify(WindowEvent::AddEnded);
}

void KXNavigationController::onExitEnded(KXWindow* window)
{
    const Ref<KXNavigationController> keepAlive(this); // the removal drops the action that holds us
    window->releaseBindWndCtrl();
    window->removeFromParentAndCleanup(true);
    // Sent after the window is gone, and also when the removed controller was not the top one.
    if (!m_stack.empty())
        m_stack.back()->notify(WindowEvent::BackToSelf);
}

// A window on its way out is off the stack already: a second click on its button would close the one below.

void KXNavigationController::onBackClicked(KXWindow* window)
{
    if (!window->isLeaving())
        popWindowController(NavigateStyleLeftToRight);
}

void KXNavigationController::onCloseClicked(KXButton* button)
{
    const auto* window = dynamic_cast<KXWindow*>(button->getParent());
    // A button whose parent is not a KXWindow is ignored.
    if (window && !window->isLeaving())
        removeTopWindowController();
}

} // namespace KXEngine
